#include "shell/win/launch_report.h"

#include "base/json_report.h"
#include "model/texts.h"
#include "shell/tray_tip.h"
#include "shell/win/check_state.h"
#include "shell/win/pet_window.h"
#include "shell/win/program_ids.h"
#include "shell/win/shell_state.h"

namespace {

bool titled(HWND window) { return window && windowText(window) == shownText(TextKey::programName); }

} // namespace

void writeLaunchReport() {
    const bool configured = shell.current.has_value();
    const std::string report =
        JsonObject()
            .add("trayNameMatches", trayTipName(shell.tray.szTip) == shownText(TextKey::programName))
            .add("petNameMatches", titled(shell.pet))
            .add("settingsNameMatches", titled(shell.settingsWnd))
            .add("setupRequired", !configured)
            .add("petVisible", petVisible())
            .add("activeAnimationTimers", animationRunning() ? 1 : 0)
            .add("petCreations", checks.petCreations)
            .add("style", configured ? shell.current->style : std::string("not-started"))
            .add("wage", configured ? shell.current->wage : 0.0)
            .text();
    writeReport(checks.launchReport, report);
}
