// The hide key's combination as the settings file writes it: the modifiers in the order
// ctrl, alt, shift, win, at least one of them, then one key, all lowercase and joined by "+"
// ("ctrl+alt+shift+b"). Read without regard to case; any other text is no combination.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Hotkey {
    enum Modifier : std::uint8_t { ctrl = 1, alt = 2, shift = 4, win = 8 };
    std::uint8_t modifiers = 0; // Modifier bits
    char key = 0;               // 'a' to 'z' or '0' to '9'; 0 for a function key
    int functionKey = 0;        // 1 to 24 for f1 to f24; 0 for a letter or digit

    bool operator==(const Hotkey&) const = default;
};

// The combination of `text`, or nothing when it is not of the form above.
std::optional<Hotkey> hotkeyFromText(std::string_view text);

// The canonical text of a valid combination; empty for one no text reads as.
std::string hotkeyText(const Hotkey& hotkey);
