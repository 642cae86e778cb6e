// The pay history on the desktop: a wage changed in the settings window goes into history.txt
// before the settings file, the window "收入记录" opened from the menu shows what --history-preview
// draws for that instant and moves month to month from the keyboard, and its export saved through
// the system's dialog holds what --history-csv writes. The program runs on a test clock.
#include "desktop.h"

namespace e2e {
namespace {

constexpr int settingsErrorLine = 26;
constexpr int pictureLeft = 10; // in the window's client area, at 96 dpi
constexpr int pictureTop = 10;
constexpr int pictureWidth = 440;
constexpr int pictureHeight = 600;

// 400 yuan for 09:00-18:00 with a break at noon, Monday to Friday with China's calendar; 360
// before 12 October 2026 by history.txt. At 12:30 on the 13th, in the break, no figure moves.
const std::string week = " start=09:00 end=18:00 workdays=12345 holidays=cn lunch=12:00-13:00";
const std::string payFile = "version=1\nwage=400.00\nstart=09:00\nend=18:00\nstyle=farm\npinned=1\nx=100\ny=100\n"
                            "workdays=12345\nholidays=cn\nlunch=12:00-13:00\n";
const std::string historyFile = "- wage=360.00" + week + "\n2026-10-12 wage=400.00" + week + "\n";
const std::string instant = "2026-10-13 12:30";

// The save dialog, once it is up.
std::optional<ScreenWindow> saveDialog() {
    return waitFor([] {
        const auto shown = windowsTitled("Save As");
        return shown.empty() ? std::nullopt : std::optional<ScreenWindow>(shown.front());
    });
}

class HistoryDesktop : public PetDesktopTest {
protected:
    void TearDown() override {
        PetDesktopTest::TearDown();
        waitUntil([] { return windowsTitled("收入记录").empty(); }, 5s);
    }

    // The window opened from the pet's menu, with the keyboard.
    std::optional<ScreenWindow> openHistory(const Geometry& pet) {
        chooseFromPetMenu(pet, historyItem);
        auto window = waitFor([] {
            const auto shown = windowsTitled("收入记录");
            return shown.empty() ? std::nullopt : std::optional<ScreenWindow>(shown.front());
        });
        if (window) giveKeyboardFocus(*window);
        return window;
    }

    // --history-preview's picture of `month` (the instant's when empty) at the instant.
    std::optional<Image> preview(const std::string& month) {
        const fs::path file = folder / ("history-" + month + ".png");
        std::vector<std::string> args = {"--history-preview", programPath(Program::wine, file), "--settings",
                                         programPath(Program::wine, settings), "--at", instant};
        if (!month.empty()) args.insert(args.end(), {"--month", month});
        if (run(Program::wine, args) != 0) return std::nullopt;
        return readPng(file);
    }

    // The program on history.txt at the test's instant, and its history window opened from the pet.
    // The save dialog is the system's, titled in its language: "Save As" on an English system,
    // "另存为" on a Chinese one (docs/wine.md, The system's language from the Unix locale).
    std::optional<ScreenWindow> startAndOpenHistory() {
        writeBytes(folder / "history.txt", historyFile);
        const auto pet = startWithPet(payFile, {"--test-clock", instant}, inLocale("C.UTF-8"));
        if (!pet) return std::nullopt;
        return openHistory(pet->geometry);
    }

    // Enter on "导出 CSV…" and the path typed into the save dialog.
    void exportTo(const ScreenWindow& window, const std::string& path) {
        pressKeysIn(window.id, "Return");
        const auto dialog = saveDialog();
        ASSERT_TRUE(dialog) << "the save dialog";
        pressKeysIn(dialog->id, "ctrl+a");
        typeText(path);
        pressKeys("Return");
    }
};

// Where the window's client area begins on the screen.
std::optional<std::pair<int, int>> clientOrigin() {
    std::istringstream text(probe("client history"));
    int x = 0;
    int y = 0;
    if (!(text >> x >> y)) return std::nullopt;
    return std::pair{x, y};
}

// Every opaque pixel of the picture is on the screen where the window paints it.
bool windowShows(const Image& picture) {
    const auto origin = clientOrigin();
    if (!origin) return false;
    const Image screen = screenshot();
    int compared = 0;
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            const std::uint32_t expected = picture.at(x, y);
            if (alpha(expected) != 255) continue;
            ++compared;
            if (rgb(screen.at(origin->first + pictureLeft + x, origin->second + pictureTop + y)) != rgb(expected))
                return false;
        }
    }
    return compared > pictureWidth * pictureHeight / 2;
}

// The first save that changes the wage writes the pay before it from the start and the new one
// from today, then the settings file; a start on settings edited by hand adds the day it saw them;
// a history.txt that cannot be written keeps the settings file as it was, and the window says so.
TEST_F(HistoryDesktop, AWageChangedInTheSettingsWindowIsWrittenToHistoryTxtFirst) {
    const std::string before = settingsFile("farm");
    auto pet = startWithPet(before, {"--test-clock", "2026-12-16 10:00"});
    ASSERT_TRUE(pet);
    chooseFromPetMenu(pet->geometry, settingsItem);
    auto form = waitFor(settingsWindow);
    ASSERT_TRUE(form);
    enterInFirstField(*form, "900");
    const std::string after = settingsFile("farm", 100, 100, "900.00");
    ASSERT_TRUE(waitUntil([&] { return readBytes(settings) == after; })) << readBytes(settings);
    const std::string history = "- wage=800.00 start=09:00 end=17:00\n2026-12-16 wage=900.00 start=09:00 end=17:00\n";
    EXPECT_EQ(readBytes(folder / "history.txt"), history);

    program.reset();
    const std::string edited = settingsFile("farm", 100, 100, "950.00");
    pet = startWithPet(edited, {"--test-clock", "2026-12-18 10:00"});
    ASSERT_TRUE(pet);
    EXPECT_TRUE(waitUntil([&] {
        return readBytes(folder / "history.txt") == history + "2026-12-18 wage=950.00 start=09:00 end=17:00\n";
    })) << readBytes(folder / "history.txt");

    fs::remove(folder / "history.txt");
    fs::create_directory(folder / "history.txt");
    chooseFromPetMenu(pet->geometry, settingsItem);
    form = waitFor(settingsWindow);
    ASSERT_TRUE(form);
    enterInFirstField(*form, "1000");
    EXPECT_TRUE(waitUntil([] {
        return controlText("settings", settingsErrorLine) == "配置保存失败；未应用修改，请检查用户目录权限。";
    }));
    EXPECT_EQ(readBytes(settings), edited);
    EXPECT_TRUE(fs::is_directory(folder / "history.txt"));
}

// Opened from the menu, the window shows the instant's month as the preview draws it, and
// history.txt's skipped line beside it; PageUp shows the month before, and Right comes back.
TEST_F(HistoryDesktop, TheWindowShowsThePreviewsPictureAndMovesMonthsWithTheKeyboard) {
    constexpr int linesNote = 166;
    writeBytes(folder / "history.txt", historyFile + "12 October wage=400.00\n");
    const auto pet = startWithPet(payFile, {"--test-clock", instant});
    ASSERT_TRUE(pet);
    const auto october = preview("");
    const auto september = preview("2026-09");
    ASSERT_TRUE(october && september);
    ASSERT_EQ(october->width, pictureWidth);
    ASSERT_EQ(october->height, pictureHeight);
    const auto window = openHistory(pet->geometry);
    ASSERT_TRUE(window);
    EXPECT_TRUE(waitUntil([&] { return windowShows(*october); })) << "this month";
    EXPECT_EQ(controlText("history", linesNote),
              "history.txt 中以下 1 行无法识别，已跳过： | 第 3 行（开头应是日期 YYYY-MM-DD 或 -）：12 October wage=400.00");
    pressKeysIn(window->id, "Prior");
    EXPECT_TRUE(waitUntil([&] { return windowShows(*september); })) << "the month before";
    pressKeysIn(window->id, "Right");
    EXPECT_TRUE(waitUntil([&] { return windowShows(*october); })) << "this month again";
    pressKeysIn(window->id, "Next");
    EXPECT_TRUE(waitUntil([&] { return windowShows(*october); })) << "no month after today's";
}


// Enter on "导出 CSV…" opens the save dialog with this year so far; the file it names holds the
// bytes of --history-csv for that range at that instant.
TEST_F(HistoryDesktop, TheExportIsSavedThroughTheDialogWithTheKeyboard) {
    const auto window = startAndOpenHistory();
    ASSERT_TRUE(window);
    const fs::path expected = folder / "expected.csv";
    ASSERT_EQ(run(Program::wine, {"--history-csv", programPath(Program::wine, expected), "--settings",
                                  programPath(Program::wine, settings), "--from", "2026-01-01", "--to",
                                  "2026-10-13", "--at", instant}),
              0);
    const fs::path saved = folder / "days.csv";
    exportTo(*window, programPath(Program::wine, saved));
    EXPECT_TRUE(waitUntil([&] { return fs::exists(saved) && readBytes(saved) == readBytes(expected); }))
        << (fs::exists(saved) ? readBytes(saved) : "no file");
}

// A file that cannot be written is told in the window, and nothing is left of it.
TEST_F(HistoryDesktop, AFileThatCannotBeWrittenIsToldInTheWindow) {
    constexpr int errorLine = 165;
    const fs::path lockedFolder = folder / "locked";
    fs::create_directory(lockedFolder);
    const Unwritable locked(lockedFolder);
    if (!locked.failure().empty()) GTEST_SKIP() << locked.failure();
    const auto window = startAndOpenHistory();
    ASSERT_TRUE(window);
    const std::string refused = programPath(Program::wine, lockedFolder / "days.csv");
    exportTo(*window, refused);
    EXPECT_TRUE(waitUntil([&] {
        return controlText("history", errorLine) == "无法写入 " + refused + "（文件可能正在其他程序中打开），未作更改。";
    })) << controlText("history", errorLine);
    EXPECT_EQ(namesIn(lockedFolder), std::set<std::string>{});
}

} // namespace
} // namespace e2e
