// The preview of a settings file's working week, from both programs: the picture at a Beijing
// time, its exit codes, and that the settings folder is only ever read.
#include <sys/stat.h>

#include <algorithm>

#include "harness.h"
#include "image.h"
#include "week_folder.h"

namespace e2e {
namespace {

// 350 yuan for 09:00-18:00, Monday to Friday with China's calendar and the countdown on.
const std::string officeWeek = "version=1\nwage=350.00\nstart=09:00\nend=18:00\nstyle=farm\npinned=1\nx=100\ny=100\n"
                               "workdays=12345\nholidays=cn\n";
const std::string withCountdown = officeWeek + "countdown=1\n";

// Pixels that are not fully transparent inside a rectangle of the picture.
int drawnIn(const Image& image, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) count += alpha(image.at(x, y)) != 0;
    return count;
}

// The label reads "已赚 … rmb" from x 70 on; "今日休息", centred, leaves that place empty.
bool showsAnAmount(const Image& image) { return drawnIn(image, 70, 14, 100, 38) > 0; }
bool showsTheRestLabel(const Image& image) { return !showsAnAmount(image) && drawnIn(image, 110, 14, 175, 38) > 50; }
bool showsTheCountdown(const Image& image) { return drawnIn(image, 60, 42, 200, 58) > 100; }

class WeekPreview : public WeekFolderTest {
protected:
    void plant(const std::string& settings, const std::string& holidays = "") {
        writeBytes(week / "settings.ini", settings);
        if (!holidays.empty()) writeBytes(week / "holidays.txt", holidays);
    }

    // Runs a preview of the planted week into its own file; the exit code, or -1 when it did not
    // end within `timeout`.
    int runPreview(const fs::path& picture, const std::vector<std::string>& extra,
                   std::chrono::milliseconds timeout = 60s) {
        std::vector<std::string> args = {"--preview", path(picture)};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args, timeout);
    }

    // The picture at a Beijing time, or an empty one.
    Image at(const std::string& instant, std::vector<std::string> extra = {}) {
        const fs::path picture = week.parent_path() / "pet.png";
        fs::remove(picture);
        extra.insert(extra.end(), {"--settings", path(week / "settings.ini"), "--at", instant});
        EXPECT_EQ(runPreview(picture, extra), 0) << instant;
        return readPng(picture).value_or(Image{});
    }
};
BRINDLEWORK_FOR_BOTH_PROGRAMS(WeekPreview);

TEST_P(WeekPreview, AtHalfTheShiftItIsThePlainPreviewToThePixel) {
    plant(officeWeek);
    const fs::path plain = week.parent_path() / "plain.png";
    ASSERT_EQ(runPreview(plain, {}), 0);
    const Image half = at("2026-10-09 13:30");
    ASSERT_FALSE(half.pixels.empty());
    EXPECT_EQ(half.pixels, readPng(plain).value_or(Image{}).pixels) << "175.00 earned, the farm at 0.54 s";
}

TEST_P(WeekPreview, RestDaysHolidaysAndMakeUpDays) {
    plant(withCountdown);
    struct Case {
        const char* instant;
        bool rest;
        bool countdown;
    };
    const Case cases[] = {
        {"2026-10-01 10:00", true, false},    // National Day
        {"2026-10-10 10:00:30", false, true}, // the Saturday worked after it
        {"2026-10-12 18:00", false, false},   // a Monday's shift at its end
    };
    for (const auto& c : cases) {
        const Image image = at(c.instant);
        EXPECT_EQ(showsTheRestLabel(image), c.rest) << c.instant;
        EXPECT_EQ(showsAnAmount(image), !c.rest) << c.instant;
        EXPECT_EQ(showsTheCountdown(image), c.countdown) << c.instant;
        EXPECT_EQ(image.at(55, 25), 0xFFFFBA21u) << c.instant << ": the coin";
    }
}

// The files are only read: the settings file may even be read-only.
TEST_P(WeekPreview, HolidaysTxtBesideTheSettingsOverridesTheWeekAndNothingIsWrittenThere) {
    const std::string holidays = "\xEF\xBB\xBF# mine\r\n2026-10-09 rest\r\n2026-10-01 work\r\nnot a day\r\n";
    plant(officeWeek, holidays);
    fs::permissions(week / "settings.ini", fs::perms::owner_read, fs::perm_options::replace);
    EXPECT_TRUE(showsTheRestLabel(at("2026-10-09 12:00"))) << "a Friday taken off";
    EXPECT_TRUE(showsAnAmount(at("2026-10-01 12:00"))) << "National Day worked";
    EXPECT_EQ(namesIn(week), (std::set<std::string>{"holidays.txt", "settings.ini"}));
    EXPECT_EQ(readBytes(week / "settings.ini"), officeWeek);
    EXPECT_EQ(readBytes(week / "holidays.txt"), holidays);
}

// The built-in calendar knows 2027; calendar.txt beside the settings file brings in 2028, and is
// only read too. The user's own days still come first.
TEST_P(WeekPreview, BuiltInAndImportedYearsOfTheCalendar) {
    const std::string calendar = "# 2028 国办发明电〔2027〕9号\n2028-01-03 rest # 元旦\n2028-01-29 work # 春节\n";
    plant(officeWeek, "2028-01-29 rest\n");
    writeBytes(week / "calendar.txt", calendar);
    struct Case {
        const char* instant;
        bool rest;
        const char* why;
    };
    const Case cases[] = {
        {"2027-01-01 10:00", true, "New Year's Day 2027, built in"},
        {"2027-02-08 10:00", true, "a Monday of the Spring Festival 2027"},
        {"2027-01-31 10:00", false, "the Sunday worked before it"},
        {"2028-01-03 10:00", true, "a Monday off by the imported notice"},
        {"2028-01-29 10:00", true, "a make-up Saturday taken off in holidays.txt"},
        {"2028-01-04 10:00", false, "an ordinary Tuesday of the imported year"},
    };
    for (const auto& c : cases) EXPECT_EQ(showsTheRestLabel(at(c.instant)), c.rest) << c.instant << ": " << c.why;
    EXPECT_EQ(namesIn(week), (std::set<std::string>{"calendar.txt", "holidays.txt", "settings.ini"}));
    EXPECT_EQ(readBytes(week / "calendar.txt"), calendar);
}

TEST_P(WeekPreview, TheFilesSceneWinsOverStyleAndElapsedStillSetsTheMoment) {
    std::string fishing = officeWeek;
    fishing.replace(fishing.find("style=farm"), 10, "style=fishing");
    plant(fishing);
    EXPECT_EQ(at("2026-10-01 10:00", {"--style", "farm"}).at(205, 192), 0xFFF6E3A4u) << "the float";
    EXPECT_EQ(at("2026-10-01 10:00", {"--elapsed", "20.5"}).at(143, 153), 0xFFD0D4C1u) << "the bare hook";
}

TEST_P(WeekPreview, WithoutAtItShowsThePresentMoment) {
    plant(officeWeek);
    const fs::path picture = week.parent_path() / "now.png";
    ASSERT_EQ(runPreview(picture, {"--settings", path(week / "settings.ini")}), 0);
    const Image now = readPng(picture).value_or(Image{});
    EXPECT_EQ(now.width, 260);
    EXPECT_TRUE(showsAnAmount(now) || showsTheRestLabel(now));
}

TEST_P(WeekPreview, ArgumentErrorsComeFirstThenAMissingOrBadFileAndNoPicture) {
    plant(officeWeek);
    const fs::path picture = week.parent_path() / "pet.png";
    const std::string settings = path(week / "settings.ini");
    const std::string missing = path(week / "missing.ini");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
    };
    const Case cases[] = {
        {"--at without --settings", {"--at", "2026-10-01 10:00"}, 2},
        {"a date that does not exist", {"--settings", settings, "--at", "2026-02-29 10:00"}, 2},
        {"a bad --at before a missing file", {"--settings", missing, "--at", "2026-10-01"}, 2},
        {"a bad --elapsed", {"--settings", settings, "--at", "2026-10-01 10:00", "--elapsed", "-1"}, 2},
        {"a missing settings file", {"--settings", missing, "--at", "2026-10-01 10:00"}, 1},
        {"a missing settings file, now", {"--settings", missing}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runPreview(picture, c.args), c.exitCode) << c.what;
        EXPECT_FALSE(fs::exists(picture)) << c.what;
    }
    writeBytes(week / "settings.ini", officeWeek + "overnight=1\n");
    EXPECT_EQ(runPreview(picture, {"--settings", settings, "--at", "2026-10-01 10:00"}), 1)
        << "a day shift flagged overnight";
    EXPECT_FALSE(fs::exists(picture));
}

// Opened for reading, a FIFO holds the reader until a writer comes, and none comes here. As the
// settings file it is refused as unreadable; as holidays.txt it is passed over as unreadable and
// the picture is the week's own, with the calendar's holiday. The FIFO stays.
TEST_P(WeekPreview, AFifoIsNeverWaitedFor) {
    const fs::path picture = week.parent_path() / "pet.png";
    const std::vector<std::string> nationalDay = {"--settings", path(week / "settings.ini"), "--at",
                                                  "2026-10-01 10:00"};
    constexpr auto longerThanAnyRun = 15s;
    ASSERT_EQ(mkfifo((week / "settings.ini").c_str(), 0644), 0);
    EXPECT_EQ(runPreview(picture, nationalDay, longerThanAnyRun), 1) << "a FIFO as the settings file";
    EXPECT_FALSE(fs::exists(picture));

    fs::remove(week / "settings.ini");
    plant(officeWeek);
    ASSERT_EQ(mkfifo((week / "holidays.txt").c_str(), 0644), 0);
    EXPECT_EQ(runPreview(picture, nationalDay, longerThanAnyRun), 0) << "a FIFO as holidays.txt";
    EXPECT_EQ(fs::symlink_status(week / "holidays.txt").type(), fs::file_type::fifo);
    const auto drawn = readPng(picture);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(showsTheRestLabel(*drawn));
}

// "本月已赚" follows history.txt as the pet's does: a history that says what the settings say changes
// nothing, one with a lower wage before the 15th shows a smaller figure.
TEST_P(WeekPreview, TheMonthsLineFollowsHistoryTxt) {
    plant(officeWeek + "month=1\n");
    const std::string instant = "2026-12-16 12:00";
    const Image withoutHistory = at(instant);
    const std::string keys = " start=09:00 end=18:00 workdays=12345 holidays=cn\n";
    writeBytes(week / "history.txt", "- wage=350.00" + keys);
    EXPECT_EQ(at(instant).pixels, withoutHistory.pixels);
    writeBytes(week / "history.txt", "- wage=300.00" + keys + "2026-12-15 wage=350.00" + keys);
    const Image withARaise = at(instant);
    EXPECT_EQ(withARaise.height, withoutHistory.height);
    EXPECT_NE(withARaise.pixels, withoutHistory.pixels);
    writeBytes(week / "history.txt", "- wage=300.00" + keys + "2026-12-01 wage=350.00" + keys);
    EXPECT_EQ(at(instant).pixels, withoutHistory.pixels) << "a raise from the month's first day";
}

// Without holidays.txt the preview finds none and makes nothing in the folder, not even for a
// moment: a watch on the folder would wake for it.
TEST_P(WeekPreview, WithoutHolidaysTxtNothingIsMadeBesideTheSettingsEvenForAMoment) {
    plant(officeWeek);
    FolderWatch watch(week);
    EXPECT_FALSE(at("2026-10-01 10:00").pixels.empty());
    EXPECT_EQ(watch.changes(), std::vector<std::string>{});
    EXPECT_EQ(namesIn(week), std::set<std::string>{"settings.ini"});
}

} // namespace
} // namespace e2e
