#include "model/settings.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/amount_text.h"

namespace {

const std::wstring wageMessage = L"日薪须为非负有限数字，最多两位小数（0 元合法）。";
const std::wstring timeMessage = L"时间请使用 24 小时制 HH:mm，例如 09:00。";
const std::wstring orderMessage = L"下班时间须晚于上班时间；仅支持同日班次。";

std::wstring digits(std::size_t count) { return L"1" + std::wstring(count - 1, L'0'); }

struct Parsed {
    std::optional<Settings> settings;
    std::wstring error;
};

Parsed parse(const std::wstring& wage, const std::wstring& start, const std::wstring& end) {
    Parsed parsed;
    parsed.settings = parseSettings(wage, start, end, parsed.error);
    return parsed;
}

TEST(Minute, AcceptsOnlyStrictTwentyFourHourTimes) {
    const std::pair<std::wstring, int> cases[] = {
        {L"00:00", 0},           {L"09:00", 540},    {L"23:59", 1439},
        {L"12:30", 750},         {L" 09:00\t", 540}, {L"\r\n17:00\r\n", 1020},
        {L"24:00", -1},          {L"9:00", -1},      {L"09:60", -1},
        {L"aa:bb", -1},          {L"9:5", -1},       {L"09-00", -1},
        {L"09:0", -1},           {L"009:00", -1},    {L"09:000", -1},
        {L"09 :00", -1},         {L"", -1},          {L"  ", -1},
        {L"０９:００", -1},      // full-width digits
        {L"\u300009:00", -1},    // ideographic space
        {L"09:00\u00a0", -1},    // no-break space
        {L"\U0001D7CE9:00", -1}, // a digit outside the BMP: two UTF-16 units or one UTF-32
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(minute(text), expected) << text;
}

TEST(ParseSettings, ValidTextsGiveTheRecordWithDefaultsAndNoMessage) {
    std::wstring error = L"left over";
    const auto settings = parseSettings(L"350", L"10:00", L"20:00", error);
    ASSERT_TRUE(settings);
    EXPECT_EQ(*settings, (Settings{350, 600, 1200, "farm", true, 100, 100}));
    EXPECT_EQ(error, L"");
}

TEST(ParseSettings, AcceptedWageTextsAndTheirValues) {
    const std::pair<std::wstring, double> cases[] = {
        {L"350", 350},
        {L"0", 0},
        {L"0.00", 0},
        {L"007", 7},
        {L"00.50", 0.5},
        {L"12.5", 12.5},
        {L" 12.5 ", 12.5},
        {L"\t12.5\t", 12.5},
        {L"\r\n12.5\r\n", 12.5},
        {L"0.29", 0.29},
        {L"0.1", 0.1},
        {L"12.34", 12.34},
        {L"99999999.99", 99999999.99},
        // Beyond 2^53 the scaling to cents moves the value off the nearest double.
        {L"123456789012345678", 1.2345678901234566e17},
    };
    for (const auto& [wage, expected] : cases) {
        const auto parsed = parse(wage, L"09:00", L"17:00");
        ASSERT_TRUE(parsed.settings) << wage;
        EXPECT_EQ(parsed.settings->wage, expected) << wage;
        EXPECT_EQ(parsed.error, L"") << wage;
    }
}

TEST(ParseSettings, LargestWagesStopAtTheBound) {
    const auto largest = parse(digits(307), L"09:00", L"17:00");
    ASSERT_TRUE(largest.settings);
    EXPECT_NEAR(largest.settings->wage / 1e306, 1.0, 1e-15);
    EXPECT_EQ(parse(digits(308), L"09:00", L"17:00").error, wageMessage);
    EXPECT_EQ(parse(digits(400), L"09:00", L"17:00").error, wageMessage);
    EXPECT_EQ(parse(digits(60000), L"09:00", L"17:00").error, wageMessage);
}

TEST(ParseSettings, RefusedWageTextsGiveTheWageMessage) {
    const std::wstring cases[] = {
        L"",       L"   ", L"NaN", L"nan", L"inf", L"-1",    L"-0",   L"1.234", L"12.345",     L"1e999",
        L"1e3",    L"1.",  L".5",  L"+5",  L"1,5", L"1 000", L"0x10", L"1.2.3", L"12.5\u3000", L"\u00a012.5",
        L"３５０", // full-width digits
        L"١٢",     // Arabic-Indic digits
        L"12.5\v", // vertical tab is not blank
    };
    for (const auto& wage : cases) {
        const auto parsed = parse(wage, L"09:00", L"17:00");
        EXPECT_FALSE(parsed.settings) << wage;
        EXPECT_EQ(parsed.error, wageMessage) << wage;
    }
}

TEST(ParseSettings, TimesAndOrder) {
    struct Case {
        std::wstring start, end, message;
    };
    const Case cases[] = {
        {L"24:00", L"17:00", timeMessage},  {L"9:00", L"17:00", timeMessage},   {L"09:60", L"17:00", timeMessage},
        {L"aa:bb", L"17:00", timeMessage},  {L"09:00", L"25:00", timeMessage},  {L"09:00", L"", timeMessage},
        {L"10:00", L"10:00", orderMessage}, {L"22:00", L"06:00", orderMessage}, {L"17:00", L"09:00", orderMessage},
        {L"00:00", L"23:59", L""},          {L"09:00", L"09:01", L""},
    };
    for (const auto& c : cases) {
        const auto parsed = parse(L"350", c.start, c.end);
        EXPECT_EQ(parsed.error, c.message) << c.start << L"-" << c.end;
        EXPECT_EQ(parsed.settings.has_value(), c.message.empty()) << c.start << L"-" << c.end;
    }
    const auto longest = parse(L"350", L"00:00", L"23:59");
    ASSERT_TRUE(longest.settings);
    EXPECT_EQ(longest.settings->start, 0);
    EXPECT_EQ(longest.settings->end, 1439);
}

TEST(ParseSettings, OnlyTheFirstFailingRuleIsReported) {
    EXPECT_EQ(parse(L"", L"9:00", L"17:00").error, wageMessage);
    EXPECT_EQ(parse(L"abc", L"22:00", L"06:00").error, wageMessage);
    EXPECT_EQ(parse(L"350", L"24:00", L"10:00").error, timeMessage);
    EXPECT_EQ(parse(L"350", L"11:00", L"aa").error, timeMessage);
}

TEST(ParseSettings, ASuccessClearsTheMessageOfAnEarlierFailure) {
    std::wstring error;
    EXPECT_FALSE(parseSettings(L"1.234", L"09:00", L"17:00", error));
    EXPECT_EQ(error, wageMessage);
    EXPECT_TRUE(parseSettings(L"800", L"09:00", L"17:00", error));
    EXPECT_EQ(error, L"");
}

} // namespace

namespace {

const std::wstring monthlyWageMessage = L"月薪须为非负有限数字，最多两位小数（0 元合法）。";
const std::wstring dayShiftMessage = L"下班时间须晚于上班时间；次日下班请选择夜班。";
const std::wstring nightShiftMessage = L"夜班次日下班，下班时间须早于上班时间。";
const std::wstring breakFormatMessage = L"午休时间请使用 24 小时制 HH:mm，例如 12:00。";
const std::wstring breakIncompleteMessage = L"请同时填写午休的开始和结束，或都留空。";
const std::wstring breakOutsideMessage = L"午休须在上下班时间之内，且开始早于结束。";
const std::wstring breakWholeMessage = L"午休不能占满整个班次，须留有工作时间。";
const std::wstring noWorkdayMessage = L"请至少选择一个工作日。";
const std::wstring hotkeyMessage =
    L"快捷键须形如 ctrl+alt+shift+b：修饰键按此顺序、至少一个，键为 a–z、0–9 或 f1–f24；留空即不用。";
const std::wstring opacityMessage = L"不透明度只能是 100%、80%、60% 或 40%。";

// A week of `start`–`end` (minutes) shifts; a night shift when `overnight`.
Settings week(int start, int end, bool overnight = false, std::optional<LunchBreak> lunch = {}) {
    Settings settings;
    settings.wage = 350;
    settings.start = start;
    settings.end = end;
    settings.overnight = overnight;
    settings.lunch = lunch;
    return settings;
}

constexpr int at(int hour, int minute = 0) { return hour * 60 + minute; }

TEST(WorkingWeekError, OneMessageForTheFirstRuleAWeekBreaks) {
    struct Case {
        const char* what;
        Settings settings;
        std::wstring message;
    };
    Settings monthlyWithCents = week(at(9), at(18));
    monthlyWithCents.pay = PayBasis::monthly;
    monthlyWithCents.wage = 8000.125;
    Settings noDay = week(at(9), at(18));
    noDay.workdays = Weekdays{0};
    Settings eighthDay = week(at(9), at(18));
    eighthDay.workdays = Weekdays{0xFF};
    Settings onlySunday = week(at(9), at(18));
    onlySunday.workdays = Weekdays{0x40};
    const auto withOpacity = [](int percent) {
        Settings settings = week(at(9), at(18));
        settings.opacity = percent;
        return settings;
    };
    const auto withHotkey = [](Hotkey hotkey) {
        Settings settings = week(at(9), at(18));
        settings.hotkey = hotkey;
        return settings;
    };
    const Case cases[] = {
        {"day shift", week(at(9), at(18)), L""},
        {"night shift", week(at(22), at(6), true), L""},
        {"night shift to the minute before its start", week(at(22), at(21, 59), true), L""},
        {"day shift ending before it starts", week(at(22), at(6)), dayShiftMessage},
        {"day shift of no length", week(at(9), at(9)), dayShiftMessage},
        {"night shift ending after it starts", week(at(9), at(18), true), nightShiftMessage},
        {"night shift of a whole day", week(at(9), at(9), true), nightShiftMessage},
        {"time outside the day", week(at(9), 1440), L"时间请使用 24 小时制 HH:mm，例如 09:00。"},
        {"monthly pay with three decimals", monthlyWithCents, monthlyWageMessage},
        {"break inside", week(at(9), at(18), false, LunchBreak{at(12), at(13)}), L""},
        {"break from the start", week(at(9), at(18), false, LunchBreak{at(9), at(10)}), L""},
        {"break to the end", week(at(9), at(18), false, LunchBreak{at(17), at(18)}), L""},
        {"break before the shift", week(at(9), at(18), false, LunchBreak{at(8), at(9)}), breakOutsideMessage},
        {"break past the end", week(at(9), at(18), false, LunchBreak{at(17), at(18, 1)}), breakOutsideMessage},
        {"break ending before it starts", week(at(9), at(18), false, LunchBreak{at(13), at(12)}), breakOutsideMessage},
        {"break of no length", week(at(9), at(18), false, LunchBreak{at(12), at(12)}), breakOutsideMessage},
        {"break over the whole shift", week(at(9), at(18), false, LunchBreak{at(9), at(18)}), breakWholeMessage},
        {"break time outside the day", week(at(9), at(18), false, LunchBreak{at(12), 1440}), breakFormatMessage},
        {"night break across midnight", week(at(22), at(6), true, LunchBreak{at(23, 30), at(0, 30)}), L""},
        {"night break in the morning", week(at(22), at(6), true, LunchBreak{at(2), at(3)}), L""},
        {"night break past the end", week(at(22), at(6), true, LunchBreak{at(5), at(7)}), breakOutsideMessage},
        {"night break before the start", week(at(22), at(6), true, LunchBreak{at(21), at(22, 30)}),
         breakOutsideMessage},
        {"no working day", noDay, noWorkdayMessage},
        {"an eighth weekday", eighthDay, noWorkdayMessage},
        {"Sundays only", onlySunday, L""},
        {"opacity 40", withOpacity(40), L""},
        {"opacity 50", withOpacity(50), opacityMessage},
        {"opacity 0", withOpacity(0), opacityMessage},
        {"a hide key", withHotkey({Hotkey::ctrl, 'b'}), L""},
        {"a hide key without a modifier", withHotkey({0, 'b'}), hotkeyMessage},
        {"a hide key of no key", withHotkey({Hotkey::ctrl, 0, 0}), hotkeyMessage},
    };
    for (const auto& c : cases) EXPECT_EQ(workingWeekError(c.settings), c.message) << c.what;
}

// Saving a record that uses no working-week setting must refuse exactly what it always refused:
// whatever does not come back from the settings window's own check of its texts.
TEST(WorkingWeekError, AcceptsAPlainRecordExactlyWhenTheSettingsWindowWould) {
    const double wages[] = {0,
                            0.29,
                            0.1,
                            12.345,
                            -1,
                            -0.0,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(),
                            1e306,
                            1e307,
                            123456789012345678.0,
                            99999999.99};
    const std::pair<int, int> shifts[] = {{540, 1020}, {0, 1439}, {540, 540}, {1020, 540}, {-1, 540}, {540, 1440}};
    for (const double wage : wages) {
        for (const auto& [start, end] : shifts) {
            Settings settings;
            settings.wage = wage;
            settings.start = start;
            settings.end = end;
            std::wstring error;
            const auto readBack = parseSettings(wageText(wage), timeText(start), timeText(end), error);
            const bool windowAccepts = readBack && readBack->wage == wage;
            EXPECT_EQ(workingWeekError(settings).empty(), windowAccepts) << wage << " " << start << "-" << end;
        }
    }
}

TEST(Weekdays, SetAndAskByIsoNumber) {
    Weekdays days{0};
    days.set(1, true);
    days.set(7, true);
    days.set(0, true); // not a weekday: nothing changes
    days.set(8, true);
    EXPECT_EQ(days.bits, 0x41);
    EXPECT_TRUE(days.has(1));
    EXPECT_FALSE(days.has(2));
    EXPECT_TRUE(days.has(7));
    EXPECT_FALSE(days.has(0));
    EXPECT_FALSE(days.has(8));
    days.set(1, false);
    EXPECT_EQ(days.bits, 0x40);
    EXPECT_EQ(Weekdays{}.bits, Weekdays::everyDay);
}

} // namespace
