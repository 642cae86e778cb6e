// history.txt: its lines read strictly, the lines a save and a start write, and which period
// pays a day.
#include "model/pay_history.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "scratch_folder.h"

namespace {

// Times in Settings are minutes after midnight: at(9) is 540 and at(18) is 1080. A night shift
// from at(22) to at(6) therefore runs from 1320 to 360, with its end below its start, and carries
// the overnight flag.
constexpr int at(int hour, int minute = 0) { return hour * 60 + minute; }

// 300 a day for 09:00-18:00, the default week.
Settings plain(double wage = 300) {
    // Keys not set here keep their defaults, and a history line leaves defaults out, so this
    // prints as wage, start and end alone. Tests that compare whole lines or files rely on that.
    Settings settings;
    settings.wage = wage;
    settings.start = at(9);
    settings.end = at(18);
    return settings;
}

// Every pay key away from its default.
Settings everyPayKey() {
    Settings settings = plain(9000);
    settings.pay = PayBasis::monthlyActual;
    // The lowest bit is day 1: 0x1F has bits 0 to 4 set and prints as 12345, and 0x3F below adds
    // bit 5 for 123456.
    settings.workdays = Weekdays{0x1F};
    settings.holidays = true;
    settings.lunch = LunchBreak{at(12), at(13)};
    settings.altWeeks = AlternateWeeks{Weekdays{0x3F}, dayNumber({2026, 1, 5})};
    // The array counts days from 0 where the line counts from 1, so index 4 prints as 5@.
    settings.hours[4] = Shift{at(9), at(17)};
    // Rates are whole percents here and multiples in the line: 150 prints as 1.5, 200 as 2, 250 as
    // 2.5.
    settings.overtime = OvertimeRates{150, 200, 250};
    return settings;
}

// Used both ways: the writer must give exactly this text, so the order of the keys matters here,
// while the reader must get the pay of everyPayKey() back from it.
const std::string everyPayKeyLine = "2026-03-15 wage=9000.00 start=09:00 end=18:00 pay=monthly-actual workdays=12345 "
                                    "holidays=cn lunch=12:00-13:00 altweeks=123456@2026-01-05 hours=5@09:00-17:00 "
                                    "overtime=1.5/2/2.5";

TEST(PayHistoryLine, ThePayKeysInTheSettingsFilesFormsAndOrderAndNothingElse) {
    Settings settings = everyPayKey();
    settings.month = true;
    settings.mask = true;
    settings.style = "fishing";
    settings.countdown = true;
    EXPECT_EQ(payHistoryLine({20260315, settings}), everyPayKeyLine);
    EXPECT_EQ(payHistoryLine({std::nullopt, plain()}), "- wage=300.00 start=09:00 end=18:00");
    Settings night = plain(400);
    night.start = at(22);
    night.end = at(6);
    night.overnight = true;
    EXPECT_EQ(payHistoryLine({20261231, night}), "2026-12-31 wage=400.00 start=22:00 end=06:00 overnight=1");
}

TEST(PayHistoryReader, GoodLinesInAnyOrderOfKeysWithCommentsBlanksAndCarriageReturns) {
    // One sample mixes what an editor may leave in the file: a byte-order mark before the first
    // line, CRLF and LF ends, a double blank and a tab between keys, and a last line whose keys
    // stand out of the writer's order.
    const PayHistory history = parsePayHistory("\xEF\xBB\xBF# kept by brindlework\r\n"
                                               "-  wage=300.00\tstart=09:00 end=18:00\r\n"
                                               "\r\n" +
                                               everyPayKeyLine +
                                               "\r\n"
                                               "2026-06-01 end=18:00 wage=320 start=09:00\n");
    ASSERT_EQ(history.periods.size(), 3u);
    EXPECT_TRUE(history.badLines.empty());
    EXPECT_EQ(history.periods[0], (PayPeriod{std::nullopt, plain()}));
    EXPECT_EQ(history.periods[1].from, 20260315);
    EXPECT_TRUE(samePay(history.periods[1].settings, everyPayKey()));
    EXPECT_EQ(history.periods[1].settings.month, false) << "no key but the pay keys";
    EXPECT_EQ(history.periods[2], (PayPeriod{20260601, plain(320)})) << "a wage the settings file reads";
}

struct BadLineCase {
    const char* what;
    std::string line;
    HistoryFault why;
};

TEST(PayHistoryReader, BadLinesAreSkippedAndToldWithTheirReason) {
    const std::string pay = " wage=300.00 start=09:00 end=18:00";
    // Lines about keys and values are dated 1 July, between the good ones of 1 May and 1 August,
    // so that the order of dates gives no second fault. 30 February also comes before May, yet the
    // date itself is the reason told, even with no keys after it.
    const BadLineCase cases[] = {
        {"a date that is no date", "2026-02-30" + pay, HistoryFault::date},
        {"a word for a date", "yesterday" + pay, HistoryFault::date},
        {"a date without keys", "2026-02-30", HistoryFault::date},
        {"\"-\" after a period", "-" + pay, HistoryFault::dashNotFirst},
        {"the date of the period before", "2026-05-01" + pay, HistoryFault::notAfterPrevious},
        {"an earlier date", "2026-04-30" + pay, HistoryFault::notAfterPrevious},
        {"a word without =", "2026-07-01" + pay + " overnight", HistoryFault::notAPair},
        {"a key of the pet", "2026-07-01" + pay + " style=farm", HistoryFault::unknownKey},
        {"the file's version", "2026-07-01 version=1" + pay, HistoryFault::unknownKey},
        {"a key in capitals", "2026-07-01" + pay + " PAY=monthly", HistoryFault::unknownKey},
        {"a key twice", "2026-07-01" + pay + " wage=301.00", HistoryFault::repeatedKey},
        {"no end", "2026-07-01 wage=300.00 start=09:00", HistoryFault::value},
        {"no keys at all", "2026-07-01", HistoryFault::value},
        {"a wage of three decimals", "2026-07-01 wage=300.001 start=09:00 end=18:00", HistoryFault::value},
        {"a pay that is no pay", "2026-07-01" + pay + " pay=weekly", HistoryFault::value},
        {"the default working days written out", "2026-07-01" + pay + " workdays=1234567", HistoryFault::value},
        {"a break outside the shift", "2026-07-01" + pay + " lunch=19:00-20:00", HistoryFault::value},
        {"a day shift flagged overnight", "2026-07-01" + pay + " overnight=1", HistoryFault::value},
        {"an empty value", "2026-07-01" + pay + " holidays=", HistoryFault::value},
    };
    for (const auto& c : cases) {
        // The case stands third, after a "-" period and one from 1 May, and before one from 1
        // August. Both sides are needed: the first two make "-" and 1 May faults, the last shows
        // that reading goes on.
        const PayHistory history = parsePayHistory("-" + pay + "\n2026-05-01" + pay + "\n" + c.line + "\n" +
                                                   "2026-08-01 wage=310.00 start=09:00 end=18:00\n");
        ASSERT_EQ(history.badLines.size(), 1u) << c.what;
        EXPECT_EQ(history.badLines[0], (HistoryBadLine{3, c.line, c.why})) << c.what;
        ASSERT_EQ(history.periods.size(), 3u) << c.what << ": the lines around it are read";
        EXPECT_EQ(history.periods[2].from, 20260801) << c.what;
    }
}

TEST(PayHistoryReader, ALineAfterABadOneIsComparedWithTheLastGoodOne) {
    // The October line fails on its wage and so sets no date to beat: 15 September is compared
    // with 1 September and is good. The last line's "-" fails because periods already stand before
    // it.
    const PayHistory history = parsePayHistory("2026-09-01 wage=1 start=09:00 end=18:00\n"
                                               "2026-10-01 wage=x start=09:00 end=18:00\n"
                                               "2026-09-15 wage=2 start=09:00 end=18:00\n"
                                               "- wage=3 start=09:00 end=18:00\n");
    ASSERT_EQ(history.periods.size(), 2u);
    EXPECT_EQ(history.periods[1].from, 20260915);
    ASSERT_EQ(history.badLines.size(), 2u);
    EXPECT_EQ(history.badLines[0].why, HistoryFault::value);
    EXPECT_EQ(history.badLines[1].why, HistoryFault::dashNotFirst);
    EXPECT_EQ(parsePayHistory("junk\n- wage=3 start=09:00 end=18:00\n").periods.size(), 1u)
        << "\"-\" after a bad line is still the first period";
}

const CivilDate today{2026, 6, 10};

struct SaveCase {
    const char* what;
    std::optional<std::string> before; // the file's bytes; nothing: no file
    std::optional<std::string> after;  // nothing: nothing written
};

TEST(PayHistoryUpdate, WhatASaveWrites) {
    const std::string from300 = "- wage=300.00 start=09:00 end=18:00\n";
    const std::string on350 = "2026-06-10 wage=350.00 start=09:00 end=18:00";
    const std::string may = "2026-05-01 wage=320.00 start=09:00 end=18:00";
    // With no good period in the file, a save first writes the old pay as a "-" line, so that days
    // before today are still paid at 300 once 350 counts from today. With one, only today's line
    // is written, replacing a line of the same date: 340 gives way to 350. New lines take the line
    // end the file already has.
    const SaveCase cases[] = {
        {"no history yet: from the start, then today", std::nullopt, from300 + on350 + "\n"},
        {"an empty file is no history either", "", from300 + on350 + "\n"},
        {"nor one of bad lines alone, which stay", "junk\r\n", "junk\r\n- wage=300.00 start=09:00 end=18:00\r\n" + on350 + "\r\n"},
        {"a period from today added", from300 + may + "\n", from300 + may + "\n" + on350 + "\n"},
        {"today's period replaced", from300 + "2026-06-10 wage=340.00 start=09:00 end=18:00\n", from300 + on350 + "\n"},
        {"today's period replaced on a last line without its end", from300 + "2026-06-10 wage=340.00 start=09:00 end=18:00",
         from300 + on350 + "\n"},
        {"carriage returns kept, and a last line without its end ended",
         "# mine\r\n- wage=300.00 start=09:00 end=18:00\r\n" + may, "# mine\r\n- wage=300.00 start=09:00 end=18:00\r\n" + may + "\r\n" + on350 + "\r\n"},
        {"placed before a period after today", from300 + "2026-07-01 wage=360.00 start=09:00 end=18:00\n",
         from300 + on350 + "\n2026-07-01 wage=360.00 start=09:00 end=18:00\n"},
        {"bad lines and comments stay", from300 + "bad\n# note\n", from300 + "bad\n# note\n" + on350 + "\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(historyAfterSave(c.before, plain(300), plain(350), today), c.after) << c.what;
}

TEST(PayHistoryUpdate, NothingIsWrittenForANewUserOrWithoutAChangeOfPay) {
    const std::string history = "- wage=300.00 start=09:00 end=18:00\n";
    // No settings before the save means there is no old pay to keep for past days, with a history
    // or without.
    EXPECT_EQ(historyAfterSave(std::nullopt, std::nullopt, plain(), today), std::nullopt) << "a new user's first save";
    EXPECT_EQ(historyAfterSave(history, std::nullopt, plain(350), today), std::nullopt);
    Settings moved = plain();
    moved.x = 500;
    moved.style = "fishing";
    moved.month = true;
    moved.mask = true;
    moved.countdown = true;
    EXPECT_EQ(historyAfterSave(std::nullopt, plain(), moved, today), std::nullopt) << "only the pet changed";
    EXPECT_EQ(historyAfterSave(history, plain(), moved, today), std::nullopt);
    // Monday's own hours are set to the main shift's 09:00-18:00: the settings differ from plain()
    // as a struct but pay the same, and no period may come of it.
    Settings ownHoursOfTheMainShift = plain();
    ownHoursOfTheMainShift.hours[0] = Shift{at(9), at(18)};
    EXPECT_EQ(historyAfterSave(history, plain(), ownHoursOfTheMainShift, today), std::nullopt)
        << "the same pay written the same";
}

TEST(PayHistoryUpdate, AStartWritesWhatTheSettingsSayWhenTheLastPeriodSaysOtherwise) {
    const std::string history = "- wage=300.00 start=09:00 end=18:00\n2026-05-01 wage=320.00 start=09:00 end=18:00\n";
    // A start is given no settings from before, only the file's last period to compare with. So it
    // begins no history as a save does; 320 equals the last period and writes nothing, while 350
    // adds one from today.
    EXPECT_EQ(historyAfterStart(std::nullopt, plain(350), today), std::nullopt) << "no history: none begun";
    EXPECT_EQ(historyAfterStart(history, plain(320), today), std::nullopt) << "the last period in force";
    EXPECT_EQ(historyAfterStart(history, plain(350), today), history + "2026-06-10 wage=350.00 start=09:00 end=18:00\n");
    // The file is there but holds no period, so today's line is added without a "-" line: the old
    // pay is unknown.
    EXPECT_EQ(historyAfterStart("junk\n", plain(350), today), "junk\n2026-06-10 wage=350.00 start=09:00 end=18:00\n")
        << "no good period";
}

TEST(PayHistoryFile, WrittenBesideTheSettingsAtomicallyAndNeverOverAnUnreadableOne) {
    ScratchFolder scratch;
    const std::wstring settingsPath = scratch.path(L"settings.ini");
    // True means nothing failed, not that something was written: here the folder stays empty.
    EXPECT_TRUE(recordPayChange(settingsPath, std::nullopt, plain(), today));
    EXPECT_EQ(scratch.names(), std::set<std::string>{}) << "a new user";
    EXPECT_TRUE(recordPayChange(settingsPath, plain(), plain(350), today));
    const std::string written = "- wage=300.00 start=09:00 end=18:00\n2026-06-10 wage=350.00 start=09:00 end=18:00\n";
    EXPECT_EQ(scratch.bytes(u8"history.txt"), written);
    EXPECT_TRUE(recordPayInForce(settingsPath, plain(350), {2026, 6, 11}));
    EXPECT_EQ(scratch.bytes(u8"history.txt"), written);
    EXPECT_TRUE(recordPayInForce(settingsPath, plain(360), {2026, 6, 11}));
    EXPECT_EQ(scratch.bytes(u8"history.txt"), written + "2026-06-11 wage=360.00 start=09:00 end=18:00\n");
    EXPECT_EQ(scratch.names(), std::set<std::string>{"history.txt"}) << "no temporary file left";
    EXPECT_EQ(loadPayHistory(payHistoryPath(settingsPath)).periods.size(), 3u);

    std::filesystem::remove(scratch.folder / "history.txt");
    // A folder of that name can be neither read nor replaced as a file, which makes both paths
    // fail without touching permissions.
    std::filesystem::create_directory(scratch.folder / "history.txt");
    EXPECT_FALSE(recordPayChange(settingsPath, plain(), plain(350), today)) << "a folder in its place";
    EXPECT_FALSE(recordPayInForce(settingsPath, plain(350), today));
    // Marked as unreadable rather than passed off as an empty history, which a save would
    // otherwise begin anew.
    EXPECT_TRUE(loadPayHistory(payHistoryPath(settingsPath)).unreadable);
    EXPECT_TRUE(std::filesystem::is_directory(scratch.folder / "history.txt"));
    Settings moved = plain();
    moved.x = 400;
    EXPECT_TRUE(recordPayChange(settingsPath, plain(), moved, today)) << "a save of no pay key is never held back";
}

TEST(PayHistoryDay, ThePeriodThatHoldsOnTheDayPaysItAndTheSettingsInForcePayTodayOn) {
    const PayHistory history = parsePayHistory("2026-03-01 wage=100.00 start=09:00 end=18:00\n"
                                               "2026-03-15 wage=200.00 start=09:00 end=18:00\n");
    const Settings inForce = plain(500);
    // The dividing day: days before it go by the periods, it and later ones by inForce. So 9 June
    // pays 200 and 10 June 500, though the period of 15 March has no end of its own.
    const std::int64_t now = dayNumber({2026, 6, 10});
    struct Case {
        CivilDate day;
        double wage;
    };
    const Case cases[] = {
        {{2025, 12, 31}, 100}, // before the first period: as it says
        {{2026, 3, 1}, 100},   {{2026, 3, 14}, 100}, {{2026, 3, 15}, 200},
        {{2026, 6, 9}, 200},   {{2026, 6, 10}, 500}, // today: the settings in force
        {{2026, 6, 11}, 500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settingsOfDay(inForce, history.periods, dayNumber(c.day), now).wage, c.wage) << dateKey(c.day);
    // The addresses are compared: the result is a reference to the caller's own settings, which
    // must therefore outlive its use.
    EXPECT_EQ(&settingsOfDay(inForce, {}, dayNumber({2026, 3, 1}), now), &inForce) << "no history";
    // A first period with "-" has no date to be before: a day in 2020 gets 50, and so does 14
    // March, the last day ahead of the next period.
    const PayHistory fromTheStart = parsePayHistory("- wage=50.00 start=09:00 end=18:00\n"
                                                    "2026-03-15 wage=200.00 start=09:00 end=18:00\n");
    EXPECT_EQ(settingsOfDay(inForce, fromTheStart.periods, dayNumber({2020, 1, 1}), now).wage, 50);
    EXPECT_EQ(settingsOfDay(inForce, fromTheStart.periods, dayNumber({2026, 3, 14}), now).wage, 50);
    EXPECT_EQ(settingsOfDay(inForce, fromTheStart.periods, dayNumber({2026, 3, 15}), now).wage, 200);
}

} // namespace
