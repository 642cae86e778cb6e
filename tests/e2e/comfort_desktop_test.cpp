// The desktop's comforts as their user meets them: the hide key, click-through, the pet's
// opacity, a pet brought back when its monitor went, and their lines kept by every other save.
#include <fstream>
#include <thread>

#include "desktop.h"

namespace e2e {
namespace {

// Steps down the opacity submenu, once it is open, to each choice.
constexpr int opacity100 = 0;
constexpr int opacity40 = 3;
constexpr int opacity80 = 1;

const std::string hideKey = "ctrl+alt+shift+b";
const std::string hideKeyLine = "hotkey=" + hideKey + "\n";
constexpr std::uint32_t probeBlue = 0x2040C0; // the probe window's colour
constexpr std::uint32_t soil = 0x67402B;      // the field's soil at (150, 222) of the farm

std::string opacityKeys(int choice) {
    std::string keys = "Right";
    for (int i = 0; i < choice; ++i) keys += " Down";
    return keys;
}

// A plain Wine window of the probe's, blue, at `at`: it takes the keyboard for the hide key (see
// docs/wine.md, Hotkeys seen only through a focused Wine window) and lies beneath the pinned pet to
// receive the clicks that fall through it (see docs/wine.md, Clicks through a layered window reach
// only Wine windows).
class ProbeWindow {
public:
    ProbeWindow(const fs::path& folder, const Geometry& at) : file_(folder / "probe-window.txt") {
        process_ = startProbe({"window", programPath(Program::wine, file_), std::to_string(at.x), std::to_string(at.y),
                               std::to_string(at.width), std::to_string(at.height)});
        ready_ = waitUntil([&] { return readBytes(file_).starts_with("ready\n"); }) &&
            waitUntil([&] { return !windowsTitled("probe window").empty(); });
    }
    bool ready() const { return ready_; }
    // The clicks it received, one "click X Y" line each.
    std::string clicks() const { return readBytes(file_).substr(6); }
    // Presses `keys` with this window holding the keyboard.
    void press(const std::string& keys) const {
        if (const auto window = xWindow()) pressKeysIn(*window, keys);
    }
    void pressHideKey() const { press(hideKey); }
    // Holds the hide key down for `held`, the test going on meanwhile.
    void holdHideKey(std::chrono::milliseconds held) const {
        if (const auto window = xWindow()) holdKeysIn(*window, hideKey, held);
    }

private:
    static std::optional<unsigned long> xWindow() {
        const auto windows = windowsTitled("probe window");
        if (windows.empty()) return std::nullopt;
        return windows.front().id;
    }

    fs::path file_;
    std::unique_ptr<Running> process_;
    bool ready_ = false;
};

class ComfortDesktop : public PetDesktopTest {
protected:
    // Opens the program menu at the tray icon and picks the item `downs` steps from the top. The
    // icon is the tray's window, not the program's: the keys are sent to the pet's X window (see
    // docs/wine.md, A menu's keys come through the window with the X focus).
    void chooseFromTrayMenu(const ScreenWindow& pet, int downs) {
        const auto icon = trayIcon();
        ASSERT_TRUE(icon) << "no tray icon";
        ASSERT_TRUE(openMenu(icon->first, icon->second)) << "the menu did not open";
        std::string keys;
        for (int i = 0; i < downs; ++i) keys += " Down";
        pressKeysIn(pet.id, keys + " Return");
    }

    bool fileBecomes(const std::string& bytes) {
        return waitUntil([&] { return readBytes(settings) == bytes; });
    }

    std::string probeOnSettings(const std::string& verb, const std::string& rest = "") {
        return probe(verb + " '" + programPath(Program::wine, settings) + "' " + rest);
    }
};

// The key hides the pet and an open form; the next press shows exactly those; with nothing shown
// and nothing hidden by the key, it shows the pet as the tray's show command does.
TEST_F(ComfortDesktop, HideKeyHidesWhatIsShownAndShowsExactlyThatAgain) {
    const auto pet = startWithPet(settingsFile("farm") + hideKeyLine);
    ASSERT_TRUE(pet);
    const ProbeWindow keyboard(folder, {1500, 700, 300, 200});
    ASSERT_TRUE(keyboard.ready());
    chooseFromPetMenu(pet->geometry, workingWeekItem);
    const auto opened = waitForWorkingWeekWindow();
    ASSERT_TRUE(opened);
    // The form's own focus request may come late, and coming during the press it can cost the key
    // its modifiers (see docs/wine.md, Modifiers forgotten when a window takes the focus during a
    // press).
    ASSERT_TRUE(becomesFocused(*opened)) << "the working-week window takes the focus";
    const auto shown = [] {
        return std::string("pet ") + (petWindow() ? "shown" : "hidden") + ", working-week window " +
            (workingWeekWindow() ? "shown" : "hidden");
    };

    keyboard.pressHideKey();
    EXPECT_TRUE(waitUntil([] { return !petWindow() && !workingWeekWindow(); })) << "both are hidden: " << shown();
    keyboard.pressHideKey();
    EXPECT_TRUE(waitUntil([] { return petWindow() && workingWeekWindow(); })) << "both are back: " << shown();

    const auto week = workingWeekWindow();
    ASSERT_TRUE(week);
    giveKeyboardFocus(*week);
    pressKeys("Escape");
    ASSERT_TRUE(waitUntil([] { return !workingWeekWindow(); }));
    const auto icon = trayIcon();
    ASSERT_TRUE(icon);
    doubleClick(*icon);
    ASSERT_TRUE(waitUntil([] { return !petWindow(); })) << "the tray hid the pet";
    keyboard.pressHideKey();
    EXPECT_TRUE(waitForPet());
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(workingWeekWindow()) << "the closed form stays closed";
    EXPECT_EQ(readBytes(settings), settingsFile("farm") + hideKeyLine);
}

// A key held past the X server's repeat delay (660 ms) is repeated: the press still hides the pet
// once, and the next press shows it (see docs/wine.md, A hotkey posted again on every repeat).
TEST_F(ComfortDesktop, AHideKeyHeldDownHidesOnceAndTheNextPressShows) {
    const auto pet = startWithPet(settingsFile("farm") + hideKeyLine);
    ASSERT_TRUE(pet);
    const ProbeWindow keyboard(folder, {1500, 700, 300, 200});
    ASSERT_TRUE(keyboard.ready());
    keyboard.holdHideKey(1500ms);
    ASSERT_TRUE(waitUntil([] { return !petWindow(); })) << "the press hides the pet";
    EXPECT_EQ(mapChanges(pet->id, 2000ms), 0) << "the key's repeats leave it hidden";
    keyboard.pressHideKey();
    EXPECT_TRUE(waitForPet()) << "the next press shows it";
}

// The window sets, changes and clears the key; a combination that is none is refused there.
TEST_F(ComfortDesktop, TheWorkingWeekWindowChangesAndClearsTheHideKey) {
    const auto pet = startWithPet(settingsFile("farm") + hideKeyLine);
    ASSERT_TRUE(pet);
    const ProbeWindow keyboard(folder, {1500, 700, 300, 200});
    ASSERT_TRUE(keyboard.ready());
    const auto editHideKey = [&](const std::string& typed) {
        chooseFromPetMenu(pet->geometry, workingWeekItem);
        const auto week = waitForWorkingWeekWindow();
        ASSERT_TRUE(week);
        giveKeyboardFocus(*week);
        // The pet's page is the last: Ctrl+Shift+Tab turns back to it from the first; the hide key's
        // field comes after the countdown.
        pressKeys("ctrl+shift+Tab Tab End shift+Home BackSpace");
        if (!typed.empty()) typeText(typed);
        pressKeys("Return");
    };

    editHideKey("ctrl+space");
    EXPECT_TRUE(waitUntil([] {
        return workingWeekWindow().has_value() &&
            probe("controls week").find("快捷键须形如 ctrl+alt+shift+b") != std::string::npos;
    }));
    EXPECT_EQ(readBytes(settings), settingsFile("farm") + hideKeyLine);
    pressKeys("Escape");
    ASSERT_TRUE(waitUntil([] { return !workingWeekWindow(); }));

    editHideKey("Alt+Shift+H");
    ASSERT_TRUE(fileBecomes(settingsFile("farm") + "hotkey=alt+shift+h\n"));
    keyboard.pressHideKey();
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(petWindow()) << "the old combination was let go";
    ASSERT_FALSE(windowsTitled("probe window").empty());
    keyboard.press("alt+shift+h");
    EXPECT_TRUE(waitUntil([] { return !petWindow(); })) << "the new one hides the pet";
    keyboard.press("alt+shift+h");
    ASSERT_TRUE(waitForPet());

    editHideKey("");
    EXPECT_TRUE(fileBecomes(settingsFile("farm")));
    keyboard.press("alt+shift+h");
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(petWindow()) << "no hide key any more";
}

// Another program holds the combination: a tray notification says so, once, and no box waits.
TEST_F(ComfortDesktop, AHideKeyHeldByAnotherProgramIsToldOnceInTheTray) {
    const fs::path held = folder / "held.txt";
    const auto holder = startProbe({"hold-hotkey", hideKey, programPath(Program::wine, held)});
    ASSERT_TRUE(waitUntil([&] { return readBytes(held) == "held\n"; }));
    const auto pet = startWithPet(settingsFile("farm") + hideKeyLine);
    ASSERT_TRUE(pet);
    std::string notice;
    ASSERT_TRUE(waitUntil([&] { return !(notice = probe("balloons")).empty(); }));
    EXPECT_EQ(notice.substr(notice.find(' ') + 1),
              "隐藏快捷键 ctrl+alt+shift+b 已被其他程序占用，未能启用。可在“工作周与更多设置…”里换一个。");
    EXPECT_EQ(windowsTitled("brindlework").size(), 1u) << "the pet, and no message box";

    // The program goes on: a menu choice is saved, and nothing is told again (a notification shows
    // two seconds after it is asked for: see docs/wine.md, A notification shown late, and one in
    // another's place).
    chooseFromPetMenu(pet->geometry, 4); // 池塘钓鱼
    EXPECT_TRUE(fileBecomes(settingsFile("fishing") + hideKeyLine));
    std::this_thread::sleep_for(2500ms);
    EXPECT_EQ(probe("balloons"), notice);
}

// While it is on, a click on a drawn pixel of the pet reaches the window beneath and a drag moves
// nothing; the tray menu turns it off again.
TEST_F(ComfortDesktop, ClickThroughLetsClicksFallToTheWindowBeneath) {
    const ProbeWindow beneath(folder, {50, 50, 400, 400});
    ASSERT_TRUE(beneath.ready());
    const auto pet = startWithPet(settingsFile("farm") + "clickthrough=1\n");
    ASSERT_TRUE(pet);
    ASSERT_TRUE(waitUntil([&] { return rgb(screenPixel(screenshot(), pet->geometry, 150, 222)) == soil; }));

    click(pet->geometry.x + 150, pet->geometry.y + 222, 1);
    EXPECT_TRUE(waitUntil([&] { return beneath.clicks() == "click 250 322\n"; })) << beneath.clicks();
    drag(pet->geometry, 200, 50);
    std::this_thread::sleep_for(300ms);
    const auto still = petWindow();
    ASSERT_TRUE(still);
    EXPECT_EQ(still->geometry.x, 100);
    EXPECT_EQ(still->geometry.y, 100);
    EXPECT_EQ(readBytes(settings), settingsFile("farm") + "clickthrough=1\n");

    chooseFromTrayMenu(*pet, clickThroughItem);
    ASSERT_TRUE(fileBecomes(settingsFile("farm")));
    drag(pet->geometry, 200, 50);
    EXPECT_TRUE(fileBecomes(settingsFile("farm", 300, 150))) << "the pet takes clicks again";
}

// The pet is pushed with the opacity's constant alpha over its own per-pixel alpha: an opaque pixel
// is drawn darkened by it, and transparent pixels stay see-through (see docs/wine.md, Layered
// windows not blended).
// A choice that cannot be saved is told as every menu save is, and changes nothing.
TEST_F(ComfortDesktop, OpacityIsTheConstantAlphaThePetIsPushedWith) {
    const ProbeWindow beneath(folder, {50, 50, 400, 400});
    ASSERT_TRUE(beneath.ready());
    const auto pet = startWithPet(settingsFile("farm"));
    ASSERT_TRUE(pet);
    const auto pixels = [&] {
        const Image screen = screenshot();
        return std::pair{rgb(screenPixel(screen, pet->geometry, 150, 222)),
                         rgb(screenPixel(screen, pet->geometry, 5, 5))};
    };
    ASSERT_TRUE(waitUntil([&] { return pixels() == std::pair{soil, probeBlue}; }));

    {
        const Unwritable locked(folder);
        if (!locked.failure().empty()) GTEST_SKIP() << locked.failure();
        chooseFromPetMenu(pet->geometry, opacityItem, opacityKeys(opacity40));
        ASSERT_TRUE(dismissMessageBox()) << "a failed save is reported";
        EXPECT_EQ(readBytes(settings), settingsFile("farm"));
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(pixels(), std::pair(soil, probeBlue)) << "an opacity that was not saved is not applied";
    }
    chooseFromPetMenu(pet->geometry, opacityItem, opacityKeys(opacity40));
    EXPECT_TRUE(fileBecomes(settingsFile("farm") + "opacity=40\n"));
    // 40 % is a constant alpha of 102: each channel times 102 / 255.
    const auto dimmed = [](std::uint32_t colour) {
        std::uint32_t result = 0;
        for (int shift : {16, 8, 0}) result |= ((colour >> shift & 0xFF) * 102 / 255) << shift;
        return result;
    };
    const auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int shift : {16, 8, 0}) {
            if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 1) return false;
        }
        return true;
    };
    EXPECT_TRUE(waitUntil([&] {
        const auto [drawn, transparent] = pixels();
        return near(drawn, dimmed(soil)) && transparent == probeBlue;
    })) << std::hex
        << pixels().first;

    chooseFromPetMenu(pet->geometry, opacityItem, opacityKeys(opacity100));
    EXPECT_TRUE(fileBecomes(settingsFile("farm")));
    EXPECT_TRUE(waitUntil([&] { return pixels() == std::pair{soil, probeBlue}; }));
}

// A pet moved off the screen stands for one whose monitor went (see docs/wine.md, One screen that
// never changes). After each message of a changed display the pet is inside again, and the file
// keeps its place.
TEST_F(ComfortDesktop, APetOffEveryMonitorComesBackAndTheSavedPositionStays) {
    // Saved on a monitor that is not there: the pet starts at the screen's right edge.
    auto pet = startWithPet(settingsFile("farm", 2500, 100));
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->geometry.x, 1660);
    struct Step {
        std::string message;
        int movedX, movedY;
        int x, y;
    };
    const Step steps[] = {
        {"display-changed", 3000, 100, 1660, 100},
        {"work-area-changed", -500, -500, 0, 0},
        {"dpi-changed pet 96", 1800, 900, 1660, 830},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.message);
        probeOnSettings("move-pet", std::to_string(step.movedX) + " " + std::to_string(step.movedY));
        ASSERT_TRUE(waitUntil([&] { return !(pet = petWindow()) || pet->geometry.x == step.movedX; }));
        const std::size_t split = step.message.find(' ');
        probe(step.message.substr(0, split) + " '" + programPath(Program::wine, settings) + "'" +
              (split == std::string::npos ? "" : step.message.substr(split)));
        EXPECT_TRUE(waitUntil([&] {
            return (pet = petWindow()) && pet->geometry.x == step.x && pet->geometry.y == step.y;
        })) << programWindowsText()
            << "; the program under test is process " << program->pid();
    }
    EXPECT_EQ(readBytes(settings), settingsFile("farm", 2500, 100));

    // Saved where the screen is: once that is visible again the pet goes back there.
    program.reset();
    ASSERT_TRUE(waitUntil([] { return !petWindow(); }));
    pet = startWithPet(settingsFile("farm", 300, 200));
    ASSERT_TRUE(pet);
    probeOnSettings("move-pet", "2500 100");
    ASSERT_TRUE(waitUntil([&] { return !petWindow(); }));
    probeOnSettings("display-changed");
    EXPECT_TRUE(waitUntil([&] { return (pet = petWindow()) && pet->geometry.x == 300 && pet->geometry.y == 200; }));
    EXPECT_EQ(readBytes(settings), settingsFile("farm", 300, 200));
}

// A pet dragged onto a monitor of another scale is told so while it is dragged: it stays under the
// pointer and is saved where it is dropped, not pulled back to where it was.
TEST_F(ComfortDesktop, ADpiChangeDuringADragLeavesThePetWhereItIsDropped) {
    const auto pet = startWithPet(settingsFile("farm"));
    ASSERT_TRUE(pet);
    const int x = pet->geometry.x + 130; // on the soil
    const int y = pet->geometry.y + 220;
    onDisplay("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
              " sleep 0.2 mousedown 1 sleep 0.2 mousemove --sync " + std::to_string(x + 100) + " " +
              std::to_string(y + 25) + " sleep 0.1 mousemove --sync " + std::to_string(x + 200) + " " +
              std::to_string(y + 50) + " sleep 0.2");
    ASSERT_TRUE(waitUntil([] { return petWindow() && petWindow()->geometry.x == 300; }));
    probeOnSettings("dpi-changed", "pet 96");
    onDisplay("xdotool mouseup 1");
    EXPECT_TRUE(fileBecomes(settingsFile("farm", 300, 150))) << readBytes(settings);
}

// Each new line is kept by a drag, the menu, the settings window and the working-week window, and
// the new menu choices keep the working week's lines.
TEST_F(ComfortDesktop, TheNewLinesSurviveEveryOtherKindOfSave) {
    const std::string week = "workdays=12345\nholidays=cn\ncountdown=1\n";
    const auto file = [&](const std::string& style, int x, const std::string& wage, const std::string& comforts) {
        return settingsFile(style, x, 100, wage) + week + comforts;
    };
    auto pet = startWithPet(file("farm", 100, "800.00", "opacity=60\nhotkey=ctrl+alt+shift+f9\n"));
    ASSERT_TRUE(pet);

    drag(pet->geometry, 200, 0);
    ASSERT_TRUE(fileBecomes(file("farm", 300, "800.00", "opacity=60\nhotkey=ctrl+alt+shift+f9\n")));
    ASSERT_TRUE(waitUntil([&] { return (pet = petWindow()) && pet->geometry.x == 300; }));
    chooseFromPetMenu(pet->geometry, 4); // 池塘钓鱼
    ASSERT_TRUE(fileBecomes(file("fishing", 300, "800.00", "opacity=60\nhotkey=ctrl+alt+shift+f9\n")));
    chooseFromPetMenu(pet->geometry, opacityItem, opacityKeys(opacity80));
    ASSERT_TRUE(fileBecomes(file("fishing", 300, "800.00", "opacity=80\nhotkey=ctrl+alt+shift+f9\n")));
    chooseFromPetMenu(pet->geometry, clickThroughItem);
    const std::string comforts = "opacity=80\nclickthrough=1\nhotkey=ctrl+alt+shift+f9\n";
    ASSERT_TRUE(fileBecomes(file("fishing", 300, "800.00", comforts)));

    // The pet takes no clicks now: the forms are opened from the tray.
    chooseFromTrayMenu(*pet, settingsItem);
    auto window = waitFor(settingsWindow);
    ASSERT_TRUE(window);
    enterInFirstField(*window, "900");
    ASSERT_TRUE(fileBecomes(file("fishing", 300, "900.00", comforts)));

    chooseFromTrayMenu(*pet, workingWeekItem);
    window = waitForWorkingWeekWindow();
    ASSERT_TRUE(window);
    enterInFirstField(*window, "950");
    EXPECT_TRUE(fileBecomes(file("fishing", 300, "950.00", comforts))) << readBytes(settings);
}

} // namespace
} // namespace e2e
