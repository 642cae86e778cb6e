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

} // namespace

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

void DesktopTest::SetUp() {
    if (!available(Program::wine)) GTEST_SKIP() << "brindlework.exe not built";
    ensureWine();
    folder = scratchFolder();
    settings = folder / "settings.ini";
}

std::unique_ptr<Running> DesktopTest::startOn(const fs::path& settingsFile, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--test-configpath", programPath(Program::wine, settingsFile)};
    args.insert(args.end(), extra.begin(), extra.end());
    return std::make_unique<Running>(Program::wine, args);
}

} // namespace e2e
