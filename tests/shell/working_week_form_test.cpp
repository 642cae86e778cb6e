// The working-week window's form read back into a configuration: the whole week from its pages,
// the first rule it breaks with its message and page, and the entry a configuration fills it with.
#include "shell/working_week_form.h"

#include <gtest/gtest.h>

#include <string>

#include "model/calendar.h"

namespace {

// The messages, each pinned to its words by the model's tests of the rules.
std::wstring message(TextKey key) { return std::wstring(shownText(key)); }
// These constants are filled before main runs, so shownText has to work that early. Each is a
// std::wstring of its own, which lets the cases below compare it directly with the error text a
// parse hands back.
const std::wstring wageMessage = message(TextKey::wageMessage);
const std::wstring monthlyWageMessage = message(TextKey::monthlyWageMessage);
const std::wstring timeMessage = message(TextKey::timeFormatMessage);
const std::wstring dayShiftMessage = message(TextKey::dayShiftOrderMessage);
const std::wstring nightShiftMessage = message(TextKey::nightShiftOrderMessage);
const std::wstring breakFormatMessage = message(TextKey::breakFormatMessage);
const std::wstring breakIncompleteMessage = message(TextKey::breakIncompleteMessage);
const std::wstring breakOutsideMessage = message(TextKey::breakOutsideMessage);
const std::wstring noWorkdayMessage = message(TextKey::noWorkdayMessage);
const std::wstring hotkeyMessage = message(TextKey::hotkeyMessage);

// Minutes since midnight, the unit in which the settings hold times: at(18) is 1080 and at(2, 30)
// is 150.
constexpr int at(int hour, int minute = 0) { return hour * 60 + minute; }

// 360 yuan for 09:00-18:00, Monday to Friday.
Settings office() {
    Settings settings;
    settings.wage = 360;
    settings.start = at(9);
    settings.end = at(18);
    // Bit 0 is Monday, so 0x1F covers Monday to Friday; 0x3F, used further down, adds Saturday.
    // The index into dayStart, dayEnd and hours counts the same way, with Friday at 4.
    settings.workdays = Weekdays{0x1F};
    return settings;
}

// One parse with its input and outcome: settings stays empty when the entry is refused, and error
// then holds the message.
struct Entry {
    WorkingWeekEntry entry;
    std::optional<Settings> settings;
    std::wstring error;
};

Entry parseEntry(const WorkingWeekEntry& entry, const Settings& current = Settings{}) {
    // The error text starts out non-empty, so a case that expects L"" passes only if
    // parseWorkingWeek clears it on success. Without this, a parser that never touched the text
    // would look right.
    Entry parsed{entry, {}, L"left over"};
    parsed.settings = parseWorkingWeek(entry, current, parsed.error);
    return parsed;
}

// The current settings differ from the entry in wage, shift and break, so a value wrongly carried
// over shows up in the comparison with expected. Only the scene, the flag after it and the two
// coordinates should survive from current.
TEST(ParseWorkingWeek, TakesTheWholeWeekAndKeepsSceneAndPlace) {
    Settings current{100, 60, 120, "fishing", false, -30, 40};
    // Switched on here but not in expected: the entry's own value has to win over the current one.
    current.countdown = true;
    current.lunch = LunchBreak{70, 80};
    // A night shift from 22:00 to 06:00 whose break, 02:00 to 02:30, falls after midnight and
    // still counts as inside it. The blanks around the wage must be dropped, giving 8000.5.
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

    // A text of blanks counts as empty just as L"" does. Both ends empty mean no break, while a
    // single empty end is an error, as the break cases further down show.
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
    // Typed names are read without regard to case. A letter is stored as its lower-case character;
    // a function key is stored as character 0 with its number, so WIN+F3 becomes {win, 0, 3}.
    // Blank text means no hide key.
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
        // Each case starts from the result of the one before, so the key is first set, then
        // changed, then cleared. Clearing proves something only because a key is in force by then.
        current = *parsed.settings;
    }
}

// The pet page's two reminder boxes fill from the reminders in force and save as they are ticked;
// the amount in the icon, a menu choice, stays.
TEST(ParseWorkingWeek, TheRemindersAsTheirBoxesSayAndTheIconKept) {
    Settings current{350, at(9), at(18), "farm", true, 100, 100};
    current.trayAmount = true;
    // The last pair, with both off, follows the one with both on, so unticking is tested from a
    // state where there is something to switch off.
    for (const Reminders remind :
         {Reminders{true, false}, Reminders{false, true}, Reminders{true, true}, Reminders{}}) {
        WorkingWeekEntry entry = workingWeekEntry(current);
        // Checks the filling direction: from the second round on, current holds what the previous
        // round saved.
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
    // A day shift with its break inside it. The cases start from this entry and change only what
    // they name.
    const WorkingWeekEntry valid{L"350", L"09:00", L"18:00", L"12:00", L"13:00"};
    // An empty error marks an entry that must be accepted; the loop derives from it whether
    // settings are expected.
    struct Case {
        const char* what;
        WorkingWeekEntry entry;
        std::wstring error;
    };
    // Works on a copy, so no change leaks into the next case.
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
             // The pay basis decides which of the two wage messages appears, so the monthly one
             // needs this switch as well as a bad amount.
             e.pay = PayBasis::monthly;
         }),
         monthlyWageMessage},
        {"shift time", with([](auto& e) { e.end = L"18.00"; }), timeMessage},
        {"break start only", with([](auto& e) { e.breakEnd = L""; }), breakIncompleteMessage},
        {"break end only", with([](auto& e) { e.breakStart = L"\t"; }), breakIncompleteMessage},
        {"break time", with([](auto& e) { e.breakEnd = L"1300"; }), breakFormatMessage},
        {"night order without the flag", with([](auto& e) {
             // The break of 12:00 to 13:00 lies outside 22:00 to 06:00 too, so two rules are
             // broken here. The expected message pins the order: the shift is judged before the
             // break.
             e.start = L"22:00";
             e.end = L"06:00";
         }),
         dayShiftMessage},
        {"the flag on a day shift", with([](auto& e) { e.overnight = true; }), nightShiftMessage},
        {"break outside", with([](auto& e) {
             // The break begins at the very minute the shift ends, so all of it lies outside.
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
    // This break runs across midnight, from minute 1410 to minute 15, so its end is the smaller
    // number. It is valid because the shift from 22:00 to 06:00 contains it.
    night.lunch = LunchBreak{at(23, 30), at(0, 15)};
    night.overnight = true;
    night.countdown = true;
    night.hotkey = Hotkey{Hotkey::ctrl | Hotkey::win, 0, 24};
    for (const Settings& settings : {plain, night, withFirstUseWeek(plain)}) {
        const WorkingWeekEntry entry = workingWeekEntry(settings);
        // The same settings serve as current, which supplies what the entry doesn't carry, such as
        // scene and place. The round trip therefore tests the fields that pass through the entry's
        // texts and flags.
        const auto parsed = parseEntry(entry, settings);
        ASSERT_TRUE(parsed.settings) << parsed.error;
        EXPECT_EQ(*parsed.settings, settings);
    }
    // The exact texts matter as well as the round trip: a missing break or key gives blank fields,
    // a wage gets two decimals, and a hide key is written in lower case with its modifiers in
    // fixed order.
    EXPECT_EQ(workingWeekEntry(plain).breakStart, L"");
    EXPECT_EQ(workingWeekEntry(plain).breakEnd, L"");
    EXPECT_EQ(workingWeekEntry(night).wage, L"9000.50");
    EXPECT_EQ(workingWeekEntry(night).breakEnd, L"00:15");
    EXPECT_EQ(workingWeekEntry(plain).hotkey, L"");
    EXPECT_EQ(workingWeekEntry(night).hotkey, L"ctrl+win+f24");
}

// The window's entry of the office week, filled on Wednesday 16 December 2026.
WorkingWeekEntry officeEntry() {
    Settings settings = office();
    // The day is passed in so that "this week" doesn't depend on when the test runs. The parse
    // calls below are given no date, so the week has to travel inside the entry.
    WorkingWeekEntry entry = workingWeekEntry(settings, dayNumber({2026, 12, 16}));
    return entry;
}

TEST(ParseWorkingWeek, PatternsFromTheWindowsPages) {
    struct Case {
        const char* what;
        void (*edit)(WorkingWeekEntry&);
        std::optional<AlternateWeeks> altWeeks;
        std::optional<Shift> friday;
        // Rates in hundredths: 3.5 typed becomes 350. An empty value here stands for the default
        // rates, not for unpaid overtime, which is three zeros.
        OvertimeRates overtime;
    };
    // The alternation is anchored on the Monday of a big week. Wednesday the 16th belongs to the
    // week of the 14th, so a big week now gives the 14th and a small one gives the 21st, seven
    // days later.
    const std::int64_t thisMonday = dayNumber({2026, 12, 14});
    const Case cases[] = {
        {"this week is a big one: its Monday",
         [](WorkingWeekEntry& e) { e.alternate = true; },
         AlternateWeeks{Weekdays{0x3F}, thisMonday},
         {},
         {}},
        {"this week is a small one: the next Monday",
         [](WorkingWeekEntry& e) {
             e.alternate = true;
             e.thisWeekBig = false;
         },
         AlternateWeeks{Weekdays{0x3F}, thisMonday + 7},
         {},
         {}},
        {"a Friday of its own, blanks around it",
         [](WorkingWeekEntry& e) {
             e.dayStart[4] = L" 09:00 ";
             e.dayEnd[4] = L"15:00";
         },
         {},
         Shift{at(9), at(15)},
         {}},
        {"the main shift typed again is none of its own",
         [](WorkingWeekEntry& e) {
             // Hours equal to the main shift are stored as none, so Friday goes on following the
             // main shift.
             e.dayStart[4] = L"09:00";
             e.dayEnd[4] = L"18:00";
         },
         {},
         {},
         {}},
        {"other rates", [](WorkingWeekEntry& e) { e.overtimeHoliday = L"3.5"; }, {}, {}, OvertimeRates{150, 200, 350}},
        {"unpaid, whatever the fields hold",
         [](WorkingWeekEntry& e) {
             e.overtimePaid = false;
             // The text is no number, yet the parse must succeed: with overtime unpaid, the rate
             // fields aren't judged and the rates become zero.
             e.overtimeWorkday = L"x";
         },
         {},
         {},
         OvertimeRates{0, 0, 0}},
    };
    for (const auto& c : cases) {
        WorkingWeekEntry entry = officeEntry();
        c.edit(entry);
        std::wstring error;
        const auto parsed = parseWorkingWeek(entry, office(), error);
        ASSERT_TRUE(parsed) << c.what;
        EXPECT_EQ(parsed->altWeeks, c.altWeeks) << c.what;
        EXPECT_EQ(parsed->hours[4], c.friday) << c.what;
        EXPECT_EQ(parsed->overtime, c.overtime) << c.what;
    }
}

TEST(ParseWorkingWeek, AnAnchorThatSaysTheSameOfThisWeekIsKept) {
    Settings current = office();
    // 30 November is two weeks before 14 December, an even number, so both Mondays mark the same
    // weeks as big. The parse must keep the older anchor and not move it to this week's Monday, or
    // saving an unchanged form would alter the settings.
    current.altWeeks = AlternateWeeks{Weekdays{0x3F}, dayNumber({2026, 11, 30})}; // this week big too
    WorkingWeekEntry entry = workingWeekEntry(current, dayNumber({2026, 12, 16}));
    EXPECT_TRUE(entry.thisWeekBig);
    std::wstring error;
    EXPECT_EQ(parseWorkingWeek(entry, current, error)->altWeeks, current.altWeeks);
}

TEST(ParseWorkingWeek, AnErrorNamesItsPage) {
    struct Case {
        const char* what;
        void (*edit)(WorkingWeekEntry&);
        WeekPage page;
        // Left empty where only the page is checked; the hide key's wording is covered by the
        // cases above.
        std::wstring_view message;
    };
    const Case cases[] = {
        {"a Friday ending before it starts",
         [](WorkingWeekEntry& e) {
             e.dayStart[4] = L"15:00";
             e.dayEnd[4] = L"09:00";
         },
         WeekPage::pay, L"周五的下班时间须晚于上班时间；次日下班请选择夜班。"},
        {"a Friday half filled", [](WorkingWeekEntry& e) { e.dayStart[4] = L"09:00"; }, WeekPage::pay,
         L"周五的班次请同时填写上班和下班时间，或都留空（按主班次）。"},
        {"a big week without a day",
         [](WorkingWeekEntry& e) {
             e.alternate = true;
             // The ordinary week keeps its five days, so the message must be the big week's own
             // and not the one for a week without workdays.
             e.bigWeek = Weekdays{0};
         },
         WeekPage::week, L"大周请至少选择一个工作日。"},
        {"no working weekday", [](WorkingWeekEntry& e) { e.workdays = Weekdays{0}; }, WeekPage::week,
         L"请至少选择一个工作日。"},
        {"a rate over ten", [](WorkingWeekEntry& e) { e.overtimeRestDay = L"10.5"; }, WeekPage::overtime,
         L"加班倍数须为 0 到 10 的数字，最多两位小数，例如 1.5。"},
        {"a full-width digit", [](WorkingWeekEntry& e) { e.overtimeRestDay = L"２"; }, WeekPage::overtime,
         L"加班倍数须为 0 到 10 的数字，最多两位小数，例如 1.5。"},
        {"a hide key that is none", [](WorkingWeekEntry& e) { e.hotkey = L"b"; }, WeekPage::pet, {}},
    };
    for (const auto& c : cases) {
        WorkingWeekEntry entry = officeEntry();
        c.edit(entry);
        std::wstring error;
        // The page is an optional last argument, which the other tests leave out.
        WeekPage page = WeekPage::pay;
        EXPECT_FALSE(parseWorkingWeek(entry, office(), error, &page)) << c.what;
        EXPECT_EQ(page, c.page) << c.what;
        if (!c.message.empty()) {
            EXPECT_EQ(error, c.message) << c.what;
        }
    }
}

} // namespace
