// What the check modes and the benchmarks ask of a run and count in it, kept apart from the
// program's own state: the program never decides anything on these.
#pragma once
#include <cstdint>
#include <string>

struct CheckState {
    std::wstring launchReport;        // "--launch-report": written once, a moment after start-up
    std::wstring testReport;          // the interface check's report, or the capture's status file
    std::wstring previewSettings;     // the picture of the settings window
    int petCreations = 0;             // pet windows created
    int timerStarts = 0;              // successful starts of the animation timer
    std::uint64_t frameTicks = 0;     // animation ticks seen
    std::uint64_t framesPushed = 0;   // frames actually pushed to the screen
    std::uint64_t iconsMade = 0;      // notification-area icons the program drew (drawn_icon.h)
    std::uint64_t iconsDestroyed = 0; // and destroyed
};

extern CheckState checks;
