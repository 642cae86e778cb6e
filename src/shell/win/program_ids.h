// Every number and name by which Windows knows a part of the program: its resources, window
// classes, private messages, timers and menu commands. The resource script includes this file
// too, and a resource compiler reads only the part outside RC_INVOKED's C++ block.
#pragma once

#define IDI_PROGRAM 101 // icon group, 16 to 256 pixels

#ifndef RC_INVOKED
#include <windows.h>

namespace windowClass {
inline constexpr wchar_t host[] = L"QuillmereHost";
inline constexpr wchar_t pet[] = L"QuillmerePet";
inline constexpr wchar_t settings[] = L"QuillmereSettings";
inline constexpr wchar_t workingWeek[] = L"QuillmereWorkingWeek";
inline constexpr wchar_t noticeImport[] = L"QuillmereNoticeImport";
inline constexpr wchar_t history[] = L"QuillmereHistory";
} // namespace windowClass

// The single-instance mutex ("Local\" + this + key) and the host window's title (this + key).
inline constexpr wchar_t instanceNamePrefix[] = L"Quillmere-";

inline constexpr UINT trayCallbackMessage = WM_APP + 1;
inline constexpr UINT activationRequest = WM_APP + 2;  // from a second launch
inline constexpr UINT hostRequestMessage = WM_APP + 3; // a window's request of the host (HostRequest)

// What a window below the host asks of it.
enum class HostRequest : WPARAM {
    showMenu, // the program menu at the pointer
    quit,     // the orderly end of the program
};

inline constexpr UINT trayIconId = 1;
inline constexpr int hideKeyId = 1; // the host's one global hotkey

struct WindowTimer {
    UINT_PTR id;
    UINT period; // milliseconds
};

inline constexpr WindowTimer animationTimer{1, 33};      // pet window, while the pet is visible
inline constexpr WindowTimer uiCheckTimer{2, 150};       // host, one stage of the interface check per tick
inline constexpr WindowTimer captureTimer{3, 200};       // host, once
inline constexpr WindowTimer launchReportTimer{4, 100};  // host, once
inline constexpr UINT_PTR exitAfterTimerId = 5;          // host, once; its period comes from the command line
inline constexpr WindowTimer hideKeyReleaseTimer{6, 50}; // host, while a hide key that repeats is held
inline constexpr WindowTimer dayWatchTimer{7, 1000};     // host, while a calendar notice may come: has the day changed?
// Host, while a notification shows: its time on the screen before the next one waiting takes its place.
inline constexpr WindowTimer noticeTimer{8, 6000};
inline constexpr WindowTimer dayFilesSettleTimer{9, 200}; // host, once after the settings folder changed
inline constexpr WindowTimer dayFilesPollTimer{10, 2000}; // host, where the settings folder cannot be watched
inline constexpr WindowTimer trayTipTimer{11, 1000};      // host, while settings are in force: the tip's figures
inline constexpr WindowTimer scenesSettleTimer{20, 200};  // host, once after the scenes folder changed
inline constexpr WindowTimer scenesPollTimer{21, 2000};   // host, while the scenes folder is not watched

// The program menu's items, shared by the tray icon and the pet, numbered from the menu's own base.
inline constexpr int menuBase = 99;
enum MenuCommand : int {
    showOrHide = menuBase + 1,
    togglePinned = menuBase + 2,
    farmScene = menuBase + 3,
    fishingScene = menuBase + 4,
    openSettings = menuBase + 5,
    exitProgram = menuBase + 6,
    openWorkingWeek = menuBase + 7,
    restToday = menuBase + 8,
    workToday = menuBase + 9,
    smoothPace = menuBase + 10,
    ecoPace = menuBase + 11,
    stillPace = menuBase + 12,
    toggleClickThrough = menuBase + 13,
    opacityChoice = menuBase + 14, // to + 17, one per entry of opacityChoices, in its order
    toggleStartWithWindows = menuBase + 18,
    toggleOvertime = menuBase + 19,
    toggleMask = menuBase + 20,
    sizeChoice = menuBase + 21, // to + 23, one per entry of sizeChoices, in its order
    openHistory = menuBase + 24,
    toggleTrayAmount = menuBase + 25,
    languageChoice = menuBase + 26, // to + 27, one per Language, in its order
    openScenesFolder = menuBase + 100,
    packChoice = menuBase + 101, // to + 164, one per scene pack the menu offers, in its order
};
inline constexpr int mostMenuPacks = 64;
#endif
