#include "model/settings.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/amount_text.h"
#include "shell/working_week_form.h"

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

struct Entry {
    WorkingWeekEntry entry;
    std::optional<Settings> settings;
    std::wstring error;
};

Entry parseEntry(const WorkingWeekEntry& entry, const Settings& current = Settings{}) {
    Entry parsed{entry, {}, L"left over"};
    parsed.settings = parseWorkingWeek(entry, current, parsed.error);
    return parsed;
}

TEST(ParseWorkingWeek, TakesTheWholeWeekAndKeepsSceneAndPlace) {
    Settings current{100, 60, 120, "fishing", false, -30, 40};
    current.countdown = true;
    current.lunch = LunchBreak{70, 80};
    WorkingWeekEntry entry{L" 8000.5 ",       L"22:00", L"06:00",       L"02:00", L"02:30",
                           PayBasis::monthly, true,     Weekdays{0x1F}, true,     false};
    const auto parsed = parseEntry(entry, current);
    ASSERT_TRUE(parsed.settings) << parsed.error;
    EXPECT_EQ(parsed.error, L"");
    Settings expected{8000.5, at(22), at(6), "fishing", false, -30, 40};
    expected.pay = PayBasis::monthly;
    expected.workdays = Weekdays{0x1F};
    expected.holidays = true;
    expected.lunch = LunchBreak{at(2), at(2, 30)};
    expected.overnight = true;
    EXPECT_EQ(*parsed.settings, expected);

    entry.breakStart = L" ";
    entry.breakEnd = L"";
    const auto withoutBreak = parseEntry(entry, current);
    ASSERT_TRUE(withoutBreak.settings);
    EXPECT_FALSE(withoutBreak.settings->lunch) << "blank break texts clear the break";
}

// The window sets, changes and clears the hide key; the menu's opacity and click-through stay.
TEST(ParseWorkingWeek, SetsChangesAndClearsTheHideKeyAndKeepsTheMenusChoices) {
    Settings current{350, at(9), at(18), "farm", true, 100, 100};
    current.opacity = 60;
    current.clickThrough = true;
    const std::pair<std::wstring, std::optional<Hotkey>> cases[] = {
        {L"ctrl+alt+shift+b", Hotkey{Hotkey::ctrl | Hotkey::alt | Hotkey::shift, 'b'}},
        {L"WIN+F3", Hotkey{Hotkey::win, 0, 3}},
        {L" \t", std::nullopt},
    };
    for (const auto& [typed, hotkey] : cases) {
        WorkingWeekEntry entry = workingWeekEntry(current);
        entry.hotkey = typed;
        const auto parsed = parseEntry(entry, current);
        ASSERT_TRUE(parsed.settings) << parsed.error;
        EXPECT_EQ(parsed.settings->hotkey, hotkey);
        EXPECT_EQ(parsed.settings->opacity, 60);
        EXPECT_TRUE(parsed.settings->clickThrough);
        current = *parsed.settings;
    }
}

// The pet page's two reminder boxes fill from the reminders in force and save as they are ticked;
// the amount in the icon, a menu choice, stays.
TEST(ParseWorkingWeek, TheRemindersAsTheirBoxesSayAndTheIconKept) {
    Settings current{350, at(9), at(18), "farm", true, 100, 100};
    current.trayAmount = true;
    for (const Reminders remind :
         {Reminders{true, false}, Reminders{false, true}, Reminders{true, true}, Reminders{}}) {
        WorkingWeekEntry entry = workingWeekEntry(current);
        EXPECT_EQ(entry.remind, current.remind);
        entry.remind = remind;
        const auto parsed = parseEntry(entry, current);
        ASSERT_TRUE(parsed.settings) << parsed.error;
        EXPECT_EQ(parsed.settings->remind, remind) << remind.shiftEnd << remind.payday;
        EXPECT_TRUE(parsed.settings->trayAmount);
        current = *parsed.settings;
    }
}

TEST(ParseWorkingWeek, TheFirstFailingRuleGivesItsMessage) {
    const WorkingWeekEntry valid{L"350", L"09:00", L"18:00", L"12:00", L"13:00"};
    struct Case {
        const char* what;
        WorkingWeekEntry entry;
        std::wstring error;
    };
    auto with = [&](auto change) {
        WorkingWeekEntry entry = valid;
        change(entry);
        return entry;
    };
    const Case cases[] = {
        {"valid", valid, L""},
        {"daily wage", with([](auto& e) { e.wage = L"1.234"; }), wageMessage},
        {"monthly wage", with([](auto& e) {
             e.wage = L"-1";
             e.pay = PayBasis::monthly;
         }),
         monthlyWageMessage},
        {"shift time", with([](auto& e) { e.end = L"18.00"; }), timeMessage},
        {"break start only", with([](auto& e) { e.breakEnd = L""; }), breakIncompleteMessage},
        {"break end only", with([](auto& e) { e.breakStart = L"\t"; }), breakIncompleteMessage},
        {"break time", with([](auto& e) { e.breakEnd = L"1300"; }), breakFormatMessage},
        {"night order without the flag", with([](auto& e) {
             e.start = L"22:00";
             e.end = L"06:00";
         }),
         dayShiftMessage},
        {"the flag on a day shift", with([](auto& e) { e.overnight = true; }), nightShiftMessage},
        {"break outside", with([](auto& e) {
             e.breakStart = L"18:00";
             e.breakEnd = L"19:00";
         }),
         breakOutsideMessage},
        {"no day", with([](auto& e) { e.workdays = Weekdays{0}; }), noWorkdayMessage},
        {"hide key", with([](auto& e) { e.hotkey = L" Ctrl+Alt+Shift+B "; }), L""},
        {"hide key out of order", with([](auto& e) { e.hotkey = L"shift+ctrl+b"; }), hotkeyMessage},
        {"hide key with a full-width letter", with([](auto& e) { e.hotkey = L"ctrl+\uFF22"; }), hotkeyMessage},
        {"hide key with a blank inside", with([](auto& e) { e.hotkey = L"ctrl+ b"; }), hotkeyMessage},
    };
    for (const auto& c : cases) {
        const auto parsed = parseEntry(c.entry);
        EXPECT_EQ(parsed.error, c.error) << c.what;
        EXPECT_EQ(parsed.settings.has_value(), c.error.empty()) << c.what;
    }
}

// What the windows fill their fields with reads back as the very configuration it came from.
TEST(WorkingWeekEntry, FilledFromSettingsReadsBackAsThem) {
    Settings plain{800, at(9), at(17), "farm", true, 100, 100};
    Settings night{9000.5, at(22), at(6), "fishing", false, -30, 40};
    night.pay = PayBasis::monthly;
    night.workdays = Weekdays{0x3F};
    night.holidays = true;
    night.lunch = LunchBreak{at(23, 30), at(0, 15)};
    night.overnight = true;
    night.countdown = true;
    night.hotkey = Hotkey{Hotkey::ctrl | Hotkey::win, 0, 24};
    for (const Settings& settings : {plain, night, withFirstUseWeek(plain)}) {
        const WorkingWeekEntry entry = workingWeekEntry(settings);
        const auto parsed = parseEntry(entry, settings);
        ASSERT_TRUE(parsed.settings) << parsed.error;
        EXPECT_EQ(*parsed.settings, settings);
    }
    EXPECT_EQ(workingWeekEntry(plain).breakStart, L"");
    EXPECT_EQ(workingWeekEntry(plain).breakEnd, L"");
    EXPECT_EQ(workingWeekEntry(night).wage, L"9000.50");
    EXPECT_EQ(workingWeekEntry(night).breakEnd, L"00:15");
    EXPECT_EQ(workingWeekEntry(plain).hotkey, L"");
    EXPECT_EQ(workingWeekEntry(night).hotkey, L"ctrl+win+f24");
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
