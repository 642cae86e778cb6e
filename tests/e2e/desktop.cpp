#include "desktop.h"

#include <unistd.h>

#include <sstream>
#include <thread>

namespace e2e {

namespace {

Geometry geometryOf(unsigned long id) {
    const std::string info = onDisplay("xwininfo -id " + std::to_string(id));
    Geometry g;
    auto number = [&](const std::string& label) {
        const auto at = info.find(label);
        return at == std::string::npos ? 0 : std::stoi(info.substr(at + label.size()));
    };
    g.x = number("Absolute upper-left X:");
    g.y = number("Absolute upper-left Y:");
    g.width = number("Width:");
    g.height = number("Height:");
    return g;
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

std::string probe(const std::string& args) {
    std::string printed = onDisplay(std::string(BRINDLEWORK_TOOLS) + "/wine-run '" + BRINDLEWORK_PROBE_EXE + "' " +
                                    args + " 2>/dev/null");
    while (!printed.empty() && (printed.back() == '\n' || printed.back() == '\r')) printed.pop_back();
    return printed;
}

std::vector<ScreenWindow> windowsTitled(const std::string& title) {
    std::istringstream ids(onDisplay("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null"));
    std::vector<ScreenWindow> windows;
    for (unsigned long id; ids >> id;) windows.push_back({id, geometryOf(id)});
    return windows;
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
    const fs::path file = fs::temp_directory_path() / ("brindlework-screen-" + std::to_string(getpid()) + ".png");
    onDisplay("import -window root png:" + file.string());
    auto image = readPng(file);
    return image ? *image : Image{};
}

void setWineDpi(int dpi) {
    onDisplay(std::string(BRINDLEWORK_TOOLS) + "/wine-run reg add 'HKCU\\Control Panel\\Desktop' /v LogPixels /t "
              "REG_DWORD /d " + std::to_string(dpi) + " /f >/dev/null 2>&1");
}

std::string settingsFile(const std::string& style, int x, int y, const std::string& wage, const std::string& start,
                         const std::string& end) {
    return "version=1\nwage=" + wage + "\nstart=" + start + "\nend=" + end + "\nstyle=" + style +
           "\npinned=1\nx=" + std::to_string(x) + "\ny=" + std::to_string(y) + "\n";
}

std::optional<ScreenWindow> petWindow() { return windowSized(260, 250); }

std::optional<ScreenWindow> waitForPet() {
    std::optional<ScreenWindow> pet;
    waitUntil([&] { return (pet = petWindow()).has_value(); });
    return pet;
}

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
              " sleep 0.2 && xdotool windowfocus --sync " + std::to_string(window.id));
}

std::uint32_t screenPixel(const Image& screen, const Geometry& at, int x, int y) {
    return screen.at(at.x + x, at.y + y);
}

bool showsPond(const Geometry& pet) { return rgb(screenPixel(screenshot(), pet, 220, 216)) == 0x326E80; }

LabelComparison compareLabel(const Image& picture, const Image& screen, const Geometry& pet) {
    LabelComparison comparison;
    for (int y = 0; y < 45; ++y) {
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

void chooseFromPetMenu(const Geometry& pet, int downs) {
    // On the soil: transparent pixels let clicks through.
    ASSERT_TRUE(openMenu(pet.x + 130, pet.y + 220)) << "the menu did not open";
    std::string keys;
    for (int i = 0; i < downs; ++i) keys += " Down";
    onDisplay("xdotool key --delay 60" + keys + " Return");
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

void DesktopTest::SetUp() {
    if (!available(Program::wine)) GTEST_SKIP() << "brindlework.exe not built";
    ensureWine();
    folder = scratchFolder();
    settings = folder / "settings.ini";
}

std::unique_ptr<Running> DesktopTest::start(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--test-configpath", programPath(Program::wine, settings)};
    args.insert(args.end(), extra.begin(), extra.end());
    return std::make_unique<Running>(Program::wine, args);
}

} // namespace e2e
