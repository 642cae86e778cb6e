// The desktop program as its user sees it: what comes up at start, one instance per settings
// file, menu choices and drags saved before they are applied, placement, DPI, and the amount.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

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
    // Appended piece by piece: GCC 12 at -O3 warns wrongly (-Wrestrict) about "+" + std::to_string(x).
    std::string corner = "+";
    corner += std::to_string(x) + "+" + std::to_string(y) + " ";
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

// A folder in which every save fails, for as long as the object lives. A plain user cannot write
// in a folder without write permission; root ignores permissions, so for root it is made
// immutable, which only root may do.
class Unwritable {
public:
    explicit Unwritable(fs::path folder) : folder_(std::move(folder)) {
        if (geteuid() == 0) {
            const std::string said = shellOutput("chattr +i '" + folder_.string() + "' 2>&1 && echo done");
            if (said != "done\n") failure_ = "chattr +i on the scratch folder failed: " + said;
        } else {
            std::error_code error;
            before_ = fs::status(folder_, error).permissions();
            fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove, error);
            if (error) failure_ = "cannot take the write permission from the scratch folder: " + error.message();
        }
    }
    ~Unwritable() {
        if (!failure_.empty()) return;
        if (geteuid() == 0) {
            shellOutput("chattr -i '" + folder_.string() + "' 2>&1");
        } else {
            std::error_code error;
            fs::permissions(folder_, before_, fs::perm_options::replace, error);
        }
    }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    // Empty when the folder is unwritable; otherwise why not.
    const std::string& failure() const { return failure_; }

private:
    fs::path folder_;
    fs::perms before_ = fs::perms::unknown;
    std::string failure_;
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
    EXPECT_TRUE(waitUntil([&] { return readBytes(settings) == settingsFile("farm"); }));
    EXPECT_TRUE(waitUntil([] { return petWindow().has_value(); }));
    EXPECT_TRUE(waitUntil([] { return !settingsWindow(); })) << "saving closes the settings window";
}

TEST_F(DesktopTest, DamagedSettingsAreLeftAloneAndLeadToFirstUse) {
    const std::vector<std::string> damaged = {"corrupt", "", "version=1\r\nwage=800.00\r\nstart=09:00\r\nend=17:00\r\n",
                                              "version=1\nwage=800.00\nwage=800.00\nstart=09:00\nend=17:00\n"};
    // One instance per settings file: the four run side by side.
    std::vector<std::unique_ptr<Running>> programs;
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const fs::path file = folder / ("damaged-" + std::to_string(i) + ".ini");
        writeBytes(file, damaged[i]);
        programs.push_back(startOn(file, {"--launch-report", programPath(Program::wine, file.string() + ".launch.json"),
                                          "--test-exit-after", "1500"}));
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        const fs::path file = folder / ("damaged-" + std::to_string(i) + ".ini");
        EXPECT_EQ(programs[i]->wait(30s), 0);
        EXPECT_EQ(readBytes(file.string() + ".launch.json"), firstUseReport);
        EXPECT_EQ(readBytes(file), damaged[i]);
    }
}

TEST_F(DesktopTest, SavedSettingsShowTheAnimatedPetWithTheirSceneAndWage) {
    writeBytes(settings, settingsFile("fishing"));
    auto program = start({"--launch-report", programPath(Program::wine, folder / "launch.json"), "--test-exit-after",
                          "30000"});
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
    program.reset(); // decided: ended here, not after a delay (ExitAfterIs... checks the clean end)
    EXPECT_EQ(readBytes(folder / "launch.json"), petReport("fishing", "800"));
    EXPECT_EQ(readBytes(settings), settingsFile("fishing")) << "an undisturbed run writes nothing";
}

TEST_F(DesktopTest, PetIsPlacedInsideTheScreensWorkArea) {
    struct Case {
        int savedX, savedY;
        int x, y;
    };
    const std::vector<Case> cases = {Case{100, 100, 100, 100}, Case{5000, 100, 1660, 100}, Case{-300, 2000, 0, 830},
                                     Case{1660, 830, 1660, 830}};
    // Each case is another settings file, so another instance: they start side by side, and
    // each pet is told from the others by the process that owns it.
    std::vector<std::unique_ptr<Running>> programs;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const fs::path file = folder / ("placed-" + std::to_string(i) + ".ini");
        writeBytes(file, settingsFile("farm", cases[i].savedX, cases[i].savedY));
        programs.push_back(startOn(file, {"--test-exit-after", "30000"}));
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::optional<ScreenWindow> pet;
        ASSERT_TRUE(waitUntil([&] {
            for (const auto& window : windowsTitled("brindlework")) {
                if (window.pid == programs[i]->pid() && window.geometry.width == 260) pet = window;
            }
            return pet.has_value();
        })) << cases[i].savedX << "," << cases[i].savedY;
        EXPECT_EQ(pet->geometry.x, cases[i].x) << cases[i].savedX;
        EXPECT_EQ(pet->geometry.y, cases[i].y) << cases[i].savedY;
    }
    // Decided: the programs end here, not after a delay (ExitAfterIs... checks the clean end).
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

// The end of the delay is a clean end: exit code 0 and nothing written, here with the pet shown
// (FirstStart... checks it at first use); the other desktop tests end the program themselves.
TEST_F(DesktopTest, ExitAfterIsClampedAndOnlyHonouredWithATestSettingsFile) {
    // Five programs side by side, each on its own settings file but the last, which runs on the
    // user's own: two end by themselves, three must not.
    const auto file = [&](const std::string& name) { return folder / (name + ".ini"); };
    const auto report = [&](const std::string& name) { return programPath(Program::wine, folder / (name + ".json")); };
    for (const std::string name : {"clamped-down", "not-a-number", "clamped-up", "no-delay"}) {
        writeBytes(file(name), settingsFile("farm"));
    }
    auto clampedDown = startOn(file("clamped-down"), {"--test-exit-after", "5"});
    auto notANumber = startOn(file("not-a-number"), {"--test-exit-after", "abc"});
    auto clampedUp = startOn(file("clamped-up"), {"--test-exit-after", "-1", "--launch-report", report("clamped-up")});
    auto noDelay = startOn(file("no-delay"), {"--launch-report", report("no-delay")});
    Running ignored(Program::wine, {"--test-exit-after", "500", "--launch-report", report("ignored")});

    EXPECT_EQ(clampedDown->wait(30s), 0);
    EXPECT_EQ(readBytes(file("clamped-down")), settingsFile("farm"));
    EXPECT_EQ(notANumber->wait(30s), 2);
    // The launch report comes 100 ms after start-up; the clamped delay and the ignored one would
    // have ended the programs 100 and 500 ms after it.
    ASSERT_TRUE(waitUntil([&] {
        return fs::exists(folder / "clamped-up.json") && fs::exists(folder / "no-delay.json") &&
               fs::exists(folder / "ignored.json");
    }, 30s));
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(clampedUp->running()) << "-1 waits the full minute";
    EXPECT_TRUE(noDelay->running()) << "a test settings file alone runs the program on it";
    EXPECT_TRUE(ignored.running()) << "without a test settings file the switch is ignored";
}

TEST_F(DesktopTest, MenuChoiceIsSavedBeforeItIsApplied) {
    writeBytes(settings, settingsFile("farm"));
    auto program = start({"--test-exit-after", "30000"});
    const std::optional<ScreenWindow> pet = waitForPet();
    ASSERT_TRUE(pet);
    EXPECT_FALSE(showsPond(pet->geometry));

    {
        const Unwritable locked(folder);
        if (!locked.failure().empty()) GTEST_SKIP() << locked.failure();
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
        const Unwritable locked(folder);
        if (!locked.failure().empty()) GTEST_SKIP() << locked.failure();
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
    // A throwaway test settings file, which the preview deletes, keeps it out of the temporary folder.
    ASSERT_EQ(run(Program::wine, {"--preview", programPath(Program::wine, folder / "preview.png"), "--test-configpath",
                                  programPath(Program::wine, folder / "preview.ini")}),
              0);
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
    const std::string buttons = "buttons '" + programPath(Program::wine, settings) + "'";
    const char* stops[] = {"start field", "end field", "取消", "保存", "wage field"};
    for (const char* focused : stops) {
        onDisplay("xdotool key Tab");
        EXPECT_EQ(probe(buttons), "save=default cancel=plain") << "focus on " << focused;
    }
    onDisplay("xdotool key shift+Tab shift+Tab");
    EXPECT_EQ(probe(buttons), "save=default cancel=plain") << "focus back on 取消";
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
        auto program = start({"--test-exit-after", "30000"});
        EXPECT_TRUE(waitUntil([&] { return windowSized(scaled(260), scaled(250)).has_value(); }));
    }
    fs::remove(settings);
    auto program = start({"--test-exit-after", "10000"});
    std::optional<ScreenWindow> window;
    ASSERT_TRUE(waitUntil([&] { return (window = settingsWindow()).has_value(); }));
    std::this_thread::sleep_for(500ms);
    expectSettingsFieldsLaidOutAt(dpi, window->geometry);
}

INSTANTIATE_TEST_SUITE_P(, DesktopDpi, testing::Values(96, 144),
                         [](const auto& info) { return "dpi" + std::to_string(info.param); });

} // namespace
} // namespace e2e
