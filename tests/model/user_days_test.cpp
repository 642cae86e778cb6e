#include "model/user_days.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "base/file_io.h"
#include "model/working_week.h"
#include "random_line_file.h"
#include "scratch_folder.h"

namespace {

using Days = std::vector<MarkedDay>;
using BadLines = std::vector<BadLine>;

TEST(ParseUserDays, ForgivingAboutLinesStrictAboutDays) {
    struct Case {
        const char* what;
        std::string bytes;
        Days days;
        BadLines bad;
    };
    const Case cases[] = {
        {"empty", "", {}, {}},
        {"two days", "2026-05-01 rest\n2026-05-09 work\n", {{20260501, false}, {20260509, true}}, {}},
        {"carriage returns", "2026-05-01 rest\r\n2026-05-09 work\r\n", {{20260501, false}, {20260509, true}}, {}},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "2026-05-01 rest\n",
         {{20260501, false}},
         {}},
        {"no line end at the end", "2026-05-01 rest", {{20260501, false}}, {}},
        {"a carriage return at the end", "2026-05-01 rest\r", {{20260501, false}}, {}},
        {"blanks around and between", " \t2026-05-01 \t rest\t ", {{20260501, false}}, {}},
        {"blank and comment lines", "\n   \n# my days\n  # indented\n2026-05-01 rest\n\t\n", {{20260501, false}}, {}},
        {"the last line for a date wins",
         "2026-05-01 rest\n2026-05-02 rest\n2026-05-01 work\n",
         {{20260501, true}, {20260502, false}},
         {}},
        {"sorted by date", "2027-01-01 work\n2026-12-31 rest\n", {{20261231, false}, {20270101, true}}, {}},
        {"bad lines skipped and listed",
         "2026-5-1 rest\n2026-02-30 rest\n2026-05-01\n2026-05-01 # rest\n2026-05-01rest\n2026-05-01 rest x\n"
         "2026-05-01 holiday\n2026-05-01 restful\r\n2026-05-02 work\n",
         {{20260502, true}},
         {{1, "2026-5-1 rest"},
          {2, "2026-02-30 rest"},
          {3, "2026-05-01"},
          {4, "2026-05-01 # rest"},
          {5, "2026-05-01rest"},
          {6, "2026-05-01 rest x"},
          {7, "2026-05-01 holiday"},
          {8, "2026-05-01 restful"}}},
        {"forgiven where the meaning is plain",
         "2026-05-01 Rest\n2026-05-02 WORK\n2026-05-03 rest # 劳动节\n2026-05-04 work#swapped\n"
         "\xEF\xBB\xBF"
         "2026-05-05 rest\n2026-05-06 rest\r\r\n2026-05-07 rest\r\r",
         {{20260501, false},
          {20260502, true},
          {20260503, false},
          {20260504, true},
          {20260505, false},
          {20260506, false},
          {20260507, false}},
         {}},
        {"a leap day", "2028-02-29 work\n", {{20280229, true}}, {}},
    };
    for (const auto& c : cases) {
        const UserDays read = parseUserDays(c.bytes);
        EXPECT_EQ(read.days, c.days) << c.what;
        EXPECT_EQ(read.badLines, c.bad) << c.what;
        EXPECT_FALSE(read.unreadable) << c.what;
    }
}

TEST(UserDaysPath, BesideTheSettingsFile) {
    const std::wstring folder = std::wstring(L"a") + pathSeparator + L"b" + pathSeparator;
    EXPECT_EQ(userDaysPath(folder + L"settings.ini"), folder + L"holidays.txt");
    EXPECT_EQ(userDaysPath(L"settings.ini"), L"holidays.txt");
#ifdef _WIN32
    EXPECT_EQ(userDaysPath(L"C:/t/s.ini"), L"C:/t/holidays.txt");
    EXPECT_EQ(userDaysPath(L"C:s.ini"), L"C:holidays.txt");
#endif
}

constexpr CivilDate may6{2026, 5, 6};

TEST(UserDaysTextMarking, RewritesOnlyTheLinesOfTheDate) {
    struct Case {
        const char* what;
        std::string before;
        bool working;
        bool weekSays;
        std::string after;
    };
    const Case cases[] = {
        {"a day off on a working day", "", false, true, "2026-05-06 rest\n"},
        {"working on a day off", "", true, false, "2026-05-06 work\n"},
        {"what the week says anyway", "", false, false, ""},
        {"added after the other lines", "# mine\n2026-01-02 rest\n", false, true,
         "# mine\n2026-01-02 rest\n2026-05-06 rest\n"},
        {"replaced in its place", "# a\n2026-05-06 work\n# b\n", false, true, "# a\n2026-05-06 rest\n# b\n"},
        {"removed when the week says it", "# a\n2026-05-06 rest\n# b\n", true, true, "# a\n# b\n"},
        {"the last of several lines replaced, the others removed", "2026-05-06 rest\nx\n 2026-05-06\twork \ny\n", false,
         true, "x\n2026-05-06 rest\ny\n"},
        {"carriage returns kept and used", "# a\r\n2026-05-06 work\r\n", false, false, "# a\r\n"},
        {"an added line ends like the others", "# a\r\n", false, true, "# a\r\n2026-05-06 rest\r\n"},
        {"a last line without its end", "# a", false, true, "# a\n2026-05-06 rest\n"},
        {"a replaced last line keeps having no end", "# a\n2026-05-06 work", false, true, "# a\n2026-05-06 rest"},
        {"the byte-order mark stays first", "\xEF\xBB\xBF", false, true,
         "\xEF\xBB\xBF"
         "2026-05-06 rest\n"},
        {"a first line replaced after the mark",
         "\xEF\xBB\xBF"
         "2026-05-06 work\n",
         true, true, "\xEF\xBB\xBF"},
        {"bad lines about the date are left alone", "2026-05-06 holiday\n", true, true, "2026-05-06 holiday\n"},
        {"other dates are left alone", "2026-05-07 rest\n", true, true, "2026-05-07 rest\n"},
        {"a rewritten line keeps its comment", "2026-05-06 Work  # 调休\n", false, true, "2026-05-06 rest  # 调休\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(userDaysTextMarking(c.before, may6, c.working, c.weekSays), c.after) << c.what;
}

// Marking one date never changes what another line says, whatever the file holds: the two files
// that once did, and a property over many random files made of the pieces that matter (marks at
// the start of a line, carriage returns, missing line ends, comments).
TEST(UserDaysTextMarking, NeverChangesWhatAnotherLineSays) {
    const auto otherDays = [](std::string_view text) {
        Days days = parseUserDays(text).days;
        std::erase_if(days, [](const MarkedDay& day) { return day.date == dateKey(may6); });
        return days;
    };
    const auto expectKept = [&](const std::string& before, bool working, bool weekSays, const std::string& what) {
        const std::string after = userDaysTextMarking(before, may6, working, weekSays);
        const UserDays read = parseUserDays(after);
        EXPECT_EQ(otherDays(after), otherDays(before)) << what;
        EXPECT_EQ(read.badLines.size(), parseUserDays(before).badLines.size()) << what;
        const auto marked = std::ranges::find(read.days, dateKey(may6), &MarkedDay::date);
        if (working == weekSays) {
            EXPECT_EQ(marked, read.days.end()) << what;
        } else {
            EXPECT_TRUE(marked != read.days.end() && marked->working == working) << what;
        }
    };
    expectKept("2026-05-06 rest\n\xEF\xBB\xBF"
               "2026-10-02 rest\n",
               true, true, "a mark opens the line after a removed first line");
    expectKept("2026-10-02 rest\r\r", false, true, "a line is added after one that ends in two carriage returns");

    const std::string_view days[] = {"2026-05-06 rest", "2026-05-06 WORK", "2026-05-07 rest", "2026-05-07 work # c"};
    std::mt19937 random(20261215);
    for (int round = 0; round < 4000; ++round) {
        const std::string file = randomLineFile(random, days);
        expectKept(file, random() % 2 == 0, random() % 2 == 0, testing::PrintToString(file));
        if (testing::Test::HasFailure()) break;
    }
}

class UserDaysFile : public ::testing::Test {
protected:
    ScratchFolder scratch;
    const std::wstring path = scratch.path(L"holidays.txt");
};

TEST_F(UserDaysFile, MissingFileHasNoDaysAndIsNotAnError) {
    const UserDays read = loadUserDays(path);
    EXPECT_TRUE(read.days.empty());
    EXPECT_FALSE(read.unreadable);
}

TEST_F(UserDaysFile, AFileThatCannotBeReadIsReportedAndNeverReplaced) {
    std::filesystem::create_directory(scratch.folder / "holidays.txt");
    EXPECT_TRUE(loadUserDays(path).unreadable);
    EXPECT_FALSE(markUserDay(path, may6, false, true));
    EXPECT_TRUE(std::filesystem::is_directory(scratch.folder / "holidays.txt"));

    std::filesystem::remove(scratch.folder / "holidays.txt");
    const std::string large = "2026-05-06 work\n" + std::string((1 << 20), '#');
    scratch.put(u8"holidays.txt", large);
    EXPECT_TRUE(loadUserDays(path).unreadable);
    EXPECT_FALSE(markUserDay(path, may6, false, true));
    EXPECT_EQ(scratch.bytes(u8"holidays.txt"), large);
}

#ifndef _WIN32
// Opened for reading, a FIFO would hold the reader until some writer came. (Wine makes no FIFO;
// the desktop tests plant one for the Windows program.)
TEST_F(UserDaysFile, AFifoIsUnreadableAtOnceAndNeverReplaced) {
    const std::filesystem::path fifo = scratch.folder / "holidays.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_TRUE(loadUserDays(path).unreadable);
    EXPECT_FALSE(markUserDay(path, may6, false, true));
    EXPECT_EQ(std::filesystem::symlink_status(fifo).type(), std::filesystem::file_type::fifo);
}
#endif

TEST_F(UserDaysFile, MarkingWritesOnlyWhatTheWeekDoesNotSayAlready) {
    Settings weekdaysAndCalendar;
    weekdaysAndCalendar.workdays = Weekdays{0x1F};
    weekdaysAndCalendar.holidays = true;
    const auto mark = [&](CivilDate date, bool working) {
        return markUserDay(path, date, working, weekSaysWorking(weekdaysAndCalendar, {}, date));
    };
    EXPECT_TRUE(mark(may6, true));
    EXPECT_EQ(scratch.names(), std::set<std::string>{}) << "a working Wednesday needs no file";

    EXPECT_TRUE(mark(may6, false));
    EXPECT_TRUE(mark({2026, 10, 1}, true));
    EXPECT_TRUE(mark({2026, 10, 10}, false));
    EXPECT_TRUE(mark({2026, 10, 10}, true));
    EXPECT_EQ(scratch.bytes(u8"holidays.txt"), "2026-05-06 rest\n2026-10-01 work\n");
    EXPECT_EQ(loadUserDays(path).days, (Days{{20260506, false}, {20261001, true}}));

    EXPECT_TRUE(mark(may6, true));
    EXPECT_TRUE(mark({2026, 10, 1}, false));
    EXPECT_EQ(scratch.bytes(u8"holidays.txt"), "");
    EXPECT_EQ(scratch.names(), std::set<std::string>{"holidays.txt"}) << "no temporary file left";
}

} // namespace
