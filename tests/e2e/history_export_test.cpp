// The pay history's export from both programs: the file's bytes for a range at an instant, its
// exit codes, and that the settings folder is only ever read.

#include "harness.h"

namespace e2e {
namespace {

// 400 yuan for 09:00-18:00 with a break at noon, Monday to Friday with China's calendar, every
// amount masked; 360 before 12 October 2026 by history.txt. The user worked 7 October, a day off
// by the calendar, took the 9th off, and did overtime on the make-up Saturday and on the Sunday.
const std::string week = " start=09:00 end=18:00 workdays=12345 holidays=cn lunch=12:00-13:00";
// The noon break is unpaid, so a day has 8 paid hours: 400 / 8 = 50.00 an hour now and 360 / 8 =
// 45.00 before the raise. mask=1 is set so that the amounts expected in the export prove that
// masking leaves the CSV alone.
const std::string settingsFile = "version=1\nwage=400.00\nstart=09:00\nend=18:00\nstyle=farm\npinned=1\nx=100\ny=100\n"
                                 "workdays=12345\nholidays=cn\nlunch=12:00-13:00\nmask=1\n";
// The "-" line has no date and covers every day before the first dated one. The lines end in CRLF,
// and the test compares these bytes after an export, so a rewrite with other line endings would
// show.
const std::string historyFile = "- wage=360.00" + week + "\r\n2026-10-12 wage=400.00" + week + "\r\n";
// One mark in each direction: "work" turns a public holiday into a day paid 360.00, and "rest"
// turns a working day into unpaid leave.
const std::string holidaysFile = "2026-10-07 work\n2026-10-09 rest\n";
// One hour on each day at the old 45.00 an hour: the make-up Saturday pays 1.5 times, 67.50, and
// the Sunday twice, 90.00. The hours column leaves overtime out, so the 10th still says 8:00 and
// the 11th says nothing.
const std::string overtimeFile = "2026-10-10 19:00:00 20:00:00\n2026-10-11 10:00:00 11:00:00\n";

// The first three bytes are the UTF-8 byte order mark, which the export has to write before the
// column names.
const std::string header = "\xEF\xBB\xBF日期,星期,类型,工时,工资,加班工资,合计\r\n";
// From 6 October to the 20th at 12:30 on the 13th, in its break: no row after today.
const std::string exported = header +
    "2026-10-06,二,法定节假日,,0.00,0.00,0.00\r\n"
    "2026-10-07,三,工作日,8:00,360.00,0.00,360.00\r\n"
    "2026-10-08,四,工作日,8:00,360.00,0.00,360.00\r\n"
    "2026-10-09,五,请假,,0.00,0.00,0.00\r\n"
    "2026-10-10,六,调休上班,8:00,360.00,67.50,427.50\r\n"
    "2026-10-11,日,休息日,,0.00,90.00,90.00\r\n"
    "2026-10-12,一,工作日,8:00,400.00,0.00,400.00\r\n"
    "2026-10-13,二,工作日,3:00,150.00,0.00,150.00\r\n";

class HistoryExport : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // lines below would still run.
        if (IsSkipped()) return;
        scratch = scratchFolder();
        folder = scratch / "pay";
        fs::create_directories(folder);
        writeBytes(folder / "settings.ini", settingsFile);
        writeBytes(folder / "history.txt", historyFile);
        writeBytes(folder / "holidays.txt", holidaysFile);
        writeBytes(folder / "overtime.txt", overtimeFile);
        // The export goes beside the settings folder, not into it, so a test can list each folder
        // and see what a run added.
        out = scratch / "days.csv";
    }

    int exportTo(const fs::path& file, const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"--history-csv", path(file)};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    }

    // Has no --at, so a test that needs a fixed instant appends its own; without it the program
    // takes the present moment.
    std::vector<std::string> range(const std::string& from, const std::string& to) {
        return {"--settings", path(folder / "settings.ini"), "--from", from, "--to", to};
    }

    fs::path scratch;
    fs::path folder;
    fs::path out;
};
BRINDLEWORK_FOR_BOTH_PROGRAMS(HistoryExport);

TEST_P(HistoryExport, EveryKindOfDayToTheByteWithTheRealAmountsAndTheFilesOnlyRead) {
    std::vector<std::string> args = range("2026-10-06", "2026-10-20");
    args.insert(args.end(), {"--at", "2026-10-13 12:30"});
    ASSERT_EQ(exportTo(out, args), 0);
    EXPECT_EQ(readBytes(out), exported);
    EXPECT_EQ(namesIn(scratch), (std::set<std::string>{"days.csv", "pay"})) << "no temporary file left";
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"history.txt", "holidays.txt", "overtime.txt", "settings.ini"}));
    EXPECT_EQ(readBytes(folder / "settings.ini"), settingsFile);
    EXPECT_EQ(readBytes(folder / "history.txt"), historyFile);

    // The old content must be gone entirely, neither kept in front of the new rows nor left behind
    // them. The range is a single day, so both ends count as part of it; 09:00 to 12:00 at 50.00
    // an hour gives 150.00.
    writeBytes(out, "an older export");
    args = range("2026-10-13", "2026-10-13");
    args.insert(args.end(), {"--at", "2026-10-13 12:30"});
    ASSERT_EQ(exportTo(out, args), 0);
    EXPECT_EQ(readBytes(out), header + "2026-10-13,二,工作日,3:00,150.00,0.00,150.00\r\n") << "replaced";
}

// The 8th is before the raise, so it shows the difference: 400.00 from the settings file where
// history.txt would give 360.00. The listing at the end checks that an export does not create the
// missing history.txt.
TEST_P(HistoryExport, WithoutHistoryTxtEveryDayIsPaidAsToday) {
    fs::remove(folder / "history.txt");
    std::vector<std::string> args = range("2026-10-08", "2026-10-08");
    args.insert(args.end(), {"--at", "2026-10-13 12:30"});
    ASSERT_EQ(exportTo(out, args), 0);
    EXPECT_EQ(readBytes(out), header + "2026-10-08,四,工作日,8:00,400.00,0.00,400.00\r\n");
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"holidays.txt", "overtime.txt", "settings.ini"}));
}

// A Monday and a Tuesday long past, paid as history.txt's first line says.
TEST_P(HistoryExport, WithoutAtTheDaysUpToThePresentMoment) {
    // With no --at the real clock decides, so the days must be over whenever the test runs; both
    // then have their full 8:00 hours.
    ASSERT_EQ(exportTo(out, range("2000-01-03", "2000-01-04")), 0);
    EXPECT_EQ(readBytes(out), header +
                                  "2000-01-03,一,工作日,8:00,360.00,0.00,360.00\r\n"
                                  "2000-01-04,二,工作日,8:00,360.00,0.00,360.00\r\n");
}

TEST_P(HistoryExport, ArgumentErrorsComeFirstThenAFileThatCannotBeReadOrWritten) {
    const std::string settings = path(folder / "settings.ini");
    const std::string missing = path(folder / "missing.ini");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
    };
    // Exit code 2 is for arguments and 1 for files. The case with both faults, reversed dates and
    // a missing settings file, expects 2, which fixes the order of the checks. 29 February fails
    // because 2026 is no leap year, and the bad --at has a date without a time.
    const Case cases[] = {
        {"no --settings", {"--from", "2026-10-06", "--to", "2026-10-20"}, 2},
        {"no --from", {"--settings", settings, "--to", "2026-10-20"}, 2},
        {"no --to", {"--settings", settings, "--from", "2026-10-06"}, 2},
        {"a date that is not real", {"--settings", settings, "--from", "2026-02-29", "--to", "2026-10-20"}, 2},
        {"a date that is no date", {"--settings", settings, "--from", "2026-10-06", "--to", "tomorrow"}, 2},
        {"--from after --to", {"--settings", settings, "--from", "2026-10-21", "--to", "2026-10-20"}, 2},
        {"a bad --at", {"--settings", settings, "--from", "2026-10-06", "--to", "2026-10-20", "--at", "2026-10-13"}, 2},
        {"bad dates before a missing file", {"--settings", missing, "--from", "2026-10-21", "--to", "2026-10-20"}, 2},
        {"a missing settings file", {"--settings", missing, "--from", "2026-10-06", "--to", "2026-10-20"}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(exportTo(out, c.args), c.exitCode) << c.what;
        EXPECT_FALSE(fs::exists(out)) << c.what;
    }
    EXPECT_EQ(run({"--history-csv"}), 2) << "no file to write";
    // The word after --history-csv is another switch here, and it must not be taken as the name of
    // the file to write.
    EXPECT_EQ(run({"--history-csv", "--settings", settings, "--from", "2026-10-06", "--to", "2026-10-20"}), 2)
        << "a switch for the file";

    // 09:00 to 18:00 does not pass midnight, so the flag contradicts the hours. The arguments are
    // good and the fault is in the file's content, hence 1 and not 2.
    writeBytes(folder / "settings.ini", settingsFile + "overnight=1\n");
    EXPECT_EQ(exportTo(out, range("2026-10-06", "2026-10-20")), 1) << "a day shift flagged overnight";
    EXPECT_FALSE(fs::exists(out));
    // Good settings again, so that the failures below can come from the output path alone.
    writeBytes(folder / "settings.ini", settingsFile);

    EXPECT_EQ(exportTo(scratch / "no such folder" / "days.csv", range("2026-10-06", "2026-10-20")), 1);
    // Comes last because the checks above need this path to be absent. From here on "days.csv" in
    // the scratch folder is a directory, and the final listing also shows that the missing parent
    // folder was not created.
    fs::create_directory(out);
    EXPECT_EQ(exportTo(out, range("2026-10-06", "2026-10-20")), 1) << "a folder in the file's place";
    EXPECT_TRUE(fs::is_directory(out));
    EXPECT_EQ(namesIn(scratch), (std::set<std::string>{"days.csv", "pay"})) << "nothing half-written";
}

} // namespace
} // namespace e2e
