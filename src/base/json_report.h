// Reports: the one writer of report files, and the JSON object every report is.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// Writes `text` byte for byte to `path`, replacing any file there. True when all was written.
bool writeReport(const std::wstring& path, std::string_view text);

// One JSON object on one line, its members in the order they are added, with no spaces.
class JsonObject {
public:
    JsonObject& add(std::string_view key, std::string_view text);
    JsonObject& add(std::string_view key, const char* text) { return add(key, std::string_view(text)); }
    JsonObject& add(std::string_view key, bool value);
    JsonObject& add(std::string_view key, int value);
    // A number as a C program prints it with "%g": at most six significant digits.
    JsonObject& add(std::string_view key, double value);
    JsonObject& add(std::string_view key, const std::vector<std::string>& texts);

    // The object, closed.
    std::string text() const { return text_ + '}'; }

private:
    void key(std::string_view name);
    std::string text_ = "{";
};
