/*
 * Checks the short figure for the tray icon against amounts, settings and moments of a working
 * week. One helper wraps a bare amount as what the label shows, the other builds settings with the
 * amount switched on in the icon. The first two tests hand trayFigure a ready-made PayShown, while
 * the last has payShownAt compute it, so that schedule and figure are tried together.
 */
#include "model/tray_figure.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

PayShown showing(double amount) { return PayShown{amount, {}, {}}; }

// 350 yuan for 09:00-18:00 without a break, Monday to Friday, with the amount in the icon, masked
// or not.
Settings inTheIcon(bool masked = false) {
    Settings settings;
    settings.wage = 350;
    settings.start = 9 * 60;
    settings.end = 18 * 60;
    settings.workdays = Weekdays{0x1F};
    settings.trayAmount = true;
    settings.mask = masked;
    return settings;
}

TEST(TrayFigure, TheLabelsIntegerPartInFourGlyphsAtMost) {
    struct Case {
        double amount;
        std::optional<std::string> figure;
    };
    // The amount is first taken as the label writes it, to two decimals, and then cut, not
    // rounded: 9999.995 reads 10000.00 and gives 10k, while 12999.99 gives 12k. Plain digits fit
    // up to 9999; from there k and then M keep the text within four glyphs. An amount that would
    // need more, is negative or is not finite has no figure.
    const Case cases[] = {
        {0, "0"},
        {0.004, "0"},
        {0.995, "0"}, // 0.99499… reads "0.99"
        {0.996, "1"},
        {9.99, "9"},
        {9.995, "9"}, // 9.9949999… reads "9.99"
        {10, "10"},
        {999.5, "999"},
        {999.995, "1000"}, // 999.99500…05 reads "1000.00"
        {9999.99, "9999"},
        {9999.995, "10k"}, // the label reads "10000.00"
        {10000, "10k"},
        {12999.99, "12k"},
        {99999.99, "99k"},
        {100000, "100k"},
        {999999, "999k"},
        {999999.99, "999k"},
        {999999.995, "999k"}, // 999999.99499… reads "999999.99"
        {1000000, "1M"},
        {1999999.99, "1M"},
        {12345678.9, "12M"},
        {999999999.99, "999M"},
        {999999999.995, std::nullopt}, // reads "1000000000.00"
        {1e9, std::nullopt},
        {1e300, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(trayFigure(inTheIcon(), showing(c.amount)), c.figure) << c.amount;
}

TEST(TrayFigure, NoFigureSwitchedOffOnTheRestLabelOrMaskedButWhateverTheLabelShowsBesides) {
    Settings off = inTheIcon();
    off.trayAmount = false;
    EXPECT_EQ(trayFigure(off, showing(12.5)), std::nullopt) << "switched off";
    EXPECT_EQ(trayFigure(inTheIcon(), PayShown{}), std::nullopt) << "今日休息";
    EXPECT_EQ(trayFigure(inTheIcon(true), showing(12.5)), std::nullopt) << "masked";
    EXPECT_EQ(trayFigure(inTheIcon(true), PayShown{}), std::nullopt) << "a day off, masked";
    EXPECT_EQ(trayFigure(inTheIcon(), PayShown{1234.56, 3600, {}}), "1234") << "with the countdown";
    EXPECT_EQ(trayFigure(inTheIcon(), PayShown{48.25, {}, 1800}), "48") << "overtime running";
}

// With two hours of overtime on a Saturday at twice the hourly pay.
TEST(TrayFigure, WhatTheWorkingWeekShowsThroughTheDay) {
    const Settings settings = inTheIcon();
    const OvertimePeriod saturdayOvertime[] = {{20261017, 10 * 3600, 12 * 3600}};
    const KnownDays known{{}, {}, saturdayOvertime};
    const auto at = [](CivilDate date, int hour, int minute) {
        return beijingFileTime(dayNumber(date), hour * 3600 + minute * 60);
    };
    struct Case {
        const char* what;
        std::uint64_t instant;
        std::optional<std::string> figure;
    };
    // The shift lasts nine hours, so 13:30 is its middle and 350 / 2 = 175. On the Saturday an
    // hour is worth 350 / 9 = 38.89, and two hours at double pay make 155.56, cut to 155. Until
    // that overtime starts, the Saturday counts as a day off and has no figure.
    const Case cases[] = {
        {"a Monday before the shift", at({2026, 10, 12}, 8, 0), "0"},
        {"half the shift: 175.00", at({2026, 10, 12}, 13, 30), "175"},
        {"after the shift: 350.00", at({2026, 10, 12}, 20, 0), "350"},
        {"a Sunday off", at({2026, 10, 18}, 11, 0), std::nullopt},
        {"a Saturday before its overtime", at({2026, 10, 17}, 9, 0), std::nullopt},
        {"a Saturday after two hours of overtime: 155.56", at({2026, 10, 17}, 13, 0), "155"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trayFigure(settings, payShownAt(settings, known, c.instant)), c.figure) << c.what;
}

} // namespace
