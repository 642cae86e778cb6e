// Beyond today on the desktop: the month's and payday's lines on the pet, the amount masked from
// the menu, the pet's size from the menu, and the capture switch's refusal under Wine, which never
// leaves a window out of captures (see docs/wine.md, Windows kept out of screen captures). The
// program runs on a test clock.
#include "desktop.h"

namespace e2e {
namespace {

// 800 yuan for 09:00-17:00, Monday to Friday with the calendar.
const std::string officeWeek = settingsFile("farm") + "workdays=12345\nholidays=cn\n";
const std::string midDecember = "2026-12-16 16:00";
constexpr int linesRows = 100; // the amount and three lines under it

class MonthDesktop : public PetDesktopTest {
protected:
    std::optional<Image> drawn(const std::string& name, const std::string& at) {
        return weekPreview(settings, folder / name, at);
    }
    // The program started on `file` at `instant`, and its pet of that size.
    std::optional<ScreenWindow> startSized(const std::string& file, const std::string& instant, int width, int height) {
        writeBytes(settings, file);
        program = start({"--test-exit-after", "60000", "--test-clock", instant});
        return waitFor([&] { return windowSized(width, height); });
    }
};

// Three lines: the countdown, the month and payday, as the preview draws them, on a pet 20 rows
// taller a line past the first; switched off in the file, the pet is as ever.
TEST_F(MonthDesktop, TheMonthsAndPaydaysLinesMakeThePetTaller) {
    const std::string file = officeWeek + "countdown=1\nmonth=1\npayday=10\n";
    const auto pet = startSized(file, midDecember, 260, 290);
    ASSERT_TRUE(pet) << "a pet of 260 x 290";
    const auto picture = drawn("lines.png", midDecember + ":05");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->height, 290);
    EXPECT_TRUE(petShowsLabelOf(*picture, pet->geometry, 10s, linesRows));
}

// 隐藏金额 writes mask=1 and the pet shows "****" for every figure; unchecked, the amount again.
TEST_F(MonthDesktop, TheMenusMaskHidesTheAmountAndShowsItAgain) {
    const std::string file = officeWeek + "month=1\n";
    const std::string at = "2026-12-19 12:00"; // a Saturday: the figures stand still
    const auto pet = startWithPet(file, {"--test-clock", at});
    ASSERT_TRUE(pet);
    const auto shown = drawn("shown.png", at);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(petShowsLabelOf(*shown, pet->geometry, 10s, linesRows));
    chooseFromPetMenu(pet->geometry, maskItem);
    ASSERT_TRUE(waitUntil([&] { return readBytes(settings) == file + "mask=1\n"; })) << readBytes(settings);
    const auto masked = drawn("masked.png", at);
    ASSERT_TRUE(masked);
    EXPECT_TRUE(petShowsLabelOf(*masked, pet->geometry, 10s, linesRows));
    chooseFromPetMenu(pet->geometry, maskItem);
    EXPECT_TRUE(waitUntil([&] { return readBytes(settings) == file; }));
    EXPECT_TRUE(petShowsLabelOf(*shown, pet->geometry, 10s, linesRows));
}

// 大小 → 150% and 200%: the window grows from its saved corner, and the file says so.
TEST_F(MonthDesktop, TheMenusSizeGrowsThePetFromItsCorner) {
    auto pet = startWithPet(officeWeek, {"--test-clock", midDecember});
    ASSERT_TRUE(pet);
    struct Case {
        int downs;
        std::string line;
        int width;
        int height;
    };
    for (const Case& c : {Case{1, "size=150\n", 390, 375}, Case{2, "size=200\n", 520, 500}, Case{0, "", 260, 250}}) {
        std::string keys = "Right";
        for (int i = 0; i < c.downs; ++i) keys += " Down";
        // The menu opens where the scene has soil at any size: the point the helper clicks, scaled.
        Geometry at = pet->geometry;
        at.x += 130 * (at.width - 260) / 260;
        at.y += 220 * (at.width - 260) / 260;
        chooseFromPetMenu(at, sizeItem, keys);
        EXPECT_TRUE(waitUntil([&] { return readBytes(settings) == officeWeek + c.line; })) << c.line;
        pet = waitFor([&] { return windowSized(c.width, c.height); });
        ASSERT_TRUE(pet) << c.width << " x " << c.height;
        EXPECT_EQ(pet->geometry.x, 100);
        EXPECT_EQ(pet->geometry.y, 100);
    }
}

// Grown past the screen's right edge, the pet comes inside it; the file keeps the saved corner.
TEST_F(MonthDesktop, APetGrownPastTheScreensEdgeComesInside) {
    const std::string file = settingsFile("farm", 1600, 100) + "workdays=12345\nholidays=cn\n";
    const auto pet = startWithPet(file, {"--test-clock", midDecember});
    ASSERT_TRUE(pet);
    chooseFromPetMenu(pet->geometry, sizeItem, "Right Down Down");
    EXPECT_TRUE(waitUntil([&] { return readBytes(settings) == file + "size=200\n"; })) << readBytes(settings);
    const auto grown = waitFor([] { return windowSized(520, 500); });
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->geometry.x + grown->geometry.width, 1920) << "at the screen's right edge";
    EXPECT_EQ(grown->geometry.y, 100);
}

// The tray tip says what the pet knows, the money masked with it. Under Wine the tip cannot be
// read from outside: the probe reads it inside the program, from the first tip set after it asks.
TEST_F(MonthDesktop, TheTrayTipSaysWhatThePetKnowsMaskedWithIt) {
    const std::string file = officeWeek + "month=1\npayday=10\n";
    const auto pet = startSized(file, "2026-12-19 12:00", 260, 270); // a Saturday; two lines
    ASSERT_TRUE(pet);
    Geometry soil = pet->geometry; // 20 rows lower for the second line
    soil.y += 20;
    const auto tip = [&] {
        std::string text = probe("tray-tip '" + programPath(Program::wine, settings) + "'");
        std::erase(text, '\r');
        return text;
    };
    EXPECT_EQ(tip(), "") << "nothing set since the probe first asked";
    chooseFromPetMenu(soil, maskItem);
    ASSERT_TRUE(waitUntil([&] { return readBytes(settings) == file + "mask=1\n"; })) << readBytes(settings);
    std::string shown;
    EXPECT_TRUE(waitUntil([&] { return (shown = tip()) == "brindlework\n今日休息\n本月已赚 **** rmb\n距发薪 20 天"; }))
        << shown;
    chooseFromPetMenu(soil, maskItem);
    EXPECT_TRUE(waitUntil([&] {
        return (shown = tip()) == "brindlework\n今日休息\n本月已赚 11200.00 rmb\n距发薪 20 天";
    })) << shown;
}

// Under Wine the exclusion is refused: the pet still shows, and one notification says so.
TEST_F(MonthDesktop, ACaptureExclusionTheSystemRefusesIsToldOnce) {
    const auto pet = startWithPet(officeWeek + "nocapture=1\n", {"--test-clock", midDecember});
    ASSERT_TRUE(pet);
    EXPECT_TRUE(waitUntil([] {
        const std::string shown = probe("balloons");
        return shown.find("当前系统不支持在共享屏幕时隐藏宠物") != std::string::npos;
    }));
    EXPECT_TRUE(petWindow());
}

// The window's choices from the keyboard: the monthly pay by the month's working days on the first
// page, the month's line, payday and the capture switch on the pet's page; one Save writes them,
// and the capture switch shows that Wine does not put it in force.
TEST_F(MonthDesktop, TheWindowSetsThePayTheLinesAndTheCaptureSwitch) {
    constexpr int captureNote = 143;
    const auto pet = startWithPet(officeWeek, {"--test-clock", midDecember});
    ASSERT_TRUE(pet);
    ASSERT_TRUE(openWorkingWeek(pet->geometry));
    ASSERT_EQ(probe("focus week"), std::to_string(wageField));
    pressKeys("Tab Right Right"); // the third pay choice
    EXPECT_EQ(controlText("week", 21 + 40), "月薪（元）");
    pressKeys("ctrl+shift+Tab");
    ASSERT_EQ(probe("focus week"), std::to_string(countdownBox));
    pressKeys("Tab Tab space Tab");
    typeText("10");
    pressKeys("Tab space Return");
    const std::string saved =
        settingsFile("farm") + "pay=monthly-actual\nworkdays=12345\nholidays=cn\nmonth=1\npayday=10\nnocapture=1\n";
    EXPECT_TRUE(waitUntil([&] { return readBytes(settings) == saved; })) << readBytes(settings);
    // Two lines now: the pet is 20 rows taller, its scene 20 rows lower.
    const auto taller = waitFor([] { return windowSized(260, 270); });
    ASSERT_TRUE(taller);
    Geometry soil = taller->geometry;
    soil.y += 20;
    chooseFromPetMenu(soil, workingWeekItem);
    ASSERT_TRUE(waitForWorkingWeekWindow());
    EXPECT_TRUE(
        waitUntil([] { return controlText("week", captureNote) == "当前系统不支持：共享屏幕和截图中仍会显示宠物。"; }));
}

} // namespace
} // namespace e2e
