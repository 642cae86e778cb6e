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

std::optional<ScreenWindow> petWindow() { return windowSized(260, 250); }

// The pet window once it is on the screen, or nothing after the usual wait.
std::optional<ScreenWindow> waitForPet() {
    std::optional<ScreenWindow> pet;
    waitUntil([&] { return (pet = petWindow()).has_value(); });
    return pet;
}

// The window comes to hold the keyboard focus.
bool becomesFocused(const ScreenWindow& window) {
    return waitUntil([&] { return onDisplay("xdotool getwindowfocus") == std::to_string(window.id) + "\n"; });
}

// Any visible brindlework window that is not the pet: the settings window.
std::optional<ScreenWindow> settingsWindow() {
    for (const auto& window : windowsTitled("brindlework")) {
        if (window.geometry.width > 400 && window.geometry.height > 300) return window;
    }
    return std::nullopt;
}

// Without a window manager, keys go to the window under the pointer: the pointer goes to the
// window's title bar first.
void giveKeyboardFocus(const ScreenWindow& window) {
    const Geometry& at = window.geometry;
    onDisplay("xdotool mousemove " + std::to_string(at.x + at.width / 2) + " " + std::to_string(at.y + 12) +
              " sleep 0.2 && xdotool windowfocus --sync " + std::to_string(window.id));
}

std::uint32_t screenPixel(const Image& screen, const Geometry& at, int x, int y) {
    return screen.at(at.x + x, at.y + y);
}

// Deep water of the pond, where the farm scene draws nothing.
bool showsPond(const Geometry& pet) { return rgb(screenPixel(screenshot(), pet, 220, 216)) == 0x326E80; }

// "mousemove --sync" would wait forever when the pointer is already there.
void click(int x, int y, int button) {
    onDisplay("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.2 click " +
              std::to_string(button));
}

// The program menu, opened at `x`, `y`: an untitled window with its corner at the pointer.
std::optional<Geometry> menuAt(int x, int y) {
    const std::string corner = "+" + std::to_string(x) + "+" + std::to_string(y) + " ";
    const std::string tree = onDisplay("xwininfo -root -tree");
    for (std::size_t at = tree.find(corner); at != std::string::npos; at = tree.find(corner, at + 1)) {
        const std::size_t line = tree.rfind('\n', at);
        if (tree.find("(has no name)", line) > at) continue;
        const std::size_t size = tree.rfind(' ', at) + 1;
        const int width = std::stoi(tree.substr(size));
        const int height = std::stoi(tree.substr(tree.find('x', size) + 1));
        return Geometry{x, y, width, height};
    }
    return std::nullopt;
}

std::optional<Geometry> openMenu(int x, int y) {
    click(x, y, 3);
    std::optional<Geometry> menu;
    waitUntil([&] { return (menu = menuAt(x, y)).has_value(); });
    return menu;
}

// Opens the program menu on the pet and picks the item `downs` steps from the top.
void chooseFromPetMenu(const Geometry& pet, int downs) {
    // On the soil: transparent pixels let clicks through.
    ASSERT_TRUE(openMenu(pet.x + 130, pet.y + 220)) << "the menu did not open";
    std::string keys;
    for (int i = 0; i < downs; ++i) keys += " Down";
    onDisplay("xdotool key --delay 60" + keys + " Return");
}

// Wine shows notification-area icons in a small window of its own; ours is the first there.
std::optional<std::pair<int, int>> trayIcon() {
    const auto trays = windowsTitled("Wine System Tray");
    if (trays.empty()) return std::nullopt;
    const Geometry& tray = trays.front().geometry;
    return std::pair{tray.x + 13, tray.y + tray.height - 13};
}

void doubleClick(std::pair<int, int> at) {
    onDisplay("xdotool mousemove " + std::to_string(at.first) + " " + std::to_string(at.second) +
              " sleep 0.2 click --repeat 2 --delay 80 1");
}

void drag(const Geometry& pet, int dx, int dy) {
    const int x = pet.x + 130; // on the soil: transparent pixels let clicks through
    const int y = pet.y + 220;
    onDisplay("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
              " sleep 0.2 mousedown 1 sleep 0.2 mousemove --sync " + std::to_string(x + dx / 2) + " " +
              std::to_string(y + dy / 2) + " sleep 0.1 mousemove --sync " + std::to_string(x + dx) + " " +
              std::to_string(y + dy) + " sleep 0.2 mouseup 1");
}

// The error message box of the program, dismissed once it is there.
bool dismissMessageBox() {
    std::optional<ScreenWindow> box;
    if (!waitUntil([&] {
            for (const auto& w : windowsTitled("brindlework")) {
                if (w.geometry.width != 260 && w.geometry.width < 480) box = w;
            }
            return box.has_value();
        }))
        return false;
    onDisplay("xdotool windowfocus --sync " + std::to_string(box->id) + " key Return");
    return waitUntil([&] { return windowsTitled("brindlework").size() == 1; });
}

// A folder nobody can write in, not even root: every save into it fails.
class Immutable {
public:
    explicit Immutable(fs::path folder) : folder_(std::move(folder)) {
        ok_ = std::system(("chattr +i '" + folder_.string() + "' 2>/dev/null").c_str()) == 0;
    }
    ~Immutable() { std::system(("chattr -i '" + folder_.string() + "' 2>/dev/null").c_str()); }
    bool ok() const { return ok_; }

private:
    fs::path folder_;
    bool ok_ = false;
};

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
    const Image screen = screenshot();
    int compared = 0;
    int different = 0;
    for (int y = 0; y < 45; ++y) {
        for (int x = 0; x < 260; ++x) {
            const std::uint32_t expected = preview->at(x, y);
            if (alpha(expected) != 255) continue;
            ++compared;
            different += rgb(screenPixel(screen, pet->geometry, x, y)) != rgb(expected);
        }
    }
    EXPECT_GT(compared, 800);
    EXPECT_EQ(different, 0);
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
