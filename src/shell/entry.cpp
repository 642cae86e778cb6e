#include "shell/entry.h"

#include "model/report.h"
#include "model/settings.h"
#include "render/preview.h"
#include "shell/config_path.h"

namespace {

int runPreviewExport(const Args& args) {
    Settings settings;
    settings.style = arg(args, L"--style") == L"fishing" ? "fishing" : "farm";
    const auto elapsed = previewElapsed(arg(args, L"--elapsed"));
    if (!elapsed) return exitBadSetup;
    return exportPreview(arg(args, L"--preview"), settings, *elapsed, 175.0, 1) ? 0 : 1;
}

DesktopLaunch desktopLaunch(const Args& args, std::wstring configPath, bool testing, bool previewMode) {
    DesktopLaunch launch;
    launch.configPath = std::move(configPath);
    launch.testing = testing;
    launch.previewMode = previewMode;
    launch.launchReport = arg(args, L"--launch-report");
    if (has(args, L"--test-configpath") && has(args, L"--test-exit-after")) {
        launch.exitAfter = arg(args, L"--test-exit-after");
    }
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
    const bool testing = has(args, L"--self-test") || has(args, L"--ui-self-test");
    const bool previewMode = has(args, L"--preview");
    auto configPath = formConfigPath(args, testing || previewMode);
    if (!configPath) return exitBadSetup;

    const RunMode mode = runMode(args);
    if (mode == RunMode::modelSelfCheck) return runModelTests(*configPath, selfTestReportPath(args, *configPath));

    const DrawingLibrary drawing;
    if (!drawing.started()) return exitNoDrawing;
    if (mode == RunMode::previewExport) return runPreviewExport(args);
    return runDesktop(desktopLaunch(args, std::move(*configPath), testing, previewMode));
}
