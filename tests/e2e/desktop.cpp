#include "desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <thread>

namespace e2e {

namespace {

// The tests poll the screen many times a second; asking the X server directly, instead of
// starting xdotool and xwininfo for every look, leaves the processor to the programs under test.
Display* display() {
    static const std::unique_ptr<Display, int (*)(Display*)> connection = [] {
        // A window may close between two requests about it: that is no error for a test looking on.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        std::string name = ":"; // appended, not ":" + ..., which GCC 12 at -O3 wrongly warns about (-Wrestrict)
        const std::string number = readBytes(testsDisplayFile());
        name += number.substr(0, number.find('\n'));
        return std::unique_ptr<Display, int (*)(Display*)>(XOpenDisplay(name.c_str()), XCloseDisplay);
    }();
    return connection.get();
}

// The property `name` of `window` when it is of `type`: its format (8, 16 or 32 bits an item;
// Xlib hands 32-bit items over as longs), its item count and its bytes.
struct PropertyValue {
    int format = 0;
    unsigned long count = 0;
    std::string bytes;
};

std::optional<PropertyValue> property(Window window, const char* name, Atom type, long items) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display(), window, XInternAtom(display(), name, False), 0, items, False, type, &actualType,
                           &format, &count, &remaining, &data) != Success ||
        data == nullptr)
        return std::nullopt;
    const std::size_t itemSize = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    PropertyValue value{format, count, std::string(reinterpret_cast<const char*>(data), count * itemSize)};
    XFree(data);
    if (actualType != type) return std::nullopt;
    return value;
}

// The title as UTF-8, as xdotool reads it: Wine's _NET_WM_NAME, else the plain WM_NAME (see
// docs/wine.md, What Wine's X windows say about themselves).
std::string nameOf(Window window) {
    const Atom utf8 = XInternAtom(display(), "UTF8_STRING", False);
    if (const auto title = property(window, "_NET_WM_NAME", utf8, 1024); title && title->format == 8) {
        return title->bytes;
    }
    char* name = nullptr;
    if (!XFetchName(display(), window, &name) || name == nullptr) return {};
    std::string result = name;
    XFree(name);
    return result;
}

// Wine names the owning process on each of its windows (see docs/wine.md, What Wine's X windows
// say about themselves).
int pidOf(Window window) {
    const auto pid = property(window, "_NET_WM_PID", XA_CARDINAL, 1);
    if (!pid || pid->format != 32 || pid->count != 1) return 0;
    long value = 0;
    std::memcpy(&value, pid->bytes.data(), sizeof value);
    return static_cast<int>(value);
}

// Every visible window named `title`, in the order of the window tree, as xdotool lists them.
void collectTitled(Window parent, const std::string& title, std::vector<ScreenWindow>& found) {
    Window root = 0;
    Window unusedParent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display(), parent, &root, &unusedParent, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display(), children[i], &attributes) || attributes.map_state != IsViewable) continue;
        if (nameOf(children[i]) == title) {
            Geometry g{0, 0, attributes.width, attributes.height};
            Window unusedChild = 0;
            XTranslateCoordinates(display(), children[i], root, 0, 0, &g.x, &g.y, &unusedChild);
            found.push_back({children[i], g, pidOf(children[i])});
        }
        collectTitled(children[i], title, found);
    }
    if (children) XFree(children);
}

std::vector<Geometry> whiteBoxes(const Image& screen, const Geometry& within) {
    std::vector<Geometry> boxes;
    for (int y = within.y; y < within.y + within.height; ++y) {
        for (int x = within.x; x < within.x + within.width; ++x) {
            const bool white = rgb(screen.at(x, y)) == 0xFFFFFF;
            const bool topLeft = white && rgb(screen.at(x - 1, y)) != 0xFFFFFF && rgb(screen.at(x, y - 1)) != 0xFFFFFF;
            if (!topLeft) continue;
            Geometry box{x, y, 0, 0};
            while (rgb(screen.at(x + box.width, y)) == 0xFFFFFF) ++box.width;
            while (rgb(screen.at(x, y + box.height)) == 0xFFFFFF) ++box.height;
            const bool filled = rgb(screen.at(x + 1, y + 1)) == 0xFFFFFF &&
                rgb(screen.at(x + box.width - 1, y + box.height - 1)) == 0xFFFFFF;
            if (filled && box.width > 100 && box.height > 15) boxes.push_back(box);
        }
    }
    return boxes;
}

// Waits at most 5 s for the focus, so that a focus that never comes fails the test rather than
// hanging it until ctest gives up.
std::string focusCommand(unsigned long window) {
    return "timeout 5 xdotool windowfocus --sync " + std::to_string(window);
}

} // namespace

void expectSettingsFieldsLaidOutAt(int dpi, const Geometry& window) {
    const auto scaled = [&](int logical) { return (logical * dpi + 48) / 96; };
    const auto fields = whiteBoxes(screenshot(), window);
    ASSERT_EQ(fields.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The sunken border takes two pixels on each side of the control's rectangle.
        EXPECT_EQ(fields[i].width, scaled(225) - 4);
        EXPECT_EQ(fields[i].height, scaled(30) - 4);
        EXPECT_EQ(fields[i].x, fields[0].x);
        EXPECT_EQ(fields[i].y - fields[0].y, scaled(66 + 42 * static_cast<int>(i)) - scaled(66));
    }
}

std::string probe(const std::string& args, const EnvironmentChanges& environment) {
    std::string assignments;
    for (const std::string& change : environment) assignments += "'" + change + "' ";
    std::string printed = onDisplay("env " + assignments + BRINDLEWORK_TOOLS + "/wine-run '" + BRINDLEWORK_PROBE_EXE +
                                    "' " + args + " 2>/dev/null");
    while (!printed.empty() && (printed.back() == '\n' || printed.back() == '\r')) printed.pop_back();
    return printed;
}

std::unique_ptr<Running> startProbe(const std::vector<std::string>& args) {
    return std::make_unique<Running>(BRINDLEWORK_PROBE_EXE, args);
}

std::vector<ScreenWindow> windowsTitled(const std::string& title) {
    std::vector<ScreenWindow> windows;
    if (display() == nullptr) return windows;
    collectTitled(DefaultRootWindow(display()), title, windows);
    return windows;
}

std::string programWindowsText() {
    std::string text;
    for (const auto& window : windowsTitled("brindlework")) {
        const Geometry& g = window.geometry;
        text += (text.empty() ? "" : "; ") + std::to_string(g.x) + "," + std::to_string(g.y) + " " +
            std::to_string(g.width) + "×" + std::to_string(g.height) + " (process " + std::to_string(window.pid) + ")";
    }
    return text.empty() ? "no window" : text;
}

std::optional<ScreenWindow> windowSized(int width, int height) {
    for (const auto& window : windowsTitled("brindlework")) {
        if (window.geometry.width == width && window.geometry.height == height) return window;
    }
    return std::nullopt;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

Image screenshot() {
    Image screen;
    if (display() == nullptr) return screen;
    const Window root = DefaultRootWindow(display());
    XWindowAttributes attributes{};
    XGetWindowAttributes(display(), root, &attributes);
    XImage* image = XGetImage(display(), root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return screen;
    screen.width = attributes.width;
    screen.height = attributes.height;
    screen.pixels.reserve(static_cast<std::size_t>(screen.width) * screen.height);
    // The screen is opaque: straight pixels with full alpha, as a PNG of it reads back.
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            screen.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
        }
    }
    XDestroyImage(image);
    return screen;
}

void setWineDpi(int dpi) {
    onDisplay(std::string(BRINDLEWORK_TOOLS) +
              "/wine-run reg add 'HKCU\\Control Panel\\Desktop' /v LogPixels /t "
              "REG_DWORD /d " +
              std::to_string(dpi) + " /f >/dev/null 2>&1");
}

Unwritable::Unwritable(fs::path folder) : folder_(std::move(folder)) {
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

Unwritable::~Unwritable() {
    if (!failure_.empty()) return;
    if (geteuid() == 0) {
        shellOutput("chattr -i '" + folder_.string() + "' 2>&1");
    } else {
        std::error_code error;
        fs::permissions(folder_, before_, fs::perm_options::replace, error);
    }
}

std::string settingsFile(const std::string& style, int x, int y, const std::string& wage, const std::string& start,
                         const std::string& end) {
    return "version=1\nwage=" + wage + "\nstart=" + start + "\nend=" + end + "\nstyle=" + style +
        "\npinned=1\nx=" + std::to_string(x) + "\ny=" + std::to_string(y) + "\n";
}

std::optional<ScreenWindow> petWindow() { return windowSized(260, 250); }

std::optional<ScreenWindow> petWindowOf(int pid) {
    std::optional<ScreenWindow> pet;
    for (const auto& window : windowsTitled("brindlework")) {
        if (window.pid == pid && window.geometry.width == 260) pet = window;
    }
    return pet;
}

int mapChanges(unsigned long window, std::chrono::milliseconds during) {
    Display* x = display();
    if (x == nullptr) return -1;
    const auto mapped = [&] {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(x, window, &attributes) != 0 && attributes.map_state != IsUnmapped;
    };
    int changes = 0;
    bool last = mapped();
    for (const auto end = std::chrono::steady_clock::now() + during; std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(5ms);
        if (const bool now = mapped(); now != last) {
            ++changes;
            last = now;
        }
    }
    return changes;
}

int pictureChanges(const ScreenWindow& window, std::chrono::milliseconds during) {
    Display* x = display();
    if (x == nullptr) return -1;
    // Kept off screen as well as shown, the window's picture can be read while others cover it.
    XCompositeRedirectWindow(x, window.id, CompositeRedirectAutomatic);
    const Pixmap picture = XCompositeNameWindowPixmap(x, window.id);
    const auto read = [&] {
        std::string pixels;
        if (XImage* image = XGetImage(x, picture, 0, 0, static_cast<unsigned>(window.geometry.width),
                                      static_cast<unsigned>(window.geometry.height), AllPlanes, ZPixmap)) {
            pixels.assign(image->data, static_cast<std::size_t>(image->bytes_per_line) * image->height);
            XDestroyImage(image);
        }
        return pixels;
    };
    int changes = 0;
    std::string last = read();
    for (const auto end = std::chrono::steady_clock::now() + during; std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(20ms);
        std::string next = read();
        if (next != last) ++changes;
        last = std::move(next);
    }
    XFreePixmap(x, picture);
    XCompositeUnredirectWindow(x, window.id, CompositeRedirectAutomatic);
    XSync(x, False);
    return changes;
}

std::optional<ScreenWindow> waitForPet() { return waitFor(petWindow); }

bool becomesFocused(const ScreenWindow& window) {
    return waitUntil([&] { return onDisplay("xdotool getwindowfocus") == std::to_string(window.id) + "\n"; });
}

std::optional<ScreenWindow> settingsWindow() {
    for (const auto& window : windowsTitled("brindlework")) {
        if (window.geometry.width > 400 && window.geometry.height > 300) return window;
    }
    return std::nullopt;
}

void giveKeyboardFocus(const ScreenWindow& window) {
    const Geometry& at = window.geometry;
    onDisplay("xdotool mousemove " + std::to_string(at.x + at.width / 2) + " " + std::to_string(at.y + 12) +
              " sleep 0.2; " + focusCommand(window.id));
}

std::uint32_t screenPixel(const Image& screen, const Geometry& at, int x, int y) {
    return screen.at(at.x + x, at.y + y);
}

bool showsPond(const Geometry& pet) { return rgb(screenPixel(screenshot(), pet, 220, 216)) == 0x326E80; }

LabelComparison compareLabel(const Image& picture, const Image& screen, const Geometry& pet, int rows) {
    LabelComparison comparison;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < 260; ++x) {
            const std::uint32_t expected = picture.at(x, y);
            if (alpha(expected) != 255) continue;
            ++comparison.compared;
            comparison.different += rgb(screenPixel(screen, pet, x, y)) != rgb(expected);
        }
    }
    return comparison;
}

void click(int x, int y, int button) {
    onDisplay("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.2 click " +
              std::to_string(button));
}

std::optional<Image> weekPreview(const fs::path& settings, const fs::path& picture, const std::string& at) {
    std::vector<std::string> args = {"--settings", programPath(Program::wine, settings), "--preview",
                                     programPath(Program::wine, picture)};
    if (!at.empty()) args.insert(args.end(), {"--at", at});
    if (run(Program::wine, args) != 0) return std::nullopt;
    return readPng(picture);
}

bool petShowsLabelOf(const Image& picture, const Geometry& pet, std::chrono::milliseconds timeout, int rows) {
    return waitUntil(
        [&] {
            const LabelComparison label = compareLabel(picture, screenshot(), pet, rows);
            return label.compared > 800 && label.different == 0;
        },
        timeout);
}

std::map<int, Control> formControls(const std::string& form) {
    std::istringstream lines(probe("controls " + form));
    std::map<int, Control> controls;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream fields(line);
        int id = 0;
        Control control;
        fields >> id >> control.at.x >> control.at.y >> control.at.width >> control.at.height >> control.check;
        fields.get(); // the space before the text
        std::getline(fields, control.text);
        controls[id] = control;
    }
    return controls;
}

std::string controlText(const std::string& form, int id) { return formControls(form)[id].text; }

std::optional<ScreenWindow> workingWeekWindow() {
    const auto windows = windowsTitled("工作周与更多设置");
    if (windows.empty()) return std::nullopt;
    return windows.front();
}

std::optional<ScreenWindow> waitForWorkingWeekWindow() { return waitFor(workingWeekWindow); }

void enterInFirstField(const ScreenWindow& form, const std::string& text) {
    giveKeyboardFocus(form);
    pressKeys("End shift+Home");
    typeText(text);
    pressKeys("Return");
}

void pressKeys(const std::string& keys) { onDisplay("xdotool key --delay 60 " + keys); }

void pressKeysIn(unsigned long window, const std::string& keys) {
    onDisplay(focusCommand(window) + "; xdotool key --delay 60 " + keys);
}

void holdKeysIn(unsigned long window, const std::string& keys, std::chrono::milliseconds held) {
    const std::string seconds = std::to_string(static_cast<double>(held.count()) / 1000);
    onDisplay(focusCommand(window) + "; xdotool keydown " + keys + "; (sleep " + seconds + "; xdotool keyup " + keys +
              ") >/dev/null 2>&1 &");
}

void typeText(const std::string& text) { onDisplay("xdotool type --delay 40 '" + text + "'"); }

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
    return waitFor([&] { return menuAt(x, y); });
}

void chooseFromPetMenu(const Geometry& pet, int downs, const std::string& then) {
    // On the soil: transparent pixels let clicks through.
    ASSERT_TRUE(openMenu(pet.x + 130, pet.y + 220)) << "the menu did not open";
    std::string keys;
    for (int i = 0; i < downs; ++i) keys += " Down";
    // The keys go to the pet's X window, given the focus by the test itself: Wine's own request for
    // it can be ignored (see docs/wine.md, A menu's keys come through the window with the X focus,
    // and A focus request that comes late or is ignored).
    keys += (then.empty() ? "" : " " + then) + " Return";
    if (const auto window = windowSized(pet.width, pet.height)) {
        pressKeysIn(window->id, keys);
    } else {
        pressKeys(keys);
    }
}

std::vector<std::string> balloons() {
    std::istringstream lines(probe("balloons"));
    std::vector<std::string> texts;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Wine's balloon window can be seen before its text is set (when a notification replaces
        // another under load): it shows nothing yet.
        const std::string text = line.substr(line.find(' ') + 1);
        if (!text.empty()) texts.push_back(text);
    }
    return texts;
}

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

bool dismissMessageBox() {
    const auto box = waitFor([] {
        std::optional<ScreenWindow> found;
        for (const auto& w : windowsTitled("brindlework")) {
            if (w.geometry.width != 260 && w.geometry.width < 480) found = w;
        }
        return found;
    });
    if (!box) return false;
    pressKeysIn(box->id, "Return");
    return waitUntil([&] { return windowsTitled("brindlework").size() == 1; });
}

void DesktopTest::SetUp() {
    if (!available(Program::wine)) GTEST_SKIP() << "brindlework.exe not built";
    takeDesktopLane();
    ensureWine();
    // A program of the test before may still be closing its windows; one of them would be taken for
    // this test's.
    if (!waitUntil([] { return windowsTitled("brindlework").empty(); }, 5s))
        GTEST_FAIL() << "windows of an earlier test are still on the screen: " << programWindowsText();
    folder = scratchFolder();
    settings = folder / "settings.ini";
}

std::unique_ptr<Running> DesktopTest::startOn(const fs::path& settingsFile, const std::vector<std::string>& extra,
                                              const EnvironmentChanges& environment) {
    std::vector<std::string> args = {"--test-configpath", programPath(Program::wine, settingsFile)};
    args.insert(args.end(), extra.begin(), extra.end());
    return std::make_unique<Running>(Program::wine, args, fs::path{}, environment);
}

DesktopTest::WithTrayIcon DesktopTest::startWithTrayIcon() {
    writeBytes(settings, settingsFile("farm"));
    WithTrayIcon started{start({"--test-exit-after", "30000"}), std::nullopt};
    if (!waitForPet()) {
        ADD_FAILURE() << "the pet did not come";
    } else if (!(started.icon = waitFor(trayIcon))) {
        ADD_FAILURE() << "the pet came without its tray icon";
    }
    return started;
}

std::optional<ScreenWindow> PetDesktopTest::startWithPet(const std::string& file,
                                                         const std::vector<std::string>& extra,
                                                         const EnvironmentChanges& environment) {
    writeBytes(settings, file);
    std::vector<std::string> args = {"--test-exit-after", "60000"};
    args.insert(args.end(), extra.begin(), extra.end());
    program = startOn(settings, args, environment);
    return waitForPet();
}

std::optional<ScreenWindow> PetDesktopTest::openWorkingWeek(const Geometry& pet) {
    chooseFromPetMenu(pet, workingWeekItem);
    auto window = waitForWorkingWeekWindow();
    if (window) giveKeyboardFocus(*window);
    return window;
}

void PetDesktopTest::TearDown() {
    program.reset();
    waitUntil([] { return !workingWeekWindow() && !settingsWindow() && !petWindow(); }, 5s);
}

} // namespace e2e
