// The working week on the desktop as its user sees it: the window "工作周与更多设置" driven through the
// keyboard and saved to the file, its lines kept by every other kind of save, the tray's
// "今天休息" and "今天上班" written to holidays.txt and shown by the pet, and the window's scale.
#include <sys/stat.h>

#include <map>
#include <sstream>

#include "desktop.h"

namespace e2e {
namespace {

constexpr int errorLine = 60;
constexpr int cancelButton = 2;
constexpr int saveButton = 1;
constexpr int settingsWageLabel = 21;

// Every working-week line at once: a monthly-paid night shift with a break, Monday to Friday
// with the calendar, and the countdown.
const std::string weekLines = "pay=monthly\nworkdays=12345\nholidays=cn\nlunch=02:00-02:30\novernight=1\ncountdown=1\n";

std::string nightWeek(const std::string& style, int x, int y, const std::string& wage) {
    return settingsFile(style, x, y, wage, "22:00", "06:00") + weekLines;
}

std::string focusedControl() { return probe("focus week"); }

class WorkingWeekDesktop : public PetDesktopTest {};

TEST_F(WorkingWeekDesktop, TypedThroughTheKeyboardADayShiftBecomesANightShift) {
    const auto pet = startWithPet(settingsFile("farm"));
    ASSERT_TRUE(pet);
    ASSERT_TRUE(openWorkingWeek(pet->geometry));
    ASSERT_EQ(focusedControl(), std::to_string(wageField));

    pressKeys("Tab Tab");
    typeText("22:00");
    pressKeys("Tab");
    typeText("06:00");
    pressKeys("Return");
    EXPECT_TRUE(waitUntil([] {
        return controlText("week", errorLine) == "下班时间须晚于上班时间；次日下班请选择夜班。";
    })) << "a shift that ends the next day is refused without the night flag";
    EXPECT_EQ(readBytes(settings), settingsFile("farm"));
    EXPECT_TRUE(workingWeekWindow());

    pressKeys("Tab space Return");
    EXPECT_TRUE(waitUntil([&] {
        return readBytes(settings) == settingsFile("farm", 100, 100, "800.00", "22:00", "06:00") + "overnight=1\n";
    }));
    EXPECT_TRUE(waitUntil([] { return !workingWeekWindow(); })) << "saving closes the window";
}

// Every field in Tab order, the hide key last, set from the keyboard and saved with one Enter; the
// window also tells which years the calendar knows and which lines of holidays.txt it skipped.
TEST_F(WorkingWeekDesktop, EveryFieldIsSetFromTheKeyboardAndSavedTogether) {
    const std::string userDays =
        "2026-13-01 rest\r\n\r\n# a comment\r\nhello\r\n2026-05-01 work\r\n2026-05-02\r\nrest 2026-05-03\r\n";
    writeBytes(folder / "holidays.txt", userDays);
    const auto pet = startWithPet(settingsFile("farm"));
    ASSERT_TRUE(pet);
    ASSERT_TRUE(openWorkingWeek(pet->geometry));
    const auto shown = formControls("week");
    EXPECT_EQ(shown.at(skippedLinesBox).text,
              "以下 4 行无法识别，已跳过： | 第 1 行：2026-13-01 rest | 第 4 行：hello | …… 另有 2 行");
    EXPECT_EQ(shown.at(calendarYearsNote).text, "内置法定节假日：2020–2027 年；其他年份只按所选工作日");
    EXPECT_EQ(shown.at(wageLabel).text, "日薪（元）");

    pressKeys("End shift+Home");
    typeText("9000");
    pressKeys("Tab Right"); // from a daily wage to a monthly pay
    EXPECT_EQ(controlText("week", wageLabel), "月薪（元）");
    pressKeys("Tab");
    typeText("22:00");
    pressKeys("Tab");
    typeText("06:00");
    pressKeys("Tab space Tab"); // the night flag
    typeText("02:00");
    pressKeys("Tab");
    typeText("02:30");
    // The working week's page: Monday to Friday stay; Saturday and Sunday go; past the alternate
    // weeks' switch (their weekdays wait for it), the calendar comes on.
    pressKeys("ctrl+Tab");
    EXPECT_EQ(focusedControl(), std::to_string(mondayBox));
    pressKeys("Tab Tab Tab Tab Tab space Tab space Tab Tab space");
    // The pet's page, two on: the countdown, and the hide key, read without regard to case.
    pressKeys("ctrl+Tab ctrl+Tab");
    EXPECT_EQ(focusedControl(), std::to_string(countdownBox));
    pressKeys("space Tab");
    typeText("Ctrl+Alt+Shift+B");

    // On past the month's line, payday, the capture switch, the reminders and the list of scene
    // packs, through the buttons and round to the page's start; Save keeps the default border
    // throughout.
    for (const int next : {monthLineBox, paydayField, noCaptureBox, remindShiftEndBox, remindPaydayBox, packList,
                           cancelButton, saveButton, countdownBox}) {
        pressKeys("Tab");
        EXPECT_EQ(focusedControl(), std::to_string(next));
        EXPECT_EQ(probe("buttons week"), "save=default cancel=plain") << "focus on " << next;
    }
    pressKeys("Return");
    EXPECT_TRUE(waitUntil([&] {
        return readBytes(settings) == nightWeek("farm", 100, 100, "9000.00") + "hotkey=ctrl+alt+shift+b\n";
    })) << readBytes(settings);
    EXPECT_EQ(readBytes(folder / "holidays.txt"), userDays);
}

TEST_F(WorkingWeekDesktop, EscapeLeavesTheFileAsItWas) {
    const auto pet = startWithPet(nightWeek("farm", 100, 100, "9000.00"));
    ASSERT_TRUE(pet);
    ASSERT_TRUE(openWorkingWeek(pet->geometry));
    EXPECT_EQ(controlText("week", wageLabel), "月薪（元）");
    pressKeys("End shift+Home");
    typeText("1");
    pressKeys("Escape");
    EXPECT_TRUE(waitUntil([] { return !workingWeekWindow(); }));
    EXPECT_EQ(readBytes(settings), nightWeek("farm", 100, 100, "9000.00"));
}

// A menu choice, a drag and the settings window each change their own part and keep every line of
// the working week; the settings window speaks of the monthly pay and saves a night shift.
TEST_F(WorkingWeekDesktop, ItsLinesSurviveEveryOtherKindOfSave) {
    auto pet = startWithPet(nightWeek("farm", 100, 100, "9000.00"));
    ASSERT_TRUE(pet);

    chooseFromPetMenu(pet->geometry, 4); // 池塘钓鱼
    EXPECT_TRUE(waitUntil([&] { return readBytes(settings) == nightWeek("fishing", 100, 100, "9000.00"); }));

    drag(pet->geometry, 200, 50);
    EXPECT_TRUE(waitUntil([&] { return readBytes(settings) == nightWeek("fishing", 300, 150, "9000.00"); }));
    ASSERT_TRUE(waitUntil([&] { return (pet = petWindow()) && pet->geometry.x == 300; }));

    chooseFromPetMenu(pet->geometry, settingsItem);
    const auto window = waitFor(settingsWindow);
    ASSERT_TRUE(window);
    EXPECT_EQ(controlText("settings", settingsWageLabel), "月薪（元）");
    giveKeyboardFocus(*window);
    pressKeys("End shift+Home");
    typeText("9500");
    pressKeys("Return");
    EXPECT_TRUE(waitUntil([&] { return readBytes(settings) == nightWeek("fishing", 300, 150, "9500.00"); }))
        << readBytes(settings);
}

// With both forms up, a save in one shows the new configuration in the other, and the pinned pet
// never comes above the form still up (the X stacking follows the windows' order, top first).
TEST_F(WorkingWeekDesktop, BothFormsUpShowOneConfigurationAboveThePinnedPet) {
    const auto pet = startWithPet(settingsFile("farm"));
    ASSERT_TRUE(pet);
    ASSERT_TRUE(openWorkingWeek(pet->geometry));
    chooseFromPetMenu(pet->geometry, settingsItem);
    const auto window = waitFor(settingsWindow);
    ASSERT_TRUE(window);
    enterInFirstField(*window, "900");
    EXPECT_TRUE(waitUntil([&] { return readBytes(settings) == settingsFile("farm", 100, 100, "900.00"); }));
    EXPECT_TRUE(waitUntil([] { return controlText("week", wageField) == "900.00"; }));
    const std::string stacking = onDisplay("xwininfo -root -tree");
    const auto form = stacking.find("\"工作周与更多设置\"");
    ASSERT_NE(form, std::string::npos);
    EXPECT_LT(form, stacking.find("260x250+100+100")) << stacking;
}

// "今天休息" writes today's line and the pet shows the day-off label, as the preview of the same
// files draws it at the same instant; "今天上班" takes the line away again, as the week already
// works every day. A mark that cannot be written is reported and changes nothing. The program runs
// on a test clock, so that today cannot end under the test.
TEST_F(WorkingWeekDesktop, TodayOffIsWrittenToHolidaysTxtAndThePetShowsTheRestLabel) {
    const std::string today = "2026-06-10";
    const std::string instant = today + " 12:00";
    const fs::path holidays = folder / "holidays.txt";
    // A shift that ended before then: the whole wage, 175, is earned.
    const std::string paidBefore = settingsFile("farm", 100, 100, "175.00", "00:00", "00:01");
    const auto pet = startWithPet(paidBefore, {"--test-clock", instant});
    ASSERT_TRUE(pet);
    const auto drawn = [&](const std::string& name) { return weekPreview(settings, folder / name, instant); };
    const auto amount = drawn("amount.png");
    ASSERT_TRUE(amount);
    const auto showsLabelOf = [&](const Image& picture) { return petShowsLabelOf(picture, pet->geometry); };
    ASSERT_TRUE(showsLabelOf(*amount));

    {
        const Unwritable locked(folder);
        if (!locked.failure().empty()) GTEST_SKIP() << locked.failure();
        chooseFromPetMenu(pet->geometry, restTodayItem);
        ASSERT_TRUE(dismissMessageBox()) << "a failed mark is reported";
        EXPECT_FALSE(fs::exists(holidays));
        EXPECT_TRUE(showsLabelOf(*amount));
    }

    chooseFromPetMenu(pet->geometry, restTodayItem);
    EXPECT_TRUE(waitUntil([&] { return readBytes(holidays) == today + " rest\n"; }));
    const auto rest = drawn("rest.png");
    ASSERT_TRUE(rest);
    EXPECT_TRUE(showsLabelOf(*rest));

    chooseFromPetMenu(pet->geometry, workTodayItem);
    EXPECT_TRUE(waitUntil([&] { return fs::exists(holidays) && readBytes(holidays).empty(); }));
    EXPECT_TRUE(showsLabelOf(*amount));
}

// A FIFO as holidays.txt is no empty file of days (see docs/wine.md, A FIFO opened as an empty
// pipe). A day marked from the tray is refused and leaves the FIFO, and the window says it cannot
// be read.
TEST_F(WorkingWeekDesktop, AFifoAsHolidaysTxtIsUnreadableAndLeftAlone) {
    const fs::path holidays = folder / "holidays.txt";
    ASSERT_EQ(mkfifo(holidays.c_str(), 0644), 0);
    const auto pet = startWithPet(settingsFile("farm"));
    ASSERT_TRUE(pet);
    chooseFromPetMenu(pet->geometry, restTodayItem);
    EXPECT_TRUE(dismissMessageBox()) << "a mark that cannot be written is reported";
    EXPECT_EQ(fs::symlink_status(holidays).type(), fs::file_type::fifo);
    ASSERT_TRUE(openWorkingWeek(pet->geometry));
    EXPECT_EQ(controlText("week", skippedLinesBox), "无法读取此文件，其中的日期未生效。");
}

// Made at the scale of the desktop it starts on, and laid out anew when it is moved to a monitor
// of another DPI.
TEST_F(WorkingWeekDesktop, FollowsTheDesktopScaleAndADpiChange) {
    setWineDpi(144);
    writeBytes(settings, settingsFile("farm"));
    program = start({"--test-exit-after", "60000"});
    const auto pet = waitFor([] { return windowSized(390, 375); });
    setWineDpi(96);
    ASSERT_TRUE(pet);
    // The soil, at one and a half times its place at 96 dpi.
    ASSERT_TRUE(openMenu(pet->geometry.x + 195, pet->geometry.y + 330));
    std::string keys;
    for (int i = 0; i < workingWeekItem; ++i) keys += "Down ";
    pressKeys(keys + "Return");
    auto window = waitForWorkingWeekWindow();
    ASSERT_TRUE(window);
    const auto at = [](int dpi, int x, int y, int width, int height) {
        const auto scaled = [&](int logical) { return (logical * dpi + 48) / 96; };
        return std::vector<int>{scaled(x), scaled(y), scaled(width), scaled(height)};
    };
    const auto placed = [](const Control& control) {
        return std::vector<int>{control.at.x, control.at.y, control.at.width, control.at.height};
    };
    auto controls = formControls("week");
    EXPECT_EQ(placed(controls[wageField]), at(144, 130, 60, 140, 30));
    EXPECT_EQ(placed(controls[saveButton]), at(144, 438, 622, 82, 30));

    probe("dpi-changed '" + programPath(Program::wine, settings) + "' week 96");
    ASSERT_TRUE(waitUntil([&] { return (window = workingWeekWindow()) && window->geometry.width < 600; }));
    controls = formControls("week");
    EXPECT_EQ(placed(controls[wageField]), at(96, 130, 60, 140, 30));
    EXPECT_EQ(placed(controls[saveButton]), at(96, 438, 622, 82, 30));
}

} // namespace
} // namespace e2e
