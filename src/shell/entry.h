// The program's one entry: pick the run mode from the command line, run it, return its exit
// code. The Windows entry (entry_win.cpp) and its native twin (entry_posix.cpp) only build the
// argument list and provide the platform's desktop start-up and drawing library.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "shell/command_line.h"

// What the desktop start-up is asked to do besides running the pet.
struct DesktopLaunch {
    std::wstring configPath;
    bool testing = false;          // a check mode: no single-instance handshake
    bool previewMode = false;      // "--preview": likewise
    bool testSettingsFile = false; // "--test-configpath" was given
    std::wstring launchReport;     // "--launch-report": write the launch report here once
    // "--test-exit-after" text, when that switch is given and honoured ("--test-configpath" is present).
    std::optional<std::wstring> exitAfter;
    // "--test-clock": the system time at which the program's wall clock starts.
    std::optional<std::uint64_t> testClock;
    bool uiSelfTest = false;      // "--ui-self-test"
    bool settingsCapture = false; // "--preview" with "--settings-preview"
    std::wstring testReport;      // report of the interface check, or the capture's status file
    std::wstring previewSettings; // picture of the settings window
    // The language of a check or the capture, whatever the settings or the system say; none: the
    // settings' language, or at first use the system's.
    std::optional<Language> fixedLanguage;
};

int runProgram(const Args& args);

// Platform parts.
class DrawingLibrary {
public:
    DrawingLibrary();
    ~DrawingLibrary();
    DrawingLibrary(const DrawingLibrary&) = delete;
    DrawingLibrary& operator=(const DrawingLibrary&) = delete;
    bool started() const { return started_; }

private:
    unsigned long long token_ = 0;
    bool started_ = false;
};

int runDesktop(const DesktopLaunch& launch);
