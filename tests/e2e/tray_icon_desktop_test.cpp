// The amount in the notification-area icon and the reminders, as their user meets them: the menu's
// switch, the icon the program gives the system (read inside the program by the probe, as the tip
// is) pixel for pixel the preview's of the same instant, new only when its figure, its theme or its
// size changes, given again when the taskbar comes back; the word at the end of the shift and on
// payday. The program runs on a test clock.
#include <sstream>
#include <thread>

#include "desktop.h"

namespace e2e {
namespace {

// 800 yuan for 09:00-17:00, Monday to Friday; 2026-10-12 is a Monday.
const std::string officeWeek = settingsFile("farm") + "workdays=12345\n";
const std::string inTheIcon = officeWeek + "trayamount=1\n";
const std::string mondayEvening = "2026-10-12 20:00"; // the day's 800.00 stays
const std::string overflowNotice =
    "若图标在任务栏隐藏区域，可在“设置 → 个性化 → 任务栏 → 其他系统托盘图标”中让它一直显示。";
const std::string personalizeKey = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// What the program gave its tray icon since the probe first asked, and the last picture.
struct GivenIcons {
    int icons = 0; // calls that gave a picture
    int tips = 0;  // calls that gave a tip
    std::string message;
    std::string window;
    int id = 0;
    Image picture;
};

std::string describe(const GivenIcons& given) {
    std::ostringstream text;
    text << given.icons << " pictures and " << given.tips << " tips, the last " << given.message << " for "
         << given.window << " id " << given.id << ", " << given.picture.width << " pixels";
    return text.str();
}

// The pictures' pixels differ, or their sizes: a line that says where.
std::string difference(const Image& given, const Image& preview) {
    if (given.width != preview.width || given.height != preview.height)
        return std::to_string(given.width) + " pixels against the preview's " + std::to_string(preview.width);
    for (int y = 0; y < given.height; ++y) {
        for (int x = 0; x < given.width; ++x) {
            if (given.at(x, y) == preview.at(x, y)) continue;
            std::ostringstream text;
            text << std::hex << "at " << std::dec << x << "," << y << std::hex << ": " << given.at(x, y)
                 << " against the preview's " << preview.at(x, y);
            return text.str();
        }
    }
    return "";
}

class TrayIconDesktop : public PetDesktopTest {
protected:
    std::optional<ScreenWindow> startAt(const std::string& file, const std::string& instant) {
        started = std::chrono::steady_clock::now();
        return startWithPet(file, {"--test-clock", instant});
    }

    GivenIcons given() {
        std::istringstream lines(probe("tray-icon '" + programPath(Program::wine, settings) + "'"));
        GivenIcons seen;
        std::string word;
        int size = 0;
        lines >> word >> seen.icons >> word >> seen.tips >> seen.message >> seen.window >> word >> seen.id >> word >>
            size;
        seen.picture = Image{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size * size))};
        for (std::uint32_t& pixel : seen.picture.pixels) lines >> std::hex >> pixel;
        return seen;
    }

    // Waits until the program has given more than `icons` pictures; the last.
    GivenIcons givenAfter(int icons) {
        GivenIcons seen;
        waitUntil([&] { return (seen = given()).icons > icons; });
        return seen;
    }

    // The icon as brindlework.exe's preview draws the week of the settings file (the program's,
    // unless another is named) at `at`.
    Image preview(const std::string& at, const std::vector<std::string>& extra = {}, const fs::path& file = {}) {
        const fs::path picture = folder / "preview.png";
        fs::remove(picture);
        std::vector<std::string> args = {"--tray-preview", programPath(Program::wine, picture),
                                         "--settings",     programPath(Program::wine, file.empty() ? settings : file),
                                         "--at",           at};
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(run(Program::wine, args), 0) << at;
        return readPng(picture).value_or(Image{});
    }

    // The program's Beijing time now, as "--at" takes it, for a clock started at `instant`
    // ("YYYY-MM-DD HH:MM", the day's hours to come within it): a little later than the program's,
    // which started after the test started it.
    std::string programNow(const std::string& instant) const {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
        const long total = std::stol(instant.substr(11, 2)) * 3600 + std::stol(instant.substr(14, 2)) * 60 + seconds;
        char text[32];
        std::snprintf(text, sizeof text, "%s %02ld:%02ld:%02ld", instant.substr(0, 10).c_str(), total / 3600,
                      total / 60 % 60, total % 60);
        return text;
    }

    std::chrono::steady_clock::time_point started;
};

// The notifications as they came while they were watched for `during`: a text each time it came
// on the screen, again when it came back after it had gone.
std::vector<std::string> noticesDuring(std::chrono::milliseconds during) {
    std::vector<std::string> came;
    std::vector<std::string> showing;
    const auto end = std::chrono::steady_clock::now() + during;
    while (std::chrono::steady_clock::now() < end) {
        const std::vector<std::string> now = balloons();
        for (const std::string& text : now) {
            if (std::find(showing.begin(), showing.end(), text) == showing.end()) came.push_back(text);
        }
        showing = now;
        std::this_thread::sleep_for(50ms);
    }
    return came;
}

// 图标显示金额 writes trayamount=1, gives the system the day's figure exactly as the preview draws
// it and says once where the icon may be hidden; unchecked, the key goes, the icon is the
// program's own again and nothing is said; checked again, it is said again.
TEST_F(TrayIconDesktop, TheMenusSwitchShowsTheFigureAndTellsOfTheOverflowOncePerSwitchOn) {
    const auto pet = startAt(officeWeek, mondayEvening);
    ASSERT_TRUE(pet);
    ASSERT_EQ(given().icons, 0) << "nothing given since the probe first asked";
    const std::vector<std::pair<std::string, std::vector<std::string>>> switches = {
        {inTheIcon, {overflowNotice}},
        {officeWeek, {}},
        {inTheIcon, {overflowNotice}},
    };
    int icons = 0;
    for (const auto& [file, told] : switches) {
        chooseFromPetMenu(pet->geometry, trayAmountItem);
        ASSERT_TRUE(waitUntil([&] { return readBytes(settings) == file; })) << readBytes(settings);
        const GivenIcons seen = givenAfter(icons);
        EXPECT_EQ(seen.icons, icons + 1) << describe(seen);
        EXPECT_EQ(seen.message + " " + seen.window + " " + std::to_string(seen.id), "modify host 1");
        EXPECT_EQ(difference(seen.picture, preview(mondayEvening)), "") << file;
        icons = seen.icons;
        // A notification comes 2 s after it is asked for and stays 10 s (see docs/wine.md, A
        // notification shown late, and one in another's place).
        EXPECT_EQ(noticesDuring(13s), told) << file;
    }
}

// Every tick gives the tip its figures; the icon is given a picture only when the amount's integer
// part changed: at 800 yuan a day once in 36 seconds, at 7200 once in 4.
TEST_F(TrayIconDesktop, TheIconIsTheInstantsPreviewAndChangesOnlyWithTheIntegerPart) {
    struct Case {
        const char* what;
        std::string wage;
        int fewest;
        int most;
    };
    const Case cases[] = {
        {"the integer part stays for 36 s", "800.00", 0, 0},
        {"it changes every 4 s", "7200.00", 2, 3},
    };
    const std::string midShift = "2026-10-12 13:00";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pet = startAt(settingsFile("farm", 100, 100, c.wage) + "workdays=12345\ntrayamount=1\n", midShift);
        ASSERT_TRUE(pet);
        const GivenIcons before = given();
        std::this_thread::sleep_for(9s);
        const GivenIcons after = given();
        EXPECT_GE(after.tips - before.tips, 7) << describe(after);
        EXPECT_GE(after.icons - before.icons, c.fewest) << describe(after);
        EXPECT_LE(after.icons - before.icons, c.most) << describe(after);
        if (c.most == 0) {
            // Given nothing since the probe asked, the icon is the one from the start: read again as
            // the taskbar comes back.
            probe("remove-tray-icon '" + programPath(Program::wine, settings) + "'");
            probe("taskbar-created");
            const GivenIcons again = givenAfter(after.icons);
            EXPECT_EQ(difference(again.picture, preview(programNow(midShift))), "");
        }
        program.reset();
        ASSERT_TRUE(waitUntil([] { return !petWindow(); }));
    }
}

// Removed by a taskbar that crashed, the icon comes back with the restarted taskbar's broadcast as
// it was, its figure and its identity: the host window and id 1.
TEST_F(TrayIconDesktop, TheRestartedTaskbarGetsTheIconAsItWas) {
    ASSERT_TRUE(startAt(inTheIcon, mondayEvening));
    const int icons = given().icons;
    probe("remove-tray-icon '" + programPath(Program::wine, settings) + "'");
    probe("taskbar-created");
    const GivenIcons seen = givenAfter(icons);
    EXPECT_EQ(seen.message + " " + seen.window + " " + std::to_string(seen.id), "add host 1") << describe(seen);
    EXPECT_EQ(difference(seen.picture, preview(mondayEvening)), "");
}

// The taskbar's theme is its own registry value, read again when a setting change names the colour
// set, and no other; missing, the taskbar is dark.
TEST_F(TrayIconDesktop, TheThemeFollowsTheTaskbarsValueWhenTheColourSetChanges) {
    const auto setLight = [](bool light) {
        onDisplay(std::string(BRINDLEWORK_TOOLS) + "/wine-run reg " +
                  (light ? "add '" + personalizeKey + "' /v SystemUsesLightTheme /t REG_DWORD /d 1 /f"
                         : "delete '" + personalizeKey + "' /v SystemUsesLightTheme /f") +
                  " >/dev/null 2>&1");
    };
    setLight(false);
    ASSERT_TRUE(startAt(inTheIcon, mondayEvening));
    struct Step {
        const char* what;
        std::optional<bool> light; // the value set before the message; nothing: left
        std::string area;
        bool newPicture;
        std::vector<std::string> preview;
    };
    const Step steps[] = {
        {"light, told of another setting", true, "Policy", false, {}},
        {"told of the colour set", std::nullopt, "ImmersiveColorSet", true, {"--light"}},
        {"the value removed", false, "ImmersiveColorSet", true, {}},
    };
    int icons = given().icons;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.light) setLight(*step.light);
        probe("setting-changed '" + programPath(Program::wine, settings) + "' " + step.area);
        if (!step.newPicture) {
            std::this_thread::sleep_for(2s);
            EXPECT_EQ(given().icons, icons);
            continue;
        }
        const GivenIcons seen = givenAfter(icons);
        EXPECT_EQ(seen.icons, icons + 1) << describe(seen);
        EXPECT_EQ(difference(seen.picture, preview(mondayEvening, step.preview)), "");
        icons = seen.icons;
    }
    setLight(false);
}

// The pet's DPI change (which Wine never sends: the probe delivers it) gives the icon the size of
// the system's small icons at that DPI; a display change reads the taskbar monitor's DPI again.
TEST_F(TrayIconDesktop, TheSizeFollowsTheDpiAndTheDisplay) {
    ASSERT_TRUE(startAt(inTheIcon, mondayEvening));
    const std::string on = " '" + programPath(Program::wine, settings) + "'";
    const std::pair<std::string, int> changes[] = {
        {"dpi-changed" + on + " pet 192", 32},
        {"dpi-changed" + on + " pet 144", 24},
        {"host-display-changed" + on, 16},
    };
    int icons = given().icons;
    for (const auto& [change, size] : changes) {
        SCOPED_TRACE(change);
        probe(change);
        const GivenIcons seen = givenAfter(icons);
        EXPECT_EQ(seen.icons, icons + 1) << describe(seen);
        EXPECT_EQ(difference(seen.picture, preview(mondayEvening, {"--icon-size", std::to_string(size)})), "");
        icons = seen.icons;
    }
}

// Three seconds before each moment: the shift's end with the day's pay, and payday at its shift's
// start (the 12th, a Monday).
TEST_F(TrayIconDesktop, TheRemindersComeAtTheirMoments) {
    const std::pair<std::string, std::string> cases[] = {
        {"remind=end\n", "2026-10-12 16:59:57"},
        {"payday=12\nremind=payday\n", "2026-10-12 08:59:57"},
    };
    const std::string said[] = {"下班啦！今天已赚 800.00 rmb", "今天发薪！"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(said[i]);
        const auto& [lines, instant] = cases[i];
        ASSERT_TRUE(waitUntil([] { return balloons().empty(); }, 15s)) << "the last case's notification is gone";
        ASSERT_TRUE(startAt(officeWeek + lines, instant));
        std::vector<std::string> shown;
        EXPECT_TRUE(waitUntil([&] { return !(shown = balloons()).empty(); }, 15s));
        EXPECT_EQ(shown, std::vector<std::string>{said[i]});
        program.reset();
        ASSERT_TRUE(waitUntil([] { return !petWindow(); }));
    }
}

// The 宠物 page's two boxes, from the keyboard: both ticked write remind=end,payday with the page's
// Save; shown ticked when the window opens again, the first unticked leaves remind=payday.
TEST_F(TrayIconDesktop, ThePetPagesBoxesWriteTheReminders) {
    const auto pet = startAt(officeWeek, mondayEvening);
    ASSERT_TRUE(pet);
    struct Step {
        std::string keys; // from the shift's end box
        std::string file;
        std::string shiftEnd;
        std::string payday;
    };
    const Step steps[] = {
        {"space Tab space Return", officeWeek + "remind=end,payday\n", "checked", "checked"},
        {"space Return", officeWeek + "remind=payday\n", "unchecked", "checked"},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(openWorkingWeek(pet->geometry));
        pressKeys("ctrl+shift+Tab"); // the last page, 宠物
        ASSERT_EQ(probe("focus week"), std::to_string(countdownBox));
        pressKeys("Tab Tab Tab Tab Tab"); // past the hide key, the month's line, payday, the capture switch
        ASSERT_EQ(probe("focus week"), std::to_string(remindShiftEndBox));
        pressKeys(step.keys);
        EXPECT_TRUE(waitUntil([&] { return readBytes(settings) == step.file; })) << readBytes(settings);
        ASSERT_TRUE(waitUntil([] { return !workingWeekWindow(); }));
        ASSERT_TRUE(openWorkingWeek(pet->geometry));
        const auto controls = formControls("week");
        EXPECT_EQ(controls.at(remindShiftEndBox).check + " " + controls.at(remindPaydayBox).check,
                  step.shiftEnd + " " + step.payday);
        pressKeys("Escape");
        ASSERT_TRUE(waitUntil([] { return !workingWeekWindow(); }));
    }
}

// The hide key hides the figure with the pet: the program's own icon, and the figure again with
// the next press. The key reaches Wine only through a Wine window that holds the keyboard (see
// docs/wine.md, Hotkeys seen only through a focused Wine window): the probe's.
TEST_F(TrayIconDesktop, TheHideKeyHidesTheFigureWithThePet) {
    const fs::path ready = folder / "probe-window.txt";
    const auto window = startProbe({"window", programPath(Program::wine, ready), "600", "600", "200", "100"});
    ASSERT_TRUE(
        waitUntil([&] { return readBytes(ready).starts_with("ready\n") && !windowsTitled("probe window").empty(); }));
    const unsigned long keyboard = windowsTitled("probe window").front().id;
    writeBytes(folder / "own.ini", officeWeek);
    const Image ownIcon = preview(mondayEvening, {}, folder / "own.ini");
    ASSERT_TRUE(startAt(inTheIcon + "hotkey=ctrl+alt+shift+b\n", mondayEvening));
    const Image figure = preview(mondayEvening);
    int icons = given().icons;
    for (const auto& [hidden, shown] : {std::pair{true, &ownIcon}, std::pair{false, &figure}}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown again");
        pressKeysIn(keyboard, "ctrl+alt+shift+b");
        EXPECT_TRUE(waitUntil([&] { return petWindow().has_value() != hidden; }));
        const GivenIcons seen = givenAfter(icons);
        EXPECT_EQ(seen.icons, icons + 1) << describe(seen);
        EXPECT_EQ(difference(seen.picture, *shown), "");
        icons = seen.icons;
    }
}

} // namespace
} // namespace e2e
