// The launch report: one line of JSON describing what a moment after start-up is visible, for
// scripts that start the program and want to know it came up as expected.
#pragma once

// Writes the report to the path the command line gave.
void writeLaunchReport();
