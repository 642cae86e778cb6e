// The desktop program as its user sees it: what comes up at start, one instance per settings
// file, menu choices and drags saved before they are applied, placement, DPI, and the amount; and
// the switches of its tests, refused or honoured before anything is read.
#include <sys/inotify.h>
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

TEST_F(DesktopTest, FirstStartShowsTheSettingsWindowAndNoPet) {
    auto program =
        start({"--launch-report", programPath(Program::wine, folder / "launch.json"), "--test-exit-after", "1500"});
    EXPECT_EQ(program->wait(30s), 0);
    EXPECT_EQ(readBytes(folder / "launch.json"), firstUseReport);
    EXPECT_FALSE(fs::exists(settings)) << "nothing is written before the user saves";
}

TEST_F(DesktopTest, SettingsTypedAtFirstUseAreSavedAndBringThePet) {
    auto program = start({"--test-exit-after", "30000"});
    auto window = waitFor(settingsWindow);
    ASSERT_TRUE(window);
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
    EXPECT_TRUE(
        waitUntil([&] { return readBytes(settings) == settingsFile("farm") + "workdays=12345\nholidays=cn\n"; }));
    EXPECT_TRUE(waitForPet());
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
        programs.push_back(startOn(file,
                                   {"--launch-report", programPath(Program::wine, file.string() + ".launch.json"),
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

// The desktop tests see a Chinese system; new ones start the program on an English one. Both run,
// and the launch is the same, at first use and configured.
TEST_F(DesktopTest, TheProgramStartsAlikeOnAChineseAndAnEnglishSystem) {
    struct Case {
        const char* name;
        const char* locale;
        const char* uiLanguage; // GetUserDefaultUILanguage: zh-CN, or en-US
    };
    const Case cases[] = {
        {"Chinese", "zh_CN.UTF-8", "0804"},
        {"English", "en_US.UTF-8", "0409"},
        {"C, which Wine takes for English", "C.UTF-8", "0409"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(probe("ui-language", inLocale(c.locale)), c.uiLanguage);
        const fs::path firstUse = folder / (std::string(c.locale) + "-first-use.ini");
        const fs::path configured = folder / (std::string(c.locale) + "-configured.ini");
        writeBytes(configured, settingsFile("fishing"));
        auto first = startOn(firstUse, {"--launch-report", programPath(Program::wine, firstUse.string() + ".json"),
                                        "--test-exit-after", "1500"},
                             inLocale(c.locale));
        auto pet = startOn(configured, {"--launch-report", programPath(Program::wine, configured.string() + ".json"),
                                        "--test-exit-after", "1500"},
                           inLocale(c.locale));
        EXPECT_EQ(first->wait(30s), 0);
        EXPECT_EQ(pet->wait(30s), 0);
        EXPECT_EQ(readBytes(firstUse.string() + ".json"), firstUseReport);
        EXPECT_EQ(readBytes(configured.string() + ".json"), petReport("fishing", "800"));
        EXPECT_FALSE(fs::exists(firstUse));
        EXPECT_EQ(readBytes(configured), settingsFile("fishing"));
    }
}

TEST_F(DesktopTest, SavedSettingsShowTheAnimatedPetWithTheirSceneAndWage) {
    writeBytes(settings, settingsFile("fishing"));
    auto program =
        start({"--launch-report", programPath(Program::wine, folder / "launch.json"), "--test-exit-after", "30000"});
    const std::optional<ScreenWindow> pet = waitForPet();
    ASSERT_TRUE(pet);
    ASSERT_TRUE(waitUntil([&] { return showsPond(pet->geometry); }));
    // The pond's glints step every half second: the picture moves while nothing else happens.
    const Image before = screenshot();
    std::this_thread::sleep_for(700ms);
    const Image after = screenshot();
    int changed = 0;
    for (int y = 0; y < 250; ++y) {
        for (int x = 0; x < 260; ++x)
            changed += screenPixel(before, pet->geometry, x, y) != screenPixel(after, pet->geometry, x, y);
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
        const auto pet = waitFor([&] { return petWindowOf(programs[i]->pid()); });
        ASSERT_TRUE(pet) << cases[i].savedX << "," << cases[i].savedY;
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
    Running beside(
        Program::wine,
        {"--test-configpath", programPath(Program::wine, folder / "other.ini"), "--test-exit-after", "30000"});
    const auto form = waitFor(settingsWindow);
    ASSERT_TRUE(form);
    // Under load its focus request can come well after the window is on the screen; were it to come
    // after the hand-over, it would take the focus from the pet (see docs/wine.md, A focus request
    // that comes late or is ignored).
    ASSERT_TRUE(becomesFocused(*form)) << "the other instance's first-use window has the focus";
    EXPECT_TRUE(beside.running());

    EXPECT_EQ(run(Program::wine, {"--test-configpath", programPath(Program::wine, settings)}, 30s), 0);
    EXPECT_TRUE(first->running());
    EXPECT_TRUE(beside.running());
    EXPECT_TRUE(becomesFocused(*pet)) << "the running pet comes to the front";
    EXPECT_EQ(windowsTitled("brindlework").size(), 2u) << "the second launch shows nothing";
}

TEST_F(DesktopTest, SecondLaunchShowsAHiddenPetAndRaisesTheSettingsWindowAtFirstUse) {
    const auto [configured, icon] = startWithTrayIcon();
    ASSERT_TRUE(icon);
    doubleClick(*icon);
    ASSERT_TRUE(waitUntil([] { return !petWindow(); })) << "a double click on the icon hides the pet";
    EXPECT_EQ(run(Program::wine, {"--test-configpath", programPath(Program::wine, settings)}, 30s), 0);
    const std::optional<ScreenWindow> pet = waitForPet();
    ASSERT_TRUE(pet) << "the hidden pet comes back";
    EXPECT_TRUE(becomesFocused(*pet));

    // At first use there is no pet: the settings window comes forward instead.
    const fs::path fresh = folder / "fresh.ini";
    Running firstUse(Program::wine,
                     {"--test-configpath", programPath(Program::wine, fresh), "--test-exit-after", "30000"});
    auto window = waitFor(settingsWindow);
    ASSERT_TRUE(window);
    // Its own focus request comes first, or it could come after the pet is given the focus and make
    // the hand-over's look done.
    ASSERT_TRUE(becomesFocused(*window)) << "the first-use window takes the focus";
    giveKeyboardFocus(*pet);
    ASSERT_TRUE(becomesFocused(*pet)) << "the pet has the focus before the second launch";
    EXPECT_EQ(run(Program::wine, {"--test-configpath", programPath(Program::wine, fresh)}, 30s), 0);
    EXPECT_TRUE(becomesFocused(*window));
    EXPECT_TRUE(firstUse.running());
}

TEST_F(DesktopTest, TrayIconTogglesThePetAndItsMenuEndsTheProgram) {
    const auto [program, icon] = startWithTrayIcon();
    ASSERT_TRUE(icon);
    doubleClick(*icon);
    EXPECT_TRUE(waitUntil([] { return !petWindow(); }));
    doubleClick(*icon);
    EXPECT_TRUE(waitForPet());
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
    ASSERT_TRUE(waitUntil(
        [&] {
            return fs::exists(folder / "clamped-up.json") && fs::exists(folder / "no-delay.json") &&
                fs::exists(folder / "ignored.json");
        },
        30s));
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(clampedUp->running()) << "-1 waits the full minute";
    EXPECT_TRUE(noDelay->running()) << "a test settings file alone runs the program on it";
    EXPECT_TRUE(ignored.running()) << "without a test settings file the switch is ignored";
}

// Every opening of an entry named `name` in `folder` while it lives: a read begins with one.
class OpenWatch {
public:
    OpenWatch(const fs::path& folder, std::string name)
        : name_(std::move(name)), descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (descriptor_ >= 0 && inotify_add_watch(descriptor_, folder.c_str(), IN_OPEN) < 0) {
            close(descriptor_);
            descriptor_ = -1;
        }
    }
    ~OpenWatch() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    bool watching() const { return descriptor_ >= 0; }
    int openings() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = read(descriptor_, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && name_ == event->name) ++count_;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count_;
    }

private:
    std::string name_;
    int descriptor_ = -1;
    int count_ = 0;
};

// A FIFO stands for the settings file: a program that went on to read it would open it first.
class TestClockRefused : public DesktopTest {
protected:
    void TearDown() override {
        if (!userFile.empty()) fs::remove(userFile);
    }
    fs::path userFile;
};

TEST_F(TestClockRefused, WithoutATestSettingsFileOrAnInstantBeforeAnythingIsRead) {
    // Without a test settings file the program would run on the user's own.
    const fs::path userFolder = userSettingsFolder(Program::wine);
    fs::create_directories(userFolder);
    userFile = userFolder / "settings.ini";
    ASSERT_EQ(mkfifo(userFile.c_str(), 0644), 0);
    const fs::path fifo = folder / "fifo.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    writeBytes(settings, settingsFile("farm"));

    struct Case {
        const char* what;
        std::vector<std::string> args;
        fs::path read; // the settings file it would read
    };
    const std::string onFile = programPath(Program::wine, settings);
    const std::string onFifo = programPath(Program::wine, fifo);
    const Case cases[] = {
        {"without a test settings file", {"--test-clock", "2028-03-01 10:00"}, userFile},
        {"not a real date", {"--test-configpath", onFile, "--test-clock", "2028-02-30 10:00"}, settings},
        {"no time of day", {"--test-configpath", onFile, "--test-clock", "2028-03-01"}, settings},
        {"an hour beyond the day", {"--test-configpath", onFile, "--test-clock", "2028-03-01 24:00"}, settings},
        {"no value", {"--test-configpath", onFile, "--test-clock"}, settings},
        {"on a FIFO, no time of day", {"--test-configpath", onFifo, "--test-clock", "2028-03-01"}, fifo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWatch watch(c.read.parent_path(), c.read.filename().string());
        ASSERT_TRUE(watch.watching());
        Running refused(Program::wine, c.args);
        EXPECT_EQ(refused.wait(30s), 2);
        EXPECT_EQ(watch.openings(), 0);
    }
    EXPECT_EQ(readBytes(settings), settingsFile("farm"));
    EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);
    EXPECT_EQ(fs::symlink_status(userFile).type(), fs::file_type::fifo);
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
    ASSERT_EQ(run(Program::wine,
                  {"--preview", programPath(Program::wine, folder / "preview.png"), "--test-configpath",
                   programPath(Program::wine, folder / "preview.ini")}),
              0);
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
    auto window = waitFor(settingsWindow);
    ASSERT_TRUE(window);
    giveKeyboardFocus(*window);
    const std::string buttons = "buttons settings";
    const char* stops[] = {"start field", "end field", "取消", "保存", "wage field"};
    for (const char* focused : stops) {
        onDisplay("xdotool key Tab");
        EXPECT_EQ(probe(buttons), "save=default cancel=plain") << "focus on " << focused;
    }
    onDisplay("xdotool key shift+Tab shift+Tab");
    EXPECT_EQ(probe(buttons), "save=default cancel=plain") << "focus back on 取消";
}

// A taskbar that restarts has lost every icon and broadcasts "TaskbarCreated"; the program puts
// its icon back. Wine shows the icons in a window of its own, gone while it holds none (see
// docs/wine.md, Tray icons in a window of Wine's own).
TEST_F(DesktopTest, TrayIconComesBackWhenTheTaskbarRestarts) {
    const auto [program, icon] = startWithTrayIcon();
    ASSERT_TRUE(icon);
    probe("remove-tray-icon '" + programPath(Program::wine, settings) + "'");
    ASSERT_TRUE(waitUntil([] { return !trayIcon(); })) << "the probe took the icon away";
    probe("taskbar-created");
    EXPECT_TRUE(waitFor(trayIcon));
}

// A window moved to a monitor of another DPI is told so with WM_DPICHANGED and a suggested
// rectangle; the pet redraws at the new scale and the settings window lays its controls out anew.
TEST_F(DesktopTest, PetAndSettingsWindowReLayWhenTheirDpiChanges) {
    writeBytes(settings, settingsFile("farm"));
    {
        auto program = start({"--test-exit-after", "30000"});
        ASSERT_TRUE(waitForPet());
        probe("dpi-changed '" + programPath(Program::wine, settings) + "' pet 144");
        const auto pet = waitFor([] { return windowSized(390, 375); });
        ASSERT_TRUE(pet);
        // The field's soil, drawn at one and a half times its size.
        EXPECT_TRUE(waitUntil([&] { return rgb(screenPixel(screenshot(), pet->geometry, 225, 333)) == 0x67402B; }));
    }
    fs::remove(settings);
    auto program = start({"--test-exit-after", "30000"});
    auto window = waitFor(settingsWindow);
    ASSERT_TRUE(window);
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
        EXPECT_TRUE(waitFor([&] { return windowSized(scaled(260), scaled(250)); }));
    }
    fs::remove(settings);
    auto program = start({"--test-exit-after", "10000"});
    auto window = waitFor(settingsWindow);
    ASSERT_TRUE(window);
    std::this_thread::sleep_for(500ms);
    expectSettingsFieldsLaidOutAt(dpi, window->geometry);
}

INSTANTIATE_TEST_SUITE_P(, DesktopDpi, testing::Values(96, 144),
                         [](const auto& info) { return "dpi" + std::to_string(info.param); });

} // namespace
} // namespace e2e
