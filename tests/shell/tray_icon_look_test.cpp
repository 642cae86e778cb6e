/*
 * Checks how the tray icon is chosen: from the settings, the pay shown, two flags and the
 * taskbar's look comes either a figure to draw or an empty look, which means the program's own
 * icon. The situations form a table run by one parameterised test. Plain tests then cover what
 * feeds the taskbar's look: its theme, the icon's size and the message area that announces a
 * change of theme.
 */
#include "shell/tray_icon_look.h"

#include <gtest/gtest.h>

#include "../render/case_name.h"

namespace {

// 350 yuan for 09:00-18:00, the amount in the icon.
Settings inTheIcon() {
    Settings settings;
    settings.wage = 350;
    settings.start = 9 * 60;
    settings.end = 18 * 60;
    settings.trayAmount = true;
    return settings;
}

// At namespace scope because the cases hold the addresses of these settings and read them when the
// tests run.
const Settings on = inTheIcon();
const Settings off = [] {
    Settings s = inTheIcon();
    s.trayAmount = false;
    return s;
}();
const Settings masked = [] {
    Settings s = inTheIcon();
    s.mask = true;
    return s;
}();

const PayShown midShift{175.25, {}, {}};
const TaskbarLook lightAt32{TaskbarTheme::light, 32};

struct Case {
    const char* what;
    TrayIconSituation now;
    TrayIconLook look;
};

// Has to be in the namespace of Case, where gtest looks it up by the argument's type.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class TrayIconLookOf : public testing::TestWithParam<Case> {};

TEST_P(TrayIconLookOf, TheFigureForTheTaskbarOrTheProgramsOwnIcon) {
    EXPECT_EQ(trayIconLook(GetParam().now), GetParam().look);
}

// Each case differs from the first in one thing, so a wrong look points at its cause.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrayIconLookOf,
    testing::Values(Case{"the figure for a light taskbar at 32 pixels",
                         {&on, midShift, false, false, lightAt32},
                         {"175", lightAt32}},
                    Case{"the figure for the default taskbar", {&on, midShift, false, false, {}}, {"175", {}}},
                    Case{"no settings in force", {nullptr, midShift, false, false, lightAt32}, {}},
                    Case{"switched off", {&off, midShift, false, false, lightAt32}, {}},
                    Case{"masked", {&masked, midShift, false, false, lightAt32}, {}},
                    Case{"a day off", {&on, PayShown{}, false, false, lightAt32}, {}},
                    Case{"the pet hidden by the hide key", {&on, midShift, true, false, lightAt32}, {}},
                    Case{"a check, a preview or a launch report", {&on, midShift, false, true, lightAt32}, {}}),
    NamedAsPrinted());

TEST(TaskbarLook, TheTaskbarsOwnValueMissingMeansDark) {
    EXPECT_EQ(taskbarTheme(std::nullopt), TaskbarTheme::dark);
    EXPECT_EQ(taskbarTheme(0), TaskbarTheme::dark);
    EXPECT_EQ(taskbarTheme(1), TaskbarTheme::light);
    EXPECT_EQ(taskbarTheme(0xFFFFFFFFu), TaskbarTheme::light);
}

// Widths from 16 to 256 stay as they are; 0 and -1 rise to 16, and 512 falls to 256.
TEST(TaskbarLook, TheSmallIconsWidthWithinTheSizesDrawn) {
    const std::pair<int, int> cases[] = {{16, 16}, {20, 20}, {24, 24}, {40, 40}, {0, 16}, {-1, 16}, {512, 256}};
    for (const auto& [width, size] : cases) EXPECT_EQ(trayIconSize(width), size) << width;
}

TEST(TaskbarLook, OnlyTheColourSetsChangeNamesTheTheme) {
    EXPECT_TRUE(namesThemeChange(L"ImmersiveColorSet"));
    for (const wchar_t* area : {L"", L"Policy", L"WindowsThemeElement", L"immersivecolorset", L"ImmersiveColorSet2"})
        EXPECT_FALSE(namesThemeChange(area)) << testing::PrintToString(std::wstring(area));
}

} // namespace
