// The user's configuration as one value, and the one validator that turns the three
// typed texts (wage, shift start, shift end) into it or into exactly one message.
#pragma once
#include <optional>
#include <string>

struct Settings {
    double wage = 0;            // yuan per day
    int start = 0;              // shift start, minutes after midnight, Beijing time
    int end = 0;                // shift end, minutes after midnight, Beijing time
    std::string style = "farm"; // "farm" or "fishing"
    bool pinned = true;         // the pet stays above ordinary windows
    int x = 100;                // pet window position, screen pixels
    int y = 100;

    bool operator==(const Settings&) const = default;
};

// Removes leading and trailing spaces, carriage returns, line feeds and tabs (nothing else).
std::wstring trim(const std::wstring& text);

// Minutes after midnight of a strict "HH:mm" text (blanks around it allowed), or -1.
int minute(const std::wstring& text);

// A valid Settings with the default scene, pin and position, or nothing and one message in
// `error`. Never throws.
std::optional<Settings> parseSettings(const std::wstring& wage, const std::wstring& start,
                                      const std::wstring& end, std::wstring& error);
