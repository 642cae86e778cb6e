// The pay history's modes from both programs, the export and the picture: what they write for a
// range or a month at an instant, their exit codes, and that the settings folder is only ever read.
#include "harness.h"
#include "image.h"

namespace e2e {
namespace {

// 400 yuan for 09:00-18:00 with a break at noon, Monday to Friday with China's calendar, every
// amount masked; 360 before 12 October 2026 by history.txt. The user worked 7 October, a day off
// by the calendar, took the 9th off, and did overtime on the make-up Saturday and on the Sunday.
const std::string week = " start=09:00 end=18:00 workdays=12345 holidays=cn lunch=12:00-13:00";
// Without the break a day has 8 paid hours, so the rate is 400 / 8 = 50.00 an hour, and 360 / 8 =
// 45.00 under the older line of history.txt. The expected rows hold plain amounts in spite of
// mask=1.
const std::string settingsFile = "version=1\nwage=400.00\nstart=09:00\nend=18:00\nstyle=farm\npinned=1\nx=100\ny=100\n"
                                 "workdays=12345\nholidays=cn\nlunch=12:00-13:00\nmask=1\n";
// A day takes the last line dated on or before it: the 11th still pays 360.00 and the 12th already
// 400.00. The "-" line serves all days before the first date. CRLF endings let the byte comparison
// after an export notice a rewritten file.
const std::string historyFile = "- wage=360.00" + week + "\r\n2026-10-12 wage=400.00" + week + "\r\n";
// These marks win over both the calendar and the workdays setting: the 7th is paid as an ordinary
// day at 360.00 with no holiday extra, and the 9th becomes leave with no pay.
const std::string holidaysFile = "2026-10-07 work\n2026-10-09 rest\n";
// The hour on the make-up Saturday lies after its 18:00 end and pays 45.00 x 1.5 = 67.50, so that
// day totals 427.50. The hour on the Sunday pays 45.00 x 2 = 90.00 and is the whole of that day's
// total. Neither hour is counted in the hours column.
const std::string overtimeFile = "2026-10-10 19:00:00 20:00:00\n2026-10-11 10:00:00 11:00:00\n";

// Starts with the UTF-8 byte order mark, which is part of the bytes compared.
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

// A settings folder of the running test, "pay", in its scratch folder.
class PayFolder : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // When the base class skips the test, only its own SetUp has returned, so this one has to
        // stop by itself.
        if (IsSkipped()) return;
        scratch = scratchFolder();
        folder = scratch / "pay";
        fs::create_directories(folder);
    }

    // Output files go here, next to "pay", so that listing either folder shows whether a run left
    // something behind.
    fs::path scratch;
    fs::path folder;
};

class HistoryExport : public PayFolder {
protected:
    void SetUp() override {
        PayFolder::SetUp();
        // The check is needed again at this level: the return in PayFolder::SetUp does not end
        // this function. After a skip folder is still an empty path, and the writes below would
        // land in the current directory.
        if (IsSkipped()) return;
        writeBytes(folder / "settings.ini", settingsFile);
        writeBytes(folder / "history.txt", historyFile);
        writeBytes(folder / "holidays.txt", holidaysFile);
        writeBytes(folder / "overtime.txt", overtimeFile);
        out = scratch / "days.csv";
    }

    // Gives back the program's exit code and checks nothing itself, so the same helper serves the
    // exports that must succeed and those that must fail.
    int exportTo(const fs::path& file, const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"--history-csv", path(file)};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    }

    // Leaves out --at; tests with a fixed instant append it, and the others run on the present
    // moment.
    std::vector<std::string> range(const std::string& from, const std::string& to) {
        return {"--settings", path(folder / "settings.ini"), "--from", from, "--to", to};
    }

    fs::path out;
};
BRINDLEWORK_FOR_BOTH_PROGRAMS(HistoryExport);

// The range ends a week after the instant, so this also checks that the rows stop at today, the
// 13th, and that today counts the 3 hours worked before the break and no more.
TEST_P(HistoryExport, EveryKindOfDayToTheByteWithTheRealAmountsAndTheFilesOnlyRead) {
    std::vector<std::string> args = range("2026-10-06", "2026-10-20");
    args.insert(args.end(), {"--at", "2026-10-13 12:30"});
    ASSERT_EQ(exportTo(out, args), 0);
    EXPECT_EQ(readBytes(out), exported);
    EXPECT_EQ(namesIn(scratch), (std::set<std::string>{"days.csv", "pay"})) << "no temporary file left";
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"history.txt", "holidays.txt", "overtime.txt", "settings.ini"}));
    EXPECT_EQ(readBytes(folder / "settings.ini"), settingsFile);
    EXPECT_EQ(readBytes(folder / "history.txt"), historyFile);

    // A file already at the path is overwritten whole. The same day as --from and --to yields one
    // row, as both ends are included.
    writeBytes(out, "an older export");
    args = range("2026-10-13", "2026-10-13");
    args.insert(args.end(), {"--at", "2026-10-13 12:30"});
    ASSERT_EQ(exportTo(out, args), 0);
    EXPECT_EQ(readBytes(out), header + "2026-10-13,二,工作日,3:00,150.00,0.00,150.00\r\n") << "replaced";
}

// The export speaks the settings file's language, header and words.
TEST_P(HistoryExport, InEnglishWhenTheSettingsSayLangEn) {
    // Added to the usual settings, so the amounts match those of the Chinese export and only the
    // words differ. The range from the 9th to the 13th takes in leave, a make-up day, a day off
    // and ordinary working days.
    writeBytes(folder / "settings.ini", settingsFile + "lang=en\n");
    std::vector<std::string> args = range("2026-10-09", "2026-10-13");
    args.insert(args.end(), {"--at", "2026-10-13 12:30"});
    ASSERT_EQ(exportTo(out, args), 0);
    // The byte order mark is a literal of its own because a hex escape runs on over every hex
    // digit after it: joined to "Date", the "Da" would be read as part of \xBF.
    EXPECT_EQ(readBytes(out), "\xEF\xBB\xBF"
                              "Date,Weekday,Kind,Hours,Pay,Overtime pay,Total\r\n"
                              "2026-10-09,Fri,Leave,,0.00,0.00,0.00\r\n"
                              "2026-10-10,Sat,Make-up working day,8:00,360.00,67.50,427.50\r\n"
                              "2026-10-11,Sun,Day off,,0.00,90.00,90.00\r\n"
                              "2026-10-12,Mon,Working day,8:00,400.00,0.00,400.00\r\n"
                              "2026-10-13,Tue,Working day,3:00,150.00,0.00,150.00\r\n");
}

// The chosen day lies before the raise, so 400.00 in place of 360.00 shows that the wage came from
// the settings file. The folder is listed afterwards because an export must not write a
// history.txt of its own.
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
    // The real clock is used here, so the dates are far enough back to be finished days, 8:00
    // hours each, at any time the test runs.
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
    // Arguments give 2, files give 1. Reversed dates together with a missing settings file give 2,
    // so arguments are judged before the file is opened. 2026-02-29 is well formed but 2026 is not
    // a leap year, and the bad --at lacks its time of day.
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
    // Nothing has created the output file so far, so its absence after each case means that the
    // refused run did not even leave an empty one.
    for (const auto& c : cases) {
        EXPECT_EQ(exportTo(out, c.args), c.exitCode) << c.what;
        EXPECT_FALSE(fs::exists(out)) << c.what;
    }
    EXPECT_EQ(run({"--history-csv"}), 2) << "no file to write";
    // --settings stands where the file name belongs, and the program must refuse it instead of
    // writing a file of that name.
    EXPECT_EQ(run({"--history-csv", "--settings", settings, "--from", "2026-10-06", "--to", "2026-10-20"}), 2)
        << "a switch for the file";

    // A shift from 09:00 to 18:00 ends on the day it began, so the flag does not fit it. The fault
    // lies in the file and not on the command line, which makes the exit code 1.
    writeBytes(folder / "settings.ini", settingsFile + "overnight=1\n");
    EXPECT_EQ(exportTo(out, range("2026-10-06", "2026-10-20")), 1) << "a day shift flagged overnight";
    EXPECT_FALSE(fs::exists(out));
    // Puts the valid settings back; otherwise the next two exports would fail with 1 because of
    // them, whatever the output path.
    writeBytes(folder / "settings.ini", settingsFile);

    EXPECT_EQ(exportTo(scratch / "no such folder" / "days.csv", range("2026-10-06", "2026-10-20")), 1);
    // Must stay after the checks that the path does not exist. The failed export has to leave this
    // directory in place, and it is the "days.csv" that the last listing finds.
    fs::create_directory(out);
    EXPECT_EQ(exportTo(out, range("2026-10-06", "2026-10-20")), 1) << "a folder in the file's place";
    EXPECT_TRUE(fs::is_directory(out));
    EXPECT_EQ(namesIn(scratch), (std::set<std::string>{"days.csv", "pay"})) << "nothing half-written";
}

constexpr int pictureWidth = 440;
constexpr int pictureHeight = 600;

// The pay history's picture: an 8-bit RGBA PNG of the picture's size at 96 dpi, the month and the
// mask it is drawn with, its exit codes, and that the settings folder is only read.
const std::string previewSettings = "version=1\nwage=400.00\nstart=09:00\nend=18:00\nstyle=farm\npinned=1\nx=100\n"
                                    "y=100\nworkdays=12345\nholidays=cn\n";
// The wage changes inside October, so the month's picture depends on this file: without it the
// days before the 12th would be drawn at 400.00 and not 360.00.
const std::string previewHistory = "- wage=360.00 start=09:00 end=18:00 workdays=12345 holidays=cn\n"
                                   "2026-10-12 wage=400.00 start=09:00 end=18:00 workdays=12345 holidays=cn\n";
// Inside the month of the raise, so the picture drawn by default covers days at both wages.
// Neither of the two texts above has a lunch= entry, unlike those of the export.
const std::string lunchtime = "2026-10-13 12:30";

class HistoryPreview : public PayFolder {
protected:
    void SetUp() override {
        PayFolder::SetUp();
        // As in the export's fixture, a skip further up does not end this function, and folder
        // would be empty.
        if (IsSkipped()) return;
        writeBytes(folder / "settings.ini", previewSettings);
        writeBytes(folder / "history.txt", previewHistory);
    }

    // Returns the exit code and leaves the instant to the caller, who passes --at among the extra
    // switches.
    int draw(const fs::path& picture, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--history-preview", path(picture), "--settings", path(folder / "settings.ini")};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    }

    // The picture at the instant, with more switches; empty when none was written.
    Image at(const std::string& instant, std::vector<std::string> extra = {}) {
        const fs::path picture = scratch / "history.png";
        // Removes the picture of an earlier call, since a test draws several times to the same
        // path and a failed run could otherwise hand back the old image as the new one.
        fs::remove(picture);
        extra.insert(extra.end(), {"--at", instant});
        // EXPECT and not ASSERT, because googletest's ASSERT macros can only be used in functions
        // that return void. After a failure the helper goes on and returns an image without
        // pixels.
        EXPECT_EQ(draw(picture, extra), 0) << instant;
        return readPng(picture).value_or(Image{});
    }
};
BRINDLEWORK_FOR_BOTH_PROGRAMS(HistoryPreview);

TEST_P(HistoryPreview, AnEightBitRgbaPngOfThePicturesSizeAndTheFilesOnlyRead) {
    const fs::path picture = scratch / "history.png";
    ASSERT_EQ(draw(picture, {"--at", lunchtime}), 0);
    const std::string bytes = readBytes(picture);
    // A PNG begins with an 8-byte signature and a 25-byte IHDR chunk, 33 bytes together. The
    // chunk's type is at offset 12, width and height fill 16 to 23, then come the bit depth at 24
    // and the colour type at 25, where 6 means RGBA. The assertion keeps the reads below within
    // the string.
    ASSERT_GE(bytes.size(), 33u);
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    EXPECT_EQ(bytes[24], 8) << "bit depth";
    EXPECT_EQ(bytes[25], 6) << "RGBA";
    const Image image = readPng(picture).value_or(Image{});
    EXPECT_EQ(image.width, pictureWidth);
    EXPECT_EQ(image.height, pictureHeight);
    // The picture has a transparent corner and an opaque middle, so its alpha channel carries real
    // information and is not just present in the format.
    EXPECT_EQ(alpha(image.at(0, 0)), 0u) << "a cut corner";
    EXPECT_EQ(alpha(image.at(pictureWidth / 2, pictureHeight / 2)), 0xFFu);
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"history.txt", "settings.ini"}));
    EXPECT_EQ(readBytes(folder / "settings.ini"), previewSettings);
    EXPECT_EQ(readBytes(folder / "history.txt"), previewHistory);
}

// The month in English: its title, weekdays, tags and totals change, the bars stay; the settings
// file's "lang=en" draws what "--lang en" draws.
TEST_P(HistoryPreview, InEnglishByTheSwitchOrByTheSettings) {
    const Image chinese = at(lunchtime);
    const Image english = at(lunchtime, {"--lang", "en"});
    // Two failed draws would both be empty and compare as equal, so the picture used as the
    // measure must have pixels first.
    ASSERT_FALSE(chinese.pixels.empty());
    EXPECT_NE(english.pixels, chinese.pixels);
    EXPECT_EQ(english.width, chinese.width);
    // From here the file says English. Drawing without a switch must follow it, and drawing with
    // --lang zh must give the first picture again, so the switch wins over the file.
    writeBytes(folder / "settings.ini", previewSettings + "lang=en\n");
    EXPECT_EQ(at(lunchtime).pixels, english.pixels);
    EXPECT_EQ(at(lunchtime, {"--lang", "zh"}).pixels, chinese.pixels);
}

TEST_P(HistoryPreview, TheMonthItShowsItsHistoryAndTheMask) {
    const Image october = at(lunchtime);
    ASSERT_FALSE(october.pixels.empty());
    // Without --month the program draws the month of --at; naming that month must change no pixel,
    // while naming September must.
    EXPECT_EQ(at(lunchtime, {"--month", "2026-10"}).pixels, october.pixels) << "the instant's month";
    EXPECT_NE(at(lunchtime, {"--month", "2026-09"}).pixels, october.pixels);
    // With the history gone, the October days before the 12th take the settings file's 400.00 in
    // place of 360.00, so the same instant gives another picture.
    fs::remove(folder / "history.txt");
    EXPECT_NE(at(lunchtime).pixels, october.pixels) << "every day paid as today";
    writeBytes(folder / "settings.ini", previewSettings + "mask=1\n");
    const Image masked = at(lunchtime);
    EXPECT_NE(masked.pixels, october.pixels);
}

TEST_P(HistoryPreview, ArgumentErrorsComeFirstThenAMissingSettingsFileAndNoPicture) {
    const fs::path picture = scratch / "history.png";
    const std::string missing = path(folder / "missing.ini");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
    };
    // Each case is a whole command line, since some leave out what draw() would add. The bad --at
    // and the month 13 are paired with a missing settings file and still expect 2, so they are
    // refused before the file is looked for; with good arguments the same missing file gives 1.
    const Case cases[] = {
        {"no --settings", {"--history-preview", path(picture), "--at", lunchtime}, 2},
        {"no file to write", {"--history-preview"}, 2},
        {"a bad --at", {"--history-preview", path(picture), "--settings", missing, "--at", "2026-10-13"}, 2},
        {"a month that is none", {"--history-preview", path(picture), "--settings", missing, "--month", "2026-13"}, 2},
        {"a missing settings file", {"--history-preview", path(picture), "--settings", missing, "--at", lunchtime}, 1},
        {"a folder that is missing",
         {"--history-preview", path(scratch / "nowhere" / "h.png"), "--settings", path(folder / "settings.ini")},
         1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), c.exitCode) << c.what;
        EXPECT_FALSE(fs::exists(picture)) << c.what;
    }
}

} // namespace
} // namespace e2e
