// The desktop shell's whole state: one set of variables, touched only on the user-interface
// thread, and the functions the shell's files call on one another.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/settings.h"
#include "model/unique_handle.h"
#include "render/canvas.h"

// Deleters are named functions, not lambdas, so that these types are the same in every file.
inline void destroyIcon(HICON icon) { DestroyIcon(icon); }
inline void deleteGdiObject(HGDIOBJ object) { DeleteObject(object); }
inline void deleteMemoryDC(HDC dc) { DeleteDC(dc); }
inline void releaseScreenDC(HDC dc) { ReleaseDC(nullptr, dc); }
inline void closeKernelHandle(HANDLE handle) { CloseHandle(handle); }
inline void destroyMenu(HMENU menu) { DestroyMenu(menu); }

using UniqueIcon = Unique<HICON, destroyIcon>;
using UniqueFont = Unique<HFONT, deleteGdiObject>;
using UniqueBitmap = Unique<HBITMAP, deleteGdiObject>;
using UniqueMemoryDC = Unique<HDC, deleteMemoryDC>;
using UniqueScreenDC = Unique<HDC, releaseScreenDC>;
using UniqueKernelHandle = Unique<HANDLE, closeKernelHandle>;
using UniqueMenu = Unique<HMENU, destroyMenu>;

// Window messages and timers of the program.
inline constexpr UINT trayCallbackMessage = WM_APP + 1;
inline constexpr UINT activationRequest = WM_APP + 2;
inline constexpr UINT_PTR animationTimerId = 1;  // pet window, 33 ms
inline constexpr UINT_PTR uiSelfTestTimerId = 2; // host, 150 ms
inline constexpr UINT_PTR captureTimerId = 3;    // host, 200 ms, once
inline constexpr UINT_PTR launchReportTimerId = 4; // host, 100 ms, once
inline constexpr UINT_PTR exitAfterTimerId = 5;  // host, once

inline constexpr wchar_t displayName[] = L"brindlework";

struct ShellState {
    HINSTANCE instance = nullptr;
    UINT dpi = 96;                 // sizes the pet window and its frame bitmap
    UINT taskbarCreated = 0;       // the registered "TaskbarCreated" message

    // The pet's frame bitmap, kept from frame to frame and rebuilt when its size changes.
    int dibW = 0;
    int dibH = 0;
    std::uint32_t* dibBits = nullptr;
    UniqueBitmap dib;
    UniqueMemoryDC dibDC;
    HGDIOBJ oldBitmap = nullptr;
    std::optional<DisplayList> shownFrame; // what the pixels show; equal frames are not redrawn

    std::vector<std::string> testChecks; // names of the interface checks passed so far
    std::wstring uiFontName = L"Microsoft YaHei";
    double entered = 0;            // tick-count seconds at which the pet's animation started
    int applicationExit = 0;       // exit code when the message loop ends
    int testStage = 0;             // next stage of the interface check
    int timerStarts = 0;           // successful starts of the animation timer
    int petCreations = 0;          // pet windows created
    std::uint64_t frameTicks = 0;  // animation ticks seen, and frames actually pushed to the screen
    std::uint64_t framesPushed = 0;
    bool quitting = false;
    bool previewMode = false;
    bool testing = false;
    bool animationTimer = false;
    std::wstring launchReport;
    std::wstring previewSettings;
    std::wstring testReport;
    std::wstring configPath;
    std::optional<Settings> current; // empty until the user has saved valid settings
    NOTIFYICONDATAW tray{};
    UniqueIcon iconSmall;
    UniqueIcon iconLarge;
    UniqueFont uiFont;
    HWND errorLabel = nullptr;
    std::array<HWND, 3> fields{}; // wage, start, end
    HWND settingsWnd = nullptr;
    HWND pet = nullptr;
    HWND host = nullptr;
};

extern ShellState shell;

// startup.cpp
void quit();

// pet_window.cpp
LRESULT CALLBACK PetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void startPet();
void restorePetLevel();
void render();
void startTimer();
void stopAnimation();
void releaseDIB();
void leaveTopmostBand(HWND window);
double tickSeconds();

// tray.cpp
LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void fillTray();
void menu();
void command(int id);

// settings_window.cpp
LRESULT CALLBACK SettingsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void presentSettings();
std::wstring text(HWND window);

// launch_report.cpp
void launchSnapshot();

// ui_self_check.cpp
void uiStep();
bool captureSettings(const std::wstring& path);
