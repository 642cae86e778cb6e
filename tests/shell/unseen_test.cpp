#include "shell/unseen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A monitor right of the primary one, which is where a wrong sign or origin shows.
constexpr PixelRect monitor{1920, 0, 3840, 1080};

TopLevelWindow windowAt(PixelRect bounds) { return TopLevelWindow{bounds}; }

const TopLevelWindow thePet = [] {
    TopLevelWindow pet = windowAt({2000, 100, 2260, 350});
    pet.pet = true;
    return pet;
}();

template <class Change> TopLevelWindow fullScreenWindow(Change change) {
    TopLevelWindow window = windowAt(monitor);
    change(window);
    return window;
}

TEST(FullScreenWindowOn, OnlyAnOpaqueWindowOfAnotherProgramOverTheWholeMonitorAboveThePetCounts) {
    struct Case {
        const char* what;
        std::vector<TopLevelWindow> windows;
        bool fullScreen;
    };
    const Case cases[] = {
        {"no window", {}, false},
        {"exactly the monitor", {windowAt(monitor)}, true},
        {"a maximised window's borders beyond the monitor", {windowAt({1912, -8, 3848, 1088})}, true},
        {"the work area only, the taskbar showing", {windowAt({1920, 0, 3840, 1040})}, false},
        {"one pixel short on the right", {windowAt({1920, 0, 3839, 1080})}, false},
        {"the primary monitor", {windowAt({0, 0, 1920, 1080})}, false},
        {"two halves, neither whole", {windowAt({1920, 0, 2880, 1080}), windowAt({2880, 0, 3840, 1080})}, false},
        {"a small window and a full-screen one", {windowAt({2000, 100, 2400, 400}), windowAt(monitor)}, true},
        {"hidden", {fullScreenWindow([](TopLevelWindow& w) { w.visible = false; })}, false},
        {"minimised", {fullScreenWindow([](TopLevelWindow& w) { w.minimized = true; })}, false},
        {"the program's own", {fullScreenWindow([](TopLevelWindow& w) { w.ofThisProgram = true; })}, false},
        {"the shell's desktop or wallpaper", {fullScreenWindow([](TopLevelWindow& w) { w.desktop = true; })}, false},
        {"cloaked", {fullScreenWindow([](TopLevelWindow& w) { w.cloaked = true; })}, false},
        {"a see-through overlay", {fullScreenWindow([](TopLevelWindow& w) { w.seeThrough = true; })}, false},
        {"above the pet", {windowAt(monitor), thePet}, true},
        {"below the pet, which is pinned over it", {thePet, windowAt(monitor)}, false},
        {"a small window above the pet, the full-screen one below",
         {windowAt({2000, 100, 2400, 400}), thePet, windowAt(monitor)},
         false},
        {"the pet alone", {thePet}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(fullScreenWindowOn(monitor, c.windows), c.fullScreen) << c.what;
}

TEST(FullScreenWindowOn, AnEmptyMonitorHasNone) {
    const std::vector<TopLevelWindow> everything{windowAt({-100000, -100000, 100000, 100000})};
    EXPECT_FALSE(fullScreenWindowOn(PixelRect{}, everything));
    EXPECT_FALSE(fullScreenWindowOn(PixelRect{10, 10, 10, 500}, everything));
}

std::vector<std::uint8_t> value(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}

TEST(DisplayOffAfter, TheDisplayStatesAndTheMonitorSwitch) {
    constexpr PowerSettingId otherSetting{0x8C5E7FDA, 0xE8BF, 0x4A96, {0x9A, 0x85, 0xA6, 0xE2, 0x3A, 0x8C, 0x63, 0x5C}};
    struct Case {
        const char* what;
        PowerSettingId setting;
        std::vector<std::uint8_t> data;
        std::optional<bool> off;
    };
    const Case cases[] = {
        {"display off", consoleDisplayState, value(0), true},
        {"display on", consoleDisplayState, value(1), false},
        {"display dimmed, still seen", consoleDisplayState, value(2), false},
        {"monitor off", monitorPowerOn, value(0), true},
        {"monitor on", monitorPowerOn, value(1), false},
        {"another setting", otherSetting, value(0), std::nullopt},
        {"no data", consoleDisplayState, {}, std::nullopt},
        {"one byte", consoleDisplayState, {0}, std::nullopt},
        {"eight bytes", monitorPowerOn, {0, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},
        {"the value's high byte", consoleDisplayState, value(0x01000000), false},
    };
    for (const auto& c : cases) EXPECT_EQ(displayOffAfter(c.setting, c.data), c.off) << c.what;
}

// The codes as WM_WTSSESSION_CHANGE carries them.
TEST(SessionChangeOf, LockAndConnectionCountLogonAndRemoteControlDoNot) {
    struct Case {
        const char* what;
        std::uint32_t code;
        std::optional<SessionChange> change;
    };
    const Case cases[] = {
        {"console connect", 0x1, SessionChange::connected},
        {"console disconnect", 0x2, SessionChange::disconnected},
        {"remote connect", 0x3, SessionChange::connected},
        {"remote disconnect", 0x4, SessionChange::disconnected},
        {"logon", 0x5, std::nullopt},
        {"logoff", 0x6, std::nullopt},
        {"lock", 0x7, SessionChange::locked},
        {"unlock", 0x8, SessionChange::unlocked},
        {"remote control", 0x9, std::nullopt},
        {"create", 0xA, std::nullopt},
        {"none", 0x0, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(sessionChangeOf(c.code), c.change) << c.what;
}

} // namespace

namespace {

// The pet is seen again only once every reason the system told is gone; the windows are looked at
// once a second at most, and at once when asked.
TEST(UnseenState, SeenAgainOnlyWhenEveryReasonIsGone) {
    Unseen unseen;
    EXPECT_FALSE(unseen.told());
    EXPECT_FALSE(unseen.change(SessionChange::locked));
    EXPECT_FALSE(unseen.setDisplayOff(true));
    EXPECT_TRUE(unseen.told());
    EXPECT_FALSE(unseen.change(SessionChange::unlocked)) << "the display is still off";
    EXPECT_TRUE(unseen.setDisplayOff(false)) << "seen again";
    EXPECT_FALSE(unseen.told());
    EXPECT_FALSE(unseen.change(SessionChange::connected)) << "it was seen all along";
    EXPECT_FALSE(unseen.change(SessionChange::disconnected));
    EXPECT_TRUE(unseen.change(SessionChange::connected));
}

TEST(UnseenState, TheWindowsAreLookedAtOnceASecond) {
    Unseen unseen;
    EXPECT_TRUE(unseen.lookDue(100.0));
    EXPECT_FALSE(unseen.lookDue(100.5));
    EXPECT_FALSE(unseen.lookDue(100.999));
    EXPECT_TRUE(unseen.lookDue(101.0));
    unseen.lookNow();
    EXPECT_TRUE(unseen.lookDue(101.2));
    unseen.setCovered(true);
    EXPECT_TRUE(unseen.covered());
}

} // namespace
