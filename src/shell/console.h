// Lines for whoever started the program from a command line: its standard output and error.
// A windowed program on Windows has them only when its caller gave it some; then nothing is shown.
#pragma once
#include <string_view>

enum class Stream { output, error };

// Writes the UTF-8 text and a line end.
void printLine(Stream stream, std::string_view text);
