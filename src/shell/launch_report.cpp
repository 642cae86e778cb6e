// The launch report: one line of JSON describing what a moment after start-up is visible, for
// scripts that start the program and want to know it came up as expected.
#include <locale>
#include <sstream>

#include "model/report.h"
#include "shell/shell_state.h"

namespace {

const char* boolean(bool value) { return value ? "true" : "false"; }

bool titled(HWND window) { return window && text(window) == displayName; }

// As a stream writes a double by default: at most six significant digits, no trailing zeros.
std::string defaultNumber(double value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

} // namespace

void launchSnapshot() {
    const bool configured = shell.current.has_value();
    std::string report = "{\"trayNameMatches\":";
    report += boolean(lstrcmpW(shell.tray.szTip, displayName) == 0);
    report += ",\"petNameMatches\":";
    report += boolean(titled(shell.pet));
    report += ",\"settingsNameMatches\":";
    report += boolean(titled(shell.settingsWnd));
    report += ",\"setupRequired\":";
    report += boolean(!configured);
    report += ",\"petVisible\":";
    report += boolean(shell.pet && IsWindowVisible(shell.pet));
    report += ",\"activeAnimationTimers\":";
    report += shell.animationTimer ? "1" : "0";
    report += ",\"petCreations\":" + std::to_string(shell.petCreations);
    report += ",\"style\":\"" + (configured ? shell.current->style : std::string("not-started"));
    report += "\",\"wage\":" + defaultNumber(configured ? shell.current->wage : 0.0) + "}";
    writeReport(shell.launchReport, report);
}
