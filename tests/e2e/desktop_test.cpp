// The desktop program as its user sees it: what comes up at start, one instance per settings
// file, menu choices and drags saved before they are applied, placement, DPI, and the amount.
#include <sys/stat.h>

#include <chrono>
#include <ctime>

#include "desktop.h"

namespace e2e {
namespace {

const std::string firstUseReport =
    R"({"trayNameMatches":true,"petNameMatches":false,"settingsNameMatches":true,"setupRequired":true,)"
    R"("petVisible":false,"activeAnimationTimers":0,"petCreations":0,"style":"not-started","wage":0})";

std::string petReport(const std::string& style, const std::string& wage) {
    return R"({"trayNameMatches":true,"petNameMatches":true,"settingsNameMatches":false,"setupRequired":false,)"
           R"("petVisible":true,"activeAnimationTimers":1,"petCreations":1,"style":")" +
           style + R"(","wage":)" + wage + "}";
}

TEST_F(DesktopTest, FirstStartShowsTheSettingsWindowAndNoPet) {
    auto program = start({"--launch-report", programPath(Program::wine, folder / "launch.json"), "--test-exit-after",
                          "1500"});
    EXPECT_EQ(program->wait(30s), 0);
    EXPECT_EQ(readBytes(folder / "launch.json"), firstUseReport);
    EXPECT_FALSE(fs::exists(settings)) << "nothing is written before the user saves";
}

TEST_F(DesktopTest, SettingsTypedAtFirstUseAreSavedAndBringThePet) {
    auto program = start({"--test-exit-after", "30000"});
    std::optional<ScreenWindow> window;
    ASSERT_TRUE(waitUntil([&] { return (window = settingsWindow()).has_value(); }));
    giveKeyboardFocus(*window);
    onDisplay("xdotool type --delay 40 '8OO'"); // a typo first: the wage is refused and nothing is saved
    onDisplay("xdotool key --delay 60 Tab && xdotool type --delay 40 '09:00' && xdotool key Tab && "
              "xdotool type --delay 40 '17:00' && xdotool key Return");
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(fs::exists(settings));
    EXPECT_FALSE(petWindow());
    onDisplay("xdotool key --delay 60 shift+Tab shift+Tab End shift+Home && xdotool type --delay 40 '800' && "
              "xdotool key Return");
    // A new configuration works Monday to Friday with China's calendar.
    EXPECT_TRUE(waitUntil([&] { return readBytes(settings) == settingsFile("farm") + "workdays=12345\nholidays=cn\n"; }));
    EXPECT_TRUE(waitUntil([] { return petWindow().has_value(); }));
    EXPECT_TRUE(waitUntil([] { return !settingsWindow(); })) << "saving closes the settings window";
}

TEST_F(DesktopTest, DamagedSettingsAreLeftAloneAndLeadToFirstUse) {
    for (const std::string& damaged : {std::string("corrupt"), std::string(""),
                                       std::string("version=1\r\nwage=800.00\r\nstart=09:00\r\nend=17:00\r\n"),
                                       std::string("version=1\nwage=800.00\nwage=800.00\nstart=09:00\nend=17:00\n")}) {
        writeBytes(settings, damaged);
        auto program = start({"--launch-report", programPath(Program::wine, folder / "launch.json"),
                              "--test-exit-after", "1500"});
        EXPECT_EQ(program->wait(30s), 0);
        EXPECT_EQ(readBytes(folder / "launch.json"), firstUseReport);
        EXPECT_EQ(readBytes(settings), damaged);
    }
}

TEST_F(DesktopTest, SavedSettingsShowTheAnimatedPetWithTheirSceneAndWage) {
    writeBytes(settings, settingsFile("fishing"));
    auto program = start({"--launch-report", programPath(Program::wine, folder / "launch.json"), "--test-exit-after",
                          "5000"});
    const std::optional<ScreenWindow> pet = waitForPet();
    ASSERT_TRUE(pet);
    ASSERT_TRUE(waitUntil([&] { return showsPond(pet->geometry); }));
    // The pond's glints step every half second: the picture moves while nothing else happens.
    const Image before = screenshot();
    std::this_thread::sleep_for(700ms);
    const Image after = screenshot();
    int changed = 0;
    for (int y = 0; y < 250; ++y) {
        for (int x = 0; x < 260; ++x) changed += screenPixel(before, pet->geometry, x, y) != screenPixel(after, pet->geometry, x, y);
    }
    EXPECT_GT(changed, 20);
    EXPECT_EQ(program->wait(30s), 0);
    EXPECT_EQ(readBytes(folder / "launch.json"), petReport("fishing", "800"));
    EXPECT_EQ(readBytes(settings), settingsFile("fishing")) << "an undisturbed run writes nothing";
}

TEST_F(DesktopTest, PetIsPlacedInsideTheScreensWorkArea) {
    struct Case {
        int savedX, savedY;
        int x, y;
    };
    for (const Case& c : {Case{100, 100, 100, 100}, Case{5000, 100, 1660, 100}, Case{-300, 2000, 0, 830},
                          Case{1660, 830, 1660, 830}}) {
        writeBytes(settings, settingsFile("farm", c.savedX, c.savedY));
        auto program = start({"--test-exit-after", "3000"});
        const std::optional<ScreenWindow> pet = waitForPet();
        ASSERT_TRUE(pet);
        EXPECT_EQ(pet->geometry.x, c.x) << c.savedX;
        EXPECT_EQ(pet->geometry.y, c.y) << c.savedY;
        EXPECT_EQ(program->wait(30s), 0);
    }
}

TEST_F(DesktopTest, SecondLaunchHandsOverWhileAnotherSettingsFileRunsBeside) {
    writeBytes(settings, settingsFile("farm"));
    auto first = start({"--test-exit-after", "30000"});
    const std::optional<ScreenWindow> pet = waitForPet();
    ASSERT_TRUE(pet);

    // Another settings file is another instance; its first-use window takes the focus.
    Running beside(Program::wine, {"--test-configpath", programPath(Program::wine, folder / "other.ini"),
                                   "--test-exit-after", "30000"});
    ASSERT_TRUE(waitUntil([] { return settingsWindow().has_value(); }));
    EXPECT_TRUE(beside.running());

    EXPECT_EQ(run(Program::wine, {"--test-configpath", programPath(Program::wine, settings)}, 30s), 0);
    EXPECT_TRUE(first->running());
    EXPECT_TRUE(beside.running());
    EXPECT_TRUE(becomesFocused(*pet)) << "the running pet comes to the front";
    EXPECT_EQ(windowsTitled("brindlework").size(), 2u) << "the second launch shows nothing";
}

TEST_F(DesktopTest, SecondLaunchShowsAHiddenPetAndRaisesTheSettingsWindowAtFirstUse) {
    writeBytes(settings, settingsFile("farm"));
    auto configured = start({"--test-exit-after", "30000"});
    ASSERT_TRUE(waitForPet());
    std::optional<std::pair<int, int>> icon;
    ASSERT_TRUE(waitUntil([&] { return (icon = trayIcon()).has_value(); }));
    doubleClick(*icon);
    ASSERT_TRUE(waitUntil([] { return !petWindow(); })) << "a double click on the icon hides the pet";
    EXPECT_EQ(run(Program::wine, {"--test-configpath", programPath(Program::wine, settings)}, 30s), 0);
    const std::optional<ScreenWindow> pet = waitForPet();
    ASSERT_TRUE(pet) << "the hidden pet comes back";
    EXPECT_TRUE(becomesFocused(*pet));

    // At first use there is no pet: the settings window comes forward instead.
    const fs::path fresh = folder / "fresh.ini";
    Running firstUse(Program::wine, {"--test-configpath", programPath(Program::wine, fresh), "--test-exit-after", "30000"});
    std::optional<ScreenWindow> window;
    ASSERT_TRUE(waitUntil([&] { return (window = settingsWindow()).has_value(); }));
    onDisplay("xdotool windowfocus --sync " + std::to_string(pet->id));
    EXPECT_EQ(run(Program::wine, {"--test-configpath", programPath(Program::wine, fresh)}, 30s), 0);
    EXPECT_TRUE(becomesFocused(*window));
    EXPECT_TRUE(firstUse.running());
}

TEST_F(DesktopTest, TrayIconTogglesThePetAndItsMenuEndsTheProgram) {
    writeBytes(settings, settingsFile("farm"));
    auto program = start({"--test-exit-after", "30000"});
    ASSERT_TRUE(waitForPet());
    std::optional<std::pair<int, int>> icon;
    ASSERT_TRUE(waitUntil([&] { return (icon = trayIcon()).has_value(); }));
    doubleClick(*icon);
    EXPECT_TRUE(waitUntil([] { return !petWindow(); }));
    doubleClick(*icon);
    EXPECT_TRUE(waitUntil([] { return petWindow().has_value(); }));
    const auto menu = openMenu(icon->first, icon->second);
    ASSERT_TRUE(menu);
    click(menu->x + 30, menu->y + menu->height - 10, 1); // the last item, 退出 brindlework
    EXPECT_EQ(program->wait(15s), 0);
    EXPECT_EQ(readBytes(settings), settingsFile("farm"));
}

TEST_F(DesktopTest, EndOfTheSessionShutsTheProgramDown) {
    writeBytes(settings, settingsFile("farm"));
    auto program = start({"--test-exit-after", "30000"});
    ASSERT_TRUE(waitForPet());
    onDisplay(std::string(BRINDLEWORK_TOOLS) + "/wine-run wineboot --end-session >/dev/null 2>&1");
    EXPECT_EQ(program->wait(15s), 0);
    EXPECT_EQ(readBytes(settings), settingsFile("farm"));
}

TEST_F(DesktopTest, ExitAfterIsClampedAndOnlyHonouredWithATestSettingsFile) {
    writeBytes(settings, settingsFile("farm"));
    EXPECT_EQ(start({"--test-exit-after", "5"})->wait(20s), 0);
    EXPECT_EQ(start({"--test-exit-after", "abc"})->wait(20s), 2);
    auto clampedUp = start({"--test-exit-after", "-1"});
    EXPECT_EQ(clampedUp->wait(3s), -1) << "-1 waits the full minute";
    clampedUp.reset();
    auto noDelay = start();
    EXPECT_EQ(noDelay->wait(3s), -1) << "a test settings file alone runs the program on it";
    noDelay.reset();
    Running ignored(Program::wine, {"--test-exit-after", "500", "--launch-report",
                                    programPath(Program::wine, folder / "launch.json")});
    EXPECT_EQ(ignored.wait(3s), -1) << "without a test settings file the switch is ignored";
}

TEST_F(DesktopTest, MenuChoiceIsSavedBeforeItIsApplied) {
    writeBytes(settings, settingsFile("farm"));
    auto program = start({"--test-exit-after", "30000"});
    const std::optional<ScreenWindow> pet = waitForPet();
    ASSERT_TRUE(pet);
    EXPECT_FALSE(showsPond(pet->geometry));

    {
        const Immutable locked(folder);
        if (!locked.ok()) GTEST_SKIP() << "chattr is not available here";
        chooseFromPetMenu(pet->geometry, 4); // 池塘钓鱼
        ASSERT_TRUE(dismissMessageBox()) << "a failed save is reported";
        EXPECT_EQ(readBytes(settings), settingsFile("farm"));
        std::this_thread::sleep_for(300ms);
        EXPECT_FALSE(showsPond(pet->geometry)) << "a choice that was not saved is not applied";
    }
    chooseFromPetMenu(pet->geometry, 4);
    EXPECT_TRUE(waitUntil([&] { return readBytes(settings) == settingsFile("fishing"); }));
    EXPECT_TRUE(waitUntil([&] { return showsPond(pet->geometry); }));
}

TEST_F(DesktopTest, DragSavesThePositionAndAFailedSaveKeepsTheOldOneForLater) {
    writeBytes(settings, settingsFile("farm"));
    auto program = start({"--test-exit-after", "30000"});
    std::optional<ScreenWindow> pet = waitForPet();
    ASSERT_TRUE(pet);

    drag(pet->geometry, 200, 50);
    EXPECT_TRUE(waitUntil([&] { return readBytes(settings) == settingsFile("farm", 300, 150); }));
    ASSERT_TRUE(waitUntil([&] { return (pet = petWindow()) && pet->geometry.x == 300 && pet->geometry.y == 150; }));

    {
        const Immutable locked(folder);
        if (!locked.ok()) GTEST_SKIP() << "chattr is not available here";
        drag(pet->geometry, 100, 100);
        ASSERT_TRUE(dismissMessageBox());
        EXPECT_EQ(readBytes(settings), settingsFile("farm", 300, 150));
        pet = petWindow();
        ASSERT_TRUE(pet);
        EXPECT_EQ(pet->geometry.x, 400) << "the pet stays where it was dropped";
    }
    // The position in force is still the saved one: the next save writes it again.
    chooseFromPetMenu(pet->geometry, 4);
    EXPECT_TRUE(waitUntil([&] { return readBytes(settings) == settingsFile("fishing", 300, 150); }));
}

// The label drawn by the pet, pixel for pixel where it is opaque, equals the preview's label
// for the same amount: the pet draws salaryAt of the settings in force.
TEST_F(DesktopTest, PetShowsTheAmountOfTheSettingsInForce) {
    const std::time_t now = std::time(nullptr);
    const long beijingSecond = (now + 8 * 3600) % 86400;
    if (beijingSecond < 180) GTEST_SKIP() << "too close to Beijing midnight";
    // A shift that ended before now: the whole wage, 175, is earned.
    writeBytes(settings, settingsFile("farm", 100, 100, "175.00", "00:00", "00:01"));
    ASSERT_EQ(run(Program::wine, {"--preview", programPath(Program::wine, folder / "preview.png")}), 0);
    const auto preview = readPng(folder / "preview.png");
    ASSERT_TRUE(preview);

    auto program = start({"--test-exit-after", "10000"});
    const std::optional<ScreenWindow> pet = waitForPet();
    ASSERT_TRUE(pet);
    std::this_thread::sleep_for(300ms);
    const LabelComparison label = compareLabel(*preview, screenshot(), pet->geometry);
    EXPECT_GT(label.compared, 800);
    EXPECT_EQ(label.different, 0);
}

// Enter saves whichever control has the focus, so Save keeps the default border wherever Tab
// takes the focus, and 取消 never wears it.
TEST_F(DesktopTest, SaveKeepsTheDefaultBorderAsTabMovesTheFocus) {
    auto program = start({"--test-exit-after", "30000"});
    std::optional<ScreenWindow> window;
    ASSERT_TRUE(waitUntil([&] { return (window = settingsWindow()).has_value(); }));
    giveKeyboardFocus(*window);
    const char* stops[] = {"start field", "end field", "取消", "保存", "wage field"};
    for (const char* focused : stops) {
        onDisplay("xdotool key Tab");
        EXPECT_EQ(probe("buttons"), "save=default cancel=plain") << "focus on " << focused;
    }
    onDisplay("xdotool key shift+Tab shift+Tab");
    EXPECT_EQ(probe("buttons"), "save=default cancel=plain") << "focus back on 取消";
}

// A taskbar that restarts has lost every icon and broadcasts "TaskbarCreated"; the program puts
// its icon back. Wine shows the icons in a window of its own, gone while it holds none.
TEST_F(DesktopTest, TrayIconComesBackWhenTheTaskbarRestarts) {
    writeBytes(settings, settingsFile("farm"));
    auto program = start({"--test-exit-after", "30000"});
    ASSERT_TRUE(waitForPet());
    ASSERT_TRUE(waitUntil([] { return trayIcon().has_value(); }));
    probe("remove-tray-icon '" + programPath(Program::wine, settings) + "'");
    ASSERT_TRUE(waitUntil([] { return !trayIcon(); })) << "the probe took the icon away";
    probe("taskbar-created");
    EXPECT_TRUE(waitUntil([] { return trayIcon().has_value(); }));
}

// A window moved to a monitor of another DPI is told so with WM_DPICHANGED and a suggested
// rectangle; the pet redraws at the new scale and the settings window lays its controls out anew.
TEST_F(DesktopTest, PetAndSettingsWindowReLayWhenTheirDpiChanges) {
    writeBytes(settings, settingsFile("farm"));
    {
        auto program = start({"--test-exit-after", "30000"});
        ASSERT_TRUE(waitForPet());
        probe("dpi-changed '" + programPath(Program::wine, settings) + "' pet 144");
        std::optional<ScreenWindow> pet;
        ASSERT_TRUE(waitUntil([&] { return (pet = windowSized(390, 375)).has_value(); }));
        // The field's soil, drawn at one and a half times its size.
        EXPECT_TRUE(waitUntil([&] { return rgb(screenPixel(screenshot(), pet->geometry, 225, 333)) == 0x67402B; }));
    }
    fs::remove(settings);
    auto program = start({"--test-exit-after", "30000"});
    std::optional<ScreenWindow> window;
    ASSERT_TRUE(waitUntil([&] { return (window = settingsWindow()).has_value(); }));
    probe("dpi-changed '" + programPath(Program::wine, settings) + "' settings 144");
    ASSERT_TRUE(waitUntil([&] { return (window = settingsWindow()) && window->geometry.width > 700; }));
    std::this_thread::sleep_for(300ms);
    expectSettingsFieldsLaidOutAt(144, window->geometry);
}

class DesktopDpi : public DesktopTest, public testing::WithParamInterface<int> {
protected:
    void TearDown() override { setWineDpi(96); }
};

TEST_P(DesktopDpi, PetAndSettingsWindowFollowTheDesktopScale) {
    const int dpi = GetParam();
    setWineDpi(dpi);
    const auto scaled = [&](int logical) { return (logical * dpi + 48) / 96; };

    writeBytes(settings, settingsFile("farm"));
    {
        auto program = start({"--test-exit-after", "3000"});
        EXPECT_TRUE(waitUntil([&] { return windowSized(scaled(260), scaled(250)).has_value(); }));
        EXPECT_EQ(program->wait(30s), 0);
    }
    fs::remove(settings);
    auto program = start({"--test-exit-after", "10000"});
    std::optional<ScreenWindow> window;
    ASSERT_TRUE(waitUntil([&] { return (window = settingsWindow()).has_value(); }));
    std::this_thread::sleep_for(500ms);
    expectSettingsFieldsLaidOutAt(dpi, window->geometry);
}

INSTANTIATE_TEST_SUITE_P(, DesktopDpi, testing::Values(96, 144));

} // namespace
} // namespace e2e
