#include "shell/entry.h"

#include "base/file_io.h"
#include "base/system_clock.h"
#include "model/earnings.h"
#include "model/history_csv.h"
#include "model/imported_calendar.h"
#include "model/scene_state.h"
#include "model/self_check.h"
#include "model/settings.h"
#include "model/settings_file.h"
#include "model/paid_days.h"
#include "model/pay_history.h"
#include "model/tray_figure.h"
#include "model/user_days.h"
#include "model/working_week.h"
#include "render/history_picture.h"
#include "render/png.h"
#include "render/preview.h"
#include "render/program_icon.h"
#include "render/tray_icon.h"
#include "shell/config_path.h"
#include "shell/history_view.h"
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

// The files beside a settings file that decide its days and their pay, only read, each as
// forgiving as ever.
struct DaysBeside {
    explicit DaysBeside(const std::wstring& settingsPath)
        : userDays(loadUserDays(userDaysPath(settingsPath))),
          calendar(loadImportedCalendar(importedCalendarPath(settingsPath))),
          overtime(loadOvertime(overtimePath(settingsPath))), history(loadPayHistory(payHistoryPath(settingsPath))) {}
    KnownDays known() const { return {userDays.days, importsOf(calendar), overtime.periods, history.periods}; }

    UserDays userDays;
    ImportedCalendar calendar;
    OvertimeList overtime;
    PayHistory history;
};

// A settings file and the files beside it, as the modes that only read them have them.
struct SettingsRead {
    Settings settings;
    DaysBeside days;
};

// Nothing when the settings file is missing or invalid. What is shown speaks the file's language
// unless "--lang" asked another.
std::optional<SettingsRead> readSettings(const Args& args, const std::wstring& settingsPath) {
    auto settings = loadSettings(settingsPath);
    if (!settings) return std::nullopt;
    if (!has(args, L"--lang")) showLanguage(settings->lang);
    return SettingsRead{std::move(*settings), DaysBeside(settingsPath)};
}

// The instant of "--at", the present one without it; nothing when its text names no instant.
std::optional<std::uint64_t> instantOf(const Args& args) {
    if (!has(args, L"--at")) return fileTimeNow();
    return previewInstant(arg(args, L"--at"));
}

// The pet as a settings file's working week shows it at an instant. Every argument is judged
// before any file is read, and the settings file and the day files beside it are only read.
int runWeekPreview(const Args& args) {
    if (!has(args, L"--settings")) return exitBadSetup;
    const auto at = instantOf(args);
    if (!at) return exitBadSetup;
    const auto elapsed = previewElapsed(arg(args, L"--elapsed"));
    const auto folder = sceneFolder(args);
    if (!elapsed || (folder && folder->empty())) return exitBadSetup;

    const DrawingLibrary drawing;
    if (!drawing.started()) return exitNoDrawing;
    const auto read = readSettings(args, arg(args, L"--settings"));
    if (!read) return 1;
    const Settings& settings = read->settings;
    const KnownDays known = read->days.known();
    const PayShown shown = payShownAt(settings, known, *at);
    const PetLines lines = petLinesOf(settings, settings.month ? monthEarnedAt(settings, known, *at) : 0,
                                      daysToPayday(settings, known, *at));
    const std::wstring path = arg(args, L"--preview");
    if (!folder)
        return exportPreviewWithLines(path, sceneNamed(settings.style), *elapsed, shown, lines, sizeScale(settings))
            ? 0
            : 1;
    const auto art = packForPreview(*folder);
    if (!art) return 1;
    const PackScene scene{&*art, sceneStateAt(settings, known, *at)};
    return exportPreviewWithLines(path, scene, *elapsed, shown, lines, sizeScale(settings)) ? 0 : 1;
}

// The file a switch names: empty when it names none, or only the next switch.
std::wstring outputPath(const Args& args, std::wstring_view name) {
    std::wstring path = arg(args, name);
    return path.starts_with(L"--") ? std::wstring() : path;
}

// The days of a settings file from "--from" to "--to" at an instant, as the pay history's export
// writes them, to the file "--history-csv" names, through an atomic replace. Every argument is
// judged before any file is read; the settings file and the files beside it are only read.
int runHistoryExport(const Args& args) {
    const std::wstring out = outputPath(args, L"--history-csv");
    if (out.empty() || !has(args, L"--settings")) return exitBadSetup;
    const auto range = exportRange(arg(args, L"--from"), arg(args, L"--to"));
    if (!range) return exitBadSetup;
    const auto at = instantOf(args);
    if (!at) return exitBadSetup;

    const auto read = readSettings(args, arg(args, L"--settings"));
    if (!read) return 1;
    const std::vector<PaidDay> days = paidDays(read->settings, read->days.known(), dayNumber(range->first), dayNumber(range->last), *at);
    return replaceFileAtomically(out, historyCsv(days)) ? 0 : 1;
}

// The pay history's picture of a month ("--month", else the instant's) at an instant, at 96 dpi,
// for a settings file, to the PNG file "--history-preview" names. Every argument is judged before
// any file is read; the settings file and the files beside it are only read.
int runHistoryPreview(const Args& args) {
    const std::wstring out = outputPath(args, L"--history-preview");
    if (out.empty() || !has(args, L"--settings")) return exitBadSetup;
    const auto at = instantOf(args);
    if (!at) return exitBadSetup;
    const auto month = has(args, L"--month") ? previewMonth(arg(args, L"--month")) : civilDate(beijingDay(*at));
    if (!month) return exitBadSetup;

    const DrawingLibrary drawing;
    if (!drawing.started()) return exitNoDrawing;
    const auto read = readSettings(args, arg(args, L"--settings"));
    if (!read) return 1;
    const HistoryMonth shown = historyMonth(read->settings, read->days.known(), month->year, month->month, *at);
    return exportHistoryPicture(out, shown, read->settings.mask, 1) ? 0 : 1;
}

// The notification-area icon as a settings file's working week shows it at an instant: its figure,
// or the program's own icon. Every argument is judged before any file is read, and the files are
// only read.
int runTrayPreview(const Args& args) {
    const auto request = trayPreviewRequest(args);
    if (!request) return exitBadSetup;
    const DrawingLibrary drawing;
    if (!drawing.started()) return exitNoDrawing;
    const auto read = readSettings(args, request->settings);
    if (!read) return 1;
    const auto figure = trayFigure(read->settings, payShownAt(read->settings, read->days.known(), request->at));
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
    // The checks and the capture speak Chinese on every system, unless asked another language.
    if (desktopLanguageFixed(args)) launch.fixedLanguage = languageSwitch(args).language.value_or(Language::zh);
    return launch;
}

} // namespace

int runProgram(const Args& args) {
    const LanguageSwitch language = languageSwitch(args);
    if (language.refused || testClockRefused(args)) return exitBadSetup;
    if (language.language) showLanguage(*language.language);
    // A working-week or icon preview reads the settings file it is given and needs no path of its own.
    const RunMode mode = runMode(args);
    if (mode == RunMode::weekPreview) return runWeekPreview(args);
    if (mode == RunMode::trayPreview) return runTrayPreview(args);
    if (mode == RunMode::noticeImport) return runNoticeImport(args);
    if (mode == RunMode::sceneCheck) return runSceneCheck(args);
    if (mode == RunMode::historyExport) return runHistoryExport(args);
    if (mode == RunMode::historyPreview) return runHistoryPreview(args);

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
