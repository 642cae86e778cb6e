// China's calendar on the desktop as its user meets it when a year is missing: the notifications
// of the tray at start-up and when the day turns, one after the other with the hide key's, and
// none where they are not wanted. The program runs on a test clock (--test-clock).
#include <thread>

#include "desktop.h"

namespace e2e {
namespace {

// Monday to Friday with the calendar.
const std::string calendarWeek = settingsFile("farm") + "workdays=12345\nholidays=cn\n";

const std::string year2028Unknown =
    "未内置 2028 年的法定节假日安排，暂按所选工作日计薪。可在“工作周与更多设置”中导入国务院放假通知。";
const std::string year2028Awaited =
    "尚未导入 2028 年的法定节假日安排。国务院发布通知后，可在“工作周与更多设置”中导入。";
const std::string hideKeyTaken =
    "隐藏快捷键 ctrl+alt+shift+b 已被其他程序占用，未能启用。可在“工作周与更多设置…”里换一个。";

using Clock = std::chrono::steady_clock;

// Each text as it came on the screen, and when it was first seen there.
struct Seen {
    std::string text;
    Clock::time_point at;
};

// Watches the notifications until `last` has come or `timeout` passed; what came, in order.
std::vector<Seen> balloonsUntil(const std::string& last, std::chrono::seconds timeout) {
    std::vector<Seen> seen;
    waitUntil(
        [&] {
            for (const std::string& text : balloons()) {
                if (seen.empty() || seen.back().text != text) seen.push_back({text, Clock::now()});
            }
            return !seen.empty() && seen.back().text == last;
        },
        timeout);
    return seen;
}

std::string textsOf(const std::vector<Seen>& seen) {
    std::string texts;
    for (const Seen& s : seen) texts += "\n  " + s.text;
    return texts.empty() ? "none" : texts;
}

class CalendarNotices : public PetDesktopTest {
protected:
    std::optional<ScreenWindow> startAt(const std::string& file, const std::string& instant) {
        return startWithPet(file, {"--test-clock", instant});
    }
};

TEST_F(CalendarNotices, AYearNeitherBuiltInNorImportedIsToldAtStart) {
    ASSERT_TRUE(startAt(calendarWeek, "2028-03-01 10:00"));
    std::vector<std::string> shown;
    EXPECT_TRUE(waitUntil([&] { return !(shown = balloons()).empty(); }));
    EXPECT_EQ(shown, std::vector<std::string>{year2028Unknown});
}

TEST_F(CalendarNotices, FromTheFirstOfDecemberTheComingYearIsAwaited) {
    ASSERT_TRUE(startAt(calendarWeek, "2027-12-01 10:00"));
    std::vector<std::string> shown;
    EXPECT_TRUE(waitUntil([&] { return !(shown = balloons()).empty(); }));
    EXPECT_EQ(shown, std::vector<std::string>{year2028Awaited});
}

// Started ten seconds before a year the calendar does not know, on the last day of the December
// that awaits it: the missing year is told only once the program's day has turned.
TEST_F(CalendarNotices, TheDayTurningIntoAnUnknownYearIsTold) {
    const auto started = Clock::now();
    ASSERT_TRUE(startAt(calendarWeek, "2027-12-31 23:59:50"));
    const std::vector<Seen> seen = balloonsUntil(year2028Unknown, 40s);
    ASSERT_EQ(seen.size(), 2u) << textsOf(seen);
    EXPECT_EQ(seen[0].text, year2028Awaited);
    EXPECT_EQ(seen[1].text, year2028Unknown);
    // The program's clock starts after the test started it.
    EXPECT_GE(seen[1].at - started, 10s) << "told before the program's midnight";
}

// Nothing is told while the calendar is off; switched on in the working-week window, the year it
// does not know is told.
TEST_F(CalendarNotices, NoneWithTheCalendarOffUntilItIsSwitchedOn) {
    constexpr int holidaysBox = 57;
    const auto pet = startAt(settingsFile("farm") + "workdays=12345\n", "2028-03-01 10:00");
    ASSERT_TRUE(pet);
    // A notification shows two seconds after it is asked for (see docs/wine.md, A notification shown
    // late, and one in another's place); this one would have been asked for before the pet came.
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(balloons(), std::vector<std::string>{});

    chooseFromPetMenu(pet->geometry, workingWeekItem);
    const auto week = waitForWorkingWeekWindow();
    ASSERT_TRUE(week);
    giveKeyboardFocus(*week);
    // The working week's page: past the seven weekdays and the alternate weeks' switch.
    pressKeys("ctrl+Tab Tab Tab Tab Tab Tab Tab Tab Tab");
    ASSERT_EQ(probe("focus week"), std::to_string(holidaysBox));
    pressKeys("space Return");
    ASSERT_TRUE(waitUntil([&] { return readBytes(settings) == calendarWeek; })) << readBytes(settings);
    std::vector<std::string> shown;
    EXPECT_TRUE(waitUntil([&] { return !(shown = balloons()).empty(); }));
    EXPECT_EQ(shown, std::vector<std::string>{year2028Unknown});
}

// Both come at start: the hide key's first, the calendar's once it has had its time, not in its
// place (Wine's tray would show only the last notification asked for: see docs/wine.md, A
// notification shown late, and one in another's place).
TEST_F(CalendarNotices, TheHideKeysNoticeAndTheCalendarsComeOneAfterTheOther) {
    const fs::path held = folder / "held.txt";
    const auto holder = startProbe({"hold-hotkey", "ctrl+alt+shift+b", programPath(Program::wine, held)});
    ASSERT_TRUE(waitUntil([&] { return readBytes(held) == "held\n"; }));
    ASSERT_TRUE(startAt(calendarWeek + "hotkey=ctrl+alt+shift+b\n", "2028-03-01 10:00"));
    const std::vector<Seen> seen = balloonsUntil(year2028Unknown, 30s);
    ASSERT_EQ(seen.size(), 2u) << textsOf(seen);
    EXPECT_EQ(seen[0].text, hideKeyTaken);
    EXPECT_EQ(seen[1].text, year2028Unknown);
    // Six seconds each; the probe may see the first a little late.
    EXPECT_GE(seen[1].at - seen[0].at, 4s);
}

} // namespace
} // namespace e2e
