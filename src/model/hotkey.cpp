// The hide key's text form. Parsed on the bytes' ASCII values, so that no locale decides what
// counts as a letter or as its lowercase.
#include "model/hotkey.h"

#include <array>

#include "base/ascii_text.h"

namespace {

struct ModifierName {
    std::string_view name;
    Hotkey::Modifier bit;
};

// In the one order the text lists them.
constexpr std::array<ModifierName, 4> modifierNames{{
    {"ctrl", Hotkey::ctrl},
    {"alt", Hotkey::alt},
    {"shift", Hotkey::shift},
    {"win", Hotkey::win},
}};

constexpr int lastFunctionKey = 24;

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowered(a[i]) != lowered(b[i])) return false;
    }
    return true;
}

bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || isAsciiDigit(c); }

// "f1" to "f24" without a leading zero: its number, or 0.
int functionKeyNumber(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || lowered(name[0]) != 'f' || name[1] == '0') return 0;
    const int number = smallDigitsValue(name.substr(1)).value_or(0);
    return number <= lastFunctionKey ? number : 0;
}

// The key part of the text into `hotkey`; false when it names no key.
bool takeKey(std::string_view name, Hotkey& hotkey) {
    if (name.size() == 1 && isLetterOrDigit(lowered(name[0]))) {
        hotkey.key = lowered(name[0]);
        return true;
    }
    hotkey.functionKey = functionKeyNumber(name);
    return hotkey.functionKey != 0;
}

bool isValid(const Hotkey& hotkey) {
    if (hotkey.modifiers == 0 || hotkey.modifiers > (Hotkey::ctrl | Hotkey::alt | Hotkey::shift | Hotkey::win)) {
        return false;
    }
    if (hotkey.key != 0) return hotkey.functionKey == 0 && isLetterOrDigit(hotkey.key);
    return hotkey.functionKey >= 1 && hotkey.functionKey <= lastFunctionKey;
}

} // namespace

std::optional<Hotkey> hotkeyFromText(std::string_view text) {
    Hotkey hotkey;
    std::size_t next = 0; // modifiers may only follow the ones before them
    for (;;) {
        const std::size_t plus = text.find('+');
        if (plus == std::string_view::npos) break;
        const std::string_view part = text.substr(0, plus);
        text.remove_prefix(plus + 1);
        while (next < modifierNames.size() && !sameIgnoringCase(part, modifierNames[next].name)) ++next;
        if (next == modifierNames.size()) return std::nullopt;
        hotkey.modifiers |= modifierNames[next].bit;
        ++next;
    }
    if (hotkey.modifiers == 0 || !takeKey(text, hotkey)) return std::nullopt;
    return hotkey;
}

std::string hotkeyText(const Hotkey& hotkey) {
    if (!isValid(hotkey)) return {};
    std::string text;
    for (const ModifierName& modifier : modifierNames) {
        if (hotkey.modifiers & modifier.bit) {
            text += modifier.name;
            text += '+';
        }
    }
    if (hotkey.key != 0) return text + hotkey.key;
    return text + 'f' + std::to_string(hotkey.functionKey);
}
