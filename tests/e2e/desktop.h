// Looking at the desktop program from outside, the way a user sees it: its X windows, their
// places and sizes, and the pixels on the screen.
#pragma once
#include <functional>
#include <string>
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

// The visible window titled "brindlework" of the given size, if there is one.
std::optional<ScreenWindow> windowSized(int width, int height);

// Polls `condition` every 50 ms until it holds or `timeout` passes.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s);

// The whole virtual screen.
Image screenshot();

// The settings window's three edit fields, found on the screen as white boxes inside their sunken
// borders, have the sizes and places of the layout at `dpi`.
void expectSettingsFieldsLaidOutAt(int dpi, const Geometry& window);

// Runs the probe (a Windows program beside brindlework.exe) with `args`; what it printed, without
// the line end.
std::string probe(const std::string& args);

// Sets the Wine desktop's DPI for the processes started after it.
void setWineDpi(int dpi);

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
    std::unique_ptr<Running> startOn(const fs::path& settingsFile, const std::vector<std::string>& extra = {});
    fs::path folder;
    fs::path settings;
};

} // namespace e2e
