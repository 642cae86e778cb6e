// Reports and the model self-check.
#pragma once
#include <string>
#include <string_view>

// Writes `text` byte for byte to `path`, replacing any file there. True when all was written.
bool writeReport(const std::wstring& path, std::string_view text);

// Runs the model's thirty named checks on the scratch settings file `configPath`, deletes
// that file and writes the JSON report to `reportPath`. 0 when all passed and the report was
// written, else 1.
int runModelTests(const std::wstring& configPath, const std::wstring& reportPath);
