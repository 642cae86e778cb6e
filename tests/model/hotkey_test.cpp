#include "model/hotkey.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint8_t all = Hotkey::ctrl | Hotkey::alt | Hotkey::shift | Hotkey::win;

TEST(HotkeyFromText, ReadsTheCanonicalFormInAnyCase) {
    struct Case {
        const char* text;
        Hotkey hotkey;
        const char* canonical;
    };
    const Case cases[] = {
        {"ctrl+alt+shift+b", {Hotkey::ctrl | Hotkey::alt | Hotkey::shift, 'b', 0}, "ctrl+alt+shift+b"},
        {"Ctrl+Alt+Shift+B", {Hotkey::ctrl | Hotkey::alt | Hotkey::shift, 'b', 0}, "ctrl+alt+shift+b"},
        {"ctrl+alt+shift+win+z", {all, 'z', 0}, "ctrl+alt+shift+win+z"},
        {"WIN+0", {Hotkey::win, '0', 0}, "win+0"},
        {"alt+9", {Hotkey::alt, '9', 0}, "alt+9"},
        {"ctrl+shift+F1", {Hotkey::ctrl | Hotkey::shift, 0, 1}, "ctrl+shift+f1"},
        {"shift+f24", {Hotkey::shift, 0, 24}, "shift+f24"},
        {"ctrl+win+f10", {Hotkey::ctrl | Hotkey::win, 0, 10}, "ctrl+win+f10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hotkeyFromText(c.text), c.hotkey) << c.text;
        EXPECT_EQ(hotkeyText(c.hotkey), c.canonical) << c.text;
    }
}

TEST(HotkeyFromText, AnythingElseIsNoCombination) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty"},
        {"b", "no modifier"},
        {"f5", "a function key alone"},
        {"ctrl+", "no key"},
        {"ctrl+alt", "a modifier for a key"},
        {"alt+ctrl+b", "modifiers out of order"},
        {"ctrl+ctrl+b", "a modifier twice"},
        {"ctrl+alt+shift+win+win+b", "the last modifier twice"},
        {"control+b", "another modifier name"},
        {"ctrl + b", "blanks"},
        {" ctrl+b", "a leading blank"},
        {"ctrl+b\r", "a carriage return"},
        {"ctrl++b", "an empty part"},
        {"+ctrl+b", "an empty first part"},
        {"ctrl+bb", "two letters"},
        {"ctrl+f0", "f0"},
        {"ctrl+f25", "f25"},
        {"ctrl+f01", "a leading zero"},
        {"ctrl+f100", "three digits"},
        {"ctrl+space", "a named key outside the set"},
        {"ctrl+-", "punctuation"},
        {"ctrl+\xC3\xA9", "a letter outside ASCII"},
    };
    for (const auto& [text, what] : cases) EXPECT_FALSE(hotkeyFromText(text)) << what;
}

TEST(HotkeyText, IsEmptyForACombinationNoTextReadsAs) {
    const Hotkey invalid[] = {
        {0, 'b', 0},            // no modifier
        {16, 'b', 0},           // an unknown modifier bit
        {Hotkey::ctrl, 'B', 0}, // a capital
        {Hotkey::ctrl, '+', 0},
        {Hotkey::ctrl, 0, 0}, // no key
        {Hotkey::ctrl, 0, 25},
        {Hotkey::ctrl, 'b', 1}, // two keys
    };
    for (const Hotkey& hotkey : invalid) {
        EXPECT_EQ(hotkeyText(hotkey), "")
            << int(hotkey.modifiers) << " " << int(hotkey.key) << " " << hotkey.functionKey;
    }
}

} // namespace
