// The model self-check behind "--self-test": thirty named checks of the earnings clock, the
// validation, the settings file and the animation clocks, and its JSON report.
#pragma once
#include <string>

// Runs the checks on the scratch settings file `configPath`, deletes that file and writes the
// JSON report to `reportPath`. 0 when all passed and the report was written, else 1.
int runModelTests(const std::wstring& configPath, const std::wstring& reportPath);
