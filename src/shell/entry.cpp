#include "shell/entry.h"

#include "base/system_clock.h"
#include "model/earnings.h"
#include "model/imported_calendar.h"
#include "model/scene_state.h"
#include "model/self_check.h"
#include "model/settings.h"
#include "model/settings_file.h"
#include "model/tray_figure.h"
#include "model/user_days.h"
#include "model/working_week.h"
#include "render/png.h"
#include "render/preview.h"
#include "render/program_icon.h"
#include "render/tray_icon.h"
#include "shell/config_path.h"
#include "shell/notice_import.h"
#include "shell/pet_lines.h"
#include "shell/scene_check.h"

namespace {

// The folder "--scene" names; nothing when the switch is not given; an empty text when it names none.
std::optional<std::wstring> sceneFolder(const Args& args) {
    if (!has(args, L"--scene")) return std::nullopt;
    return arg(args, L"--scene");
}

int runPreviewExport(const Args& args) {
    const Scene scene = arg(args, L"--style") == L"fishing" ? Scene::fishing : Scene::farm;
    const auto elapsed = previewElapsed(arg(args, L"--elapsed"));
    const auto folder = sceneFolder(args);
    if (!elapsed || (folder && folder->empty())) return exitBadSetup;
    const std::wstring path = arg(args, L"--preview");
    if (!folder) return exportPreview(path, scene, *elapsed, 175.0, 1) ? 0 : 1;
    const auto art = packForPreview(*folder);
    if (!art) return 1;
    return exportPreviewWithLines(path, PackScene{&*art, SceneState::working}, *elapsed, PayShown{175.0, {}, {}},
                                  PetLines{}, 1)
        ? 0
        : 1;
}

// The day files beside a settings file, only read, each as forgiving as ever.
struct DaysBeside {
    explicit DaysBeside(const std::wstring& settingsPath)
        : userDays(loadUserDays(userDaysPath(settingsPath))),
          calendar(loadImportedCalendar(importedCalendarPath(settingsPath))),
          overtime(loadOvertime(overtimePath(settingsPath))) {}
    KnownDays known() const { return {userDays.days, importsOf(calendar), overtime.periods}; }

    UserDays userDays;
    ImportedCalendar calendar;
    OvertimeList overtime;
};

// The pet as a settings file's working week shows it at an instant. Every argument is judged
// before any file is read, and the settings file and the day files beside it are only read.
int runWeekPreview(const Args& args) {
    if (!has(args, L"--settings")) return exitBadSetup;
    std::optional<std::uint64_t> instant;
    if (has(args, L"--at")) {
        instant = previewInstant(arg(args, L"--at"));
        if (!instant) return exitBadSetup;
    }
    const auto elapsed = previewElapsed(arg(args, L"--elapsed"));
    const auto folder = sceneFolder(args);
    if (!elapsed || (folder && folder->empty())) return exitBadSetup;

    const DrawingLibrary drawing;
    if (!drawing.started()) return exitNoDrawing;
    const std::wstring settingsPath = arg(args, L"--settings");
    const auto settings = loadSettings(settingsPath);
    if (!settings) return 1;
    const DaysBeside days(settingsPath);
    const KnownDays known = days.known();
    const std::uint64_t at = instant ? *instant : fileTimeNow();
    const PayShown shown = payShownAt(*settings, known, at);
    const PetLines lines = petLinesAt(*settings, known, at, settings->month ? monthEarnedAt(*settings, known, at) : 0);
    const std::wstring path = arg(args, L"--preview");
    if (!folder)
        return exportPreviewWithLines(path, sceneNamed(settings->style), *elapsed, shown, lines, sizeScale(*settings))
            ? 0
            : 1;
    const auto art = packForPreview(*folder);
    if (!art) return 1;
    const PackScene scene{&*art, sceneStateAt(*settings, known, at)};
    return exportPreviewWithLines(path, scene, *elapsed, shown, lines, sizeScale(*settings)) ? 0 : 1;
}

// The notification-area icon as a settings file's working week shows it at an instant: its figure,
// or the program's own icon. Every argument is judged before any file is read, and the files are
// only read.
int runTrayPreview(const Args& args) {
    const auto request = trayPreviewRequest(args);
    if (!request) return exitBadSetup;
    const DrawingLibrary drawing;
    if (!drawing.started()) return exitNoDrawing;
    const auto settings = loadSettings(request->settings);
    if (!settings) return 1;
    const DaysBeside days(request->settings);
    const auto figure = trayFigure(*settings, payShownAt(*settings, days.known(), request->at));
    const IconPicture icon =
        figure ? trayFigureIcon(*figure, request->theme, request->size) : programIcon(request->size);
    return saveStraightPng(request->picture, icon.pixels.data(), icon.size, icon.size) ? 0 : 1;
}

// "--test-clock" sets the desktop program's clock for a test, on a test settings file only; one
// without it, or one that names no instant, stops the run before anything is read.
bool testClockRefused(const Args& args) {
    if (!has(args, L"--test-clock")) return false;
    return !has(args, L"--test-configpath") || !previewInstant(arg(args, L"--test-clock"));
}

DesktopLaunch desktopLaunch(const Args& args, std::wstring configPath, bool testing, bool previewMode) {
    DesktopLaunch launch;
    launch.configPath = std::move(configPath);
    launch.testing = testing;
    launch.previewMode = previewMode;
    launch.testSettingsFile = has(args, L"--test-configpath");
    launch.launchReport = arg(args, L"--launch-report");
    if (has(args, L"--test-configpath") && has(args, L"--test-exit-after")) {
        launch.exitAfter = arg(args, L"--test-exit-after");
    }
    if (has(args, L"--test-clock")) launch.testClock = previewInstant(arg(args, L"--test-clock"));
    if (has(args, L"--ui-self-test")) {
        launch.uiSelfTest = true;
        launch.testReport = arg(args, L"--ui-self-test");
        launch.previewSettings = arg(args, L"--settings-preview");
    }
    // The capture's paths are set after the interface check's, and win.
    if (previewMode && has(args, L"--settings-preview")) {
        launch.settingsCapture = true;
        launch.previewSettings = arg(args, L"--preview");
        launch.testReport = launch.previewSettings + L".json";
    }
    return launch;
}

} // namespace

int runProgram(const Args& args) {
    if (testClockRefused(args)) return exitBadSetup;
    // A working-week or icon preview reads the settings file it is given and needs no path of its own.
    const RunMode mode = runMode(args);
    if (mode == RunMode::weekPreview) return runWeekPreview(args);
    if (mode == RunMode::trayPreview) return runTrayPreview(args);
    if (mode == RunMode::noticeImport) return runNoticeImport(args);
    if (mode == RunMode::sceneCheck) return runSceneCheck(args);

    const bool testing = has(args, L"--self-test") || has(args, L"--ui-self-test");
    const bool previewMode = has(args, L"--preview");
    auto configPath = formConfigPath(args, testing || previewMode);
    if (!configPath) return exitBadSetup;

    if (mode == RunMode::modelSelfCheck) return runModelTests(*configPath, selfTestReportPath(args, *configPath));

    const DrawingLibrary drawing;
    if (!drawing.started()) return exitNoDrawing;
    if (mode == RunMode::previewExport) return runPreviewExport(args);
    return runDesktop(desktopLaunch(args, std::move(*configPath), testing, previewMode));
}
