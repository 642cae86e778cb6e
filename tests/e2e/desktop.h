// Looking at the desktop program from outside, the way a user sees it: its X windows, their
// places and sizes, and the pixels on the screen.
#pragma once
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "image.h"

namespace e2e {

struct Geometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Visible top-level windows titled exactly `title`, with their geometry.
struct ScreenWindow {
    unsigned long id = 0;
    Geometry geometry;
    int pid = 0; // of the program that owns it
};
std::vector<ScreenWindow> windowsTitled(const std::string& title);

// The program's visible windows as a failure message shows them: "x,y w×h (process)" each.
std::string programWindowsText();

// The visible window titled "brindlework" of the given size, if there is one.
std::optional<ScreenWindow> windowSized(int width, int height);

// Polls `condition` every 50 ms until it holds or `timeout` passes.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s);

// Polls `find` every 50 ms until it finds something or `timeout` passes: what it found last.
template <class Find> auto waitFor(Find find, std::chrono::milliseconds timeout = 10s) -> decltype(find()) {
    decltype(find()) found;
    waitUntil([&] { return (found = find()).has_value(); }, timeout);
    return found;
}

// The whole virtual screen.
Image screenshot();

// The settings window's three edit fields, found on the screen as white boxes inside their sunken
// borders, have the sizes and places of the layout at `dpi`.
void expectSettingsFieldsLaidOutAt(int dpi, const Geometry& window);

// Runs the probe (a Windows program beside brindlework.exe) with `args`; what it printed, without
// the line end.
std::string probe(const std::string& args, const EnvironmentChanges& environment = {});

// Starts the probe with `args` in the background, for as long as the object lives.
std::unique_ptr<Running> startProbe(const std::vector<std::string>& args);

// Sets the Wine desktop's DPI for the processes started after it (see docs/wine.md, One DPI, read
// when a process starts).
void setWineDpi(int dpi);

// The pet window of the default scale, when it is on the screen.
std::optional<ScreenWindow> petWindow();
// The pet window of the program with that process id, among the pets of other programs.
std::optional<ScreenWindow> petWindowOf(int pid);

// How often the window's picture changed while it was looked at, every 20 ms for `during`: what
// it shows is read from the window itself, so a window covered by others counts too.
int pictureChanges(const ScreenWindow& window, std::chrono::milliseconds during);

// How often the X window was mapped or unmapped while it was looked at, every 5 ms for `during`.
int mapChanges(unsigned long window, std::chrono::milliseconds during);

// The pet window once it is on the screen, or nothing after the usual wait.
std::optional<ScreenWindow> waitForPet();

// The window comes to hold the keyboard focus.
bool becomesFocused(const ScreenWindow& window);

// Any visible brindlework window that is not the pet: the settings window.
std::optional<ScreenWindow> settingsWindow();

// Without a window manager, keys go to the window under the pointer: the pointer goes to the
// window's title bar first (see docs/wine.md, Keys go to the window under the pointer).
void giveKeyboardFocus(const ScreenWindow& window);

std::uint32_t screenPixel(const Image& screen, const Geometry& at, int x, int y);

// Deep water of the pond, where the farm scene draws nothing.
bool showsPond(const Geometry& pet);

// The label rows (the top 45) of a picture of the pet against the pet on the screen: how many of
// the picture's opaque pixels were compared, and how many of them differ.
struct LabelComparison {
    int compared = 0;
    int different = 0;
};
// The label's rows: the amount and the line under it.
inline constexpr int labelRows = 45;
LabelComparison compareLabel(const Image& picture, const Image& screen, const Geometry& pet, int rows = labelRows);

// The pet as brindlework.exe's preview draws the settings file's week (at `at`, else now) into
// `picture`; nothing when it could not.
std::optional<Image> weekPreview(const fs::path& settings, const fs::path& picture, const std::string& at = "");

// The pet on the screen comes to show the label of the picture, every compared pixel the same,
// in its first `rows` rows (the lines under the amount reach to row 100).
bool petShowsLabelOf(const Image& picture, const Geometry& pet, std::chrono::milliseconds timeout = 10s,
                     int rows = labelRows);

// "mousemove --sync" would wait forever when the pointer is already there.
void click(int x, int y, int button);

// The program menu, opened at `x`, `y`: an untitled window with its corner at the pointer.
std::optional<Geometry> menuAt(int x, int y);
std::optional<Geometry> openMenu(int x, int y);

// Steps down the program menu to its items (the first Down reaches the first item).
inline constexpr int fishingItem = 4;
// With no scene pack in the menu: each pack it offers, after 池塘钓鱼, moves the items below one further.
inline constexpr int openScenesItem = 5;
inline constexpr int settingsItem = 6;
inline constexpr int workingWeekItem = 7;
inline constexpr int historyItem = 8;
inline constexpr int restTodayItem = 9;
inline constexpr int workTodayItem = 10;
inline constexpr int overtimeItem = 11;
inline constexpr int smoothPaceItem = 12;
inline constexpr int ecoPaceItem = 13;
inline constexpr int stillPaceItem = 14;
inline constexpr int clickThroughItem = 15;
inline constexpr int maskItem = 16;
inline constexpr int trayAmountItem = 17;
inline constexpr int opacityItem = 18;
inline constexpr int sizeItem = 19;
inline constexpr int languageItem = 20;
inline constexpr int startWithWindowsItem = 21;

// A control of a form as the probe reads it from outside the program.
struct Control {
    Geometry at; // in the form's client area
    std::string check;
    std::string text; // the lines of a multi-line text joined by " | "
};

// The working-week window's controls the tests read and set, by the ids the probe prints.
inline constexpr int wageField = 40;
inline constexpr int mondayBox = 50;
inline constexpr int countdownBox = 58;
inline constexpr int skippedLinesBox = 59;
inline constexpr int wageLabel = 61;
inline constexpr int calendarYearsNote = 62;
inline constexpr int monthLineBox = 140;
inline constexpr int paydayField = 141;
inline constexpr int noCaptureBox = 142;
inline constexpr int remindShiftEndBox = 146;
inline constexpr int remindPaydayBox = 147;
inline constexpr int packList = 160;

// Every control of a form ("settings", "week" or "import"), by id.
std::map<int, Control> formControls(const std::string& form);
std::string controlText(const std::string& form, int id);

// The working-week window, when it is on the screen.
std::optional<ScreenWindow> workingWeekWindow();

// The working-week window once it is on the screen, or nothing after the usual wait.
std::optional<ScreenWindow> waitForWorkingWeekWindow();

// Keys and text typed into the window that has the keyboard.
void pressKeys(const std::string& keys);
void typeText(const std::string& text);

// Gives the X window `window` the keyboard, waiting for it at most 5 s, and presses `keys` there;
// should the focus not come, the keys go all the same, and the test says what it then misses.
void pressKeysIn(unsigned long window, const std::string& keys);

// As pressKeysIn, but the keys are held down for `held` (long enough, the X server repeats the
// last one) while the test goes on: this returns once they are down.
void holdKeysIn(unsigned long window, const std::string& keys, std::chrono::milliseconds held);

// Gives the form the keyboard, types `text` over its first field (where it puts the focus) and
// presses Enter.
void enterInFirstField(const ScreenWindow& form, const std::string& text);

// Opens the program menu on the pet and picks the item `downs` steps from the top; `then` are
// further keys before Return (into a submenu).
void chooseFromPetMenu(const Geometry& pet, int downs, const std::string& then = "");

// The texts of the tray's notifications on the screen, as the probe reads them.
std::vector<std::string> balloons();

// Wine shows notification-area icons in a small window of its own; ours is the first there (see
// docs/wine.md, Tray icons in a window of Wine's own).
std::optional<std::pair<int, int>> trayIcon();

void doubleClick(std::pair<int, int> at);

// Drags the pet by its soil (transparent pixels let clicks through).
void drag(const Geometry& pet, int dx, int dy);

// The error message box of the program, dismissed once it is there.
bool dismissMessageBox();

// A folder in which every save fails, for as long as the object lives. A plain user cannot write
// in a folder without write permission; root ignores permissions, so for root it is made
// immutable, which only root may do.
class Unwritable {
public:
    explicit Unwritable(fs::path folder);
    ~Unwritable();
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    // Empty when the folder is unwritable; otherwise why not.
    const std::string& failure() const { return failure_; }

private:
    fs::path folder_;
    fs::perms before_ = fs::perms::unknown;
    std::string failure_;
};

// The settings file of a configured user: 800 yuan, 09:00 to 17:00, with the scene given.
std::string settingsFile(const std::string& style, int x = 100, int y = 100, const std::string& wage = "800.00",
                         const std::string& start = "09:00", const std::string& end = "17:00");

// A desktop test: brindlework.exe under Wine on the tests' X server, one at a time.
class DesktopTest : public testing::Test {
protected:
    void SetUp() override;
    // Starts the program on `settings` (the file under the test's scratch folder) with extra switches.
    std::unique_ptr<Running> start(const std::vector<std::string>& extra = {}) { return startOn(settings, extra); }
    // Starts the program on another settings file: another instance beside the first.
    std::unique_ptr<Running> startOn(const fs::path& settingsFile, const std::vector<std::string>& extra = {},
                                     const EnvironmentChanges& environment = {});
    // The program on a farm pet's settings for 30 s, once its pet and then its tray icon are on the
    // screen; without the icon when either did not come, the test failing with which.
    struct WithTrayIcon {
        std::unique_ptr<Running> program;
        std::optional<std::pair<int, int>> icon;
    };
    WithTrayIcon startWithTrayIcon();
    fs::path folder;
    fs::path settings;
};

// A desktop test of a configured program: it starts on a settings file with its pet shown, and
// the next test does not meet its windows while the system takes them down.
class PetDesktopTest : public DesktopTest {
protected:
    // The program on `file` with extra switches, its pet on the screen.
    std::optional<ScreenWindow> startWithPet(const std::string& file, const std::vector<std::string>& extra = {},
                                             const EnvironmentChanges& environment = {});
    // The working-week window opened from the menu of the pet at `pet`, with the keyboard.
    std::optional<ScreenWindow> openWorkingWeek(const Geometry& pet);
    void TearDown() override;
    std::unique_ptr<Running> program;
};

} // namespace e2e
