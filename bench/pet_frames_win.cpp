// What the pet costs while little moves: the real desktop program runs the pet for a while on a
// scratch settings file, and prints how many animation ticks it saw and how many frames it
// actually drew and pushed to the screen (an unchanged picture is neither). The pet earns what a
// user does, 500 yuan over a 09:00–17:00 shift, and its clock starts at 11:00 on a Wednesday, so
// that the amount grows throughout the run whenever it is made. With "tray" the amount is in the
// notification-area icon too, as the desktop mode draws it (a check mode shows the program's own
// icon), and the run prints how many icons it drew.
//   pet_frames.exe [milliseconds] [farm|fishing] [smooth|eco|still] [tray]
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "base/json_report.h"
#include "shell/command_line.h"
#include "shell/entry.h"
#include "shell/win/check_state.h"
#include "shell/win/shell_state.h"

int wmain(int argc, wchar_t** argv) {
    const std::wstring duration = argc > 1 ? argv[1] : L"19500";
    const std::string style = argc > 2 && std::wstring(argv[2]) == L"farm" ? "farm" : "fishing";
    const std::wstring paceName = argc > 3 ? argv[3] : L"smooth";
    const std::string paceLine = paceName == L"eco" ? "pace=eco\n" : paceName == L"still" ? "pace=still\n" : "";
    const bool tray = argc > 4 && std::wstring(argv[4]) == L"tray";

    wchar_t temporary[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, temporary);
    // One file a process, so that several runs side by side each keep their own.
    const std::wstring settings =
        std::wstring(temporary) + L"brindlework-pet-frames-" + std::to_wstring(GetCurrentProcessId()) + L".ini";
    // The amount grows by a cent about every 0.6 seconds.
    writeReport(settings,
                "version=1\nwage=500.00\nstart=09:00\nend=17:00\nstyle=" + style + "\npinned=1\nx=100\ny=100\n" +
                    paceLine + (tray ? "trayamount=1\n" : ""));

    shell.instance = GetModuleHandleW(nullptr);
    const DrawingLibrary drawing;
    DesktopLaunch launch;
    launch.configPath = settings;
    // Beside any running pet: no single-instance handshake (the settings file is the process's own
    // when the desktop mode runs for the icon).
    launch.testing = !tray;
    launch.exitAfter = duration;
    launch.testClock = previewInstant(L"2026-05-13 11:00");
    const int exitCode = runDesktop(launch);
    DeleteFileW(settings.c_str());

    const double seconds = std::wcstod(duration.c_str(), nullptr) / 1000.0;
    std::printf(
        "%s scene%s, %.1f s: %llu animation ticks, %llu frames pushed (%.1f%% of ticks, %.2f per second)\n",
        style.c_str(), paceLine.empty() ? "" : (", " + paceLine.substr(0, paceLine.size() - 1)).c_str(), seconds,
        static_cast<unsigned long long>(checks.frameTicks), static_cast<unsigned long long>(checks.framesPushed),
        checks.frameTicks ? 100.0 * static_cast<double>(checks.framesPushed) / static_cast<double>(checks.frameTicks)
                          : 0.0,
        static_cast<double>(checks.framesPushed) / seconds);
    if (tray) std::printf("%llu tray icons drawn\n", static_cast<unsigned long long>(checks.iconsMade));
    return exitCode;
}
