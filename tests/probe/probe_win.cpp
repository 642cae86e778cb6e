// A small Windows program the end-to-end tests run beside brindlework.exe under Wine, to do to
// the running program what the system or a user's other programs would: read its controls'
// state, restart the taskbar, change the display's DPI. It prints what it found and exits 0,
// or names what it could not do and exits 1.
//   probe.exe buttons SETTINGS             which settings-window buttons are drawn as default
//   probe.exe remove-tray-icon SETTINGS    what a taskbar that crashed does to the program's icon
//   probe.exe taskbar-created              what a restarted taskbar broadcasts
//   probe.exe dpi-changed SETTINGS pet|settings DPI
//                                          WM_DPICHANGED with a suggested rectangle, in the program
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "probe_messages.h"
#include "shell/instance_key.h"
#include "shell/program_ids.h"

namespace {

int fail(const char* what) {
    std::fprintf(stderr, "probe: %s\n", what);
    return 1;
}

HWND hostWindow(const std::wstring& settingsPath) {
    return FindWindowW(windowClass::host, (instanceNamePrefix + instanceKey(settingsPath)).c_str());
}

// The top-level window of class `className` that belongs to the same process as `host`.
HWND windowBeside(HWND host, const wchar_t* className) {
    struct Search {
        DWORD process;
        const wchar_t* className;
        HWND found;
    } search{0, className, nullptr};
    GetWindowThreadProcessId(host, &search.process);
    EnumWindows(
        [](HWND window, LPARAM data) {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (process != s.process || lstrcmpW(name, s.className) != 0) return TRUE;
            s.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool drawnAsDefault(HWND button) { return (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

int printDefaultButtons(const std::wstring& settingsPath) {
    const HWND window = windowBeside(hostWindow(settingsPath), windowClass::settings);
    if (!window) return fail("no settings window");
    std::printf("save=%s cancel=%s\n", drawnAsDefault(GetDlgItem(window, IDOK)) ? "default" : "plain",
                drawnAsDefault(GetDlgItem(window, IDCANCEL)) ? "default" : "plain");
    return 0;
}

int removeTrayIcon(const std::wstring& settingsPath) {
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = hostWindow(settingsPath);
    icon.uID = trayIconId;
    if (!icon.hWnd) return fail("no running program for that settings file");
    return Shell_NotifyIconW(NIM_DELETE, &icon) ? 0 : fail("the icon was not removed");
}

int broadcastTaskbarCreated() {
    const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return PostMessageW(HWND_BROADCAST, message, 0, 0) ? 0 : fail("the broadcast failed");
}

// The hook runs in the window's own thread, where the suggested rectangle can be handed over.
int changeDpi(const std::wstring& settingsPath, const std::wstring& which, UINT dpi) {
    const HWND host = hostWindow(settingsPath);
    if (!host) return fail("no running program for that settings file");
    const HWND window = windowBeside(host, which == L"pet" ? windowClass::pet : windowClass::settings);
    if (!window) return fail("no such window");
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    const HMODULE hook = LoadLibraryW(L"probe_hook.dll");
    const auto procedure = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(hook, "probeMessageHook")));
    if (!procedure) return fail("probe_hook.dll is missing");
    const HHOOK installed = SetWindowsHookExW(WH_GETMESSAGE, procedure, hook, thread);
    if (!installed) return fail("the hook was refused");
    const HANDLE done = CreateEventW(nullptr, TRUE, FALSE, probeDoneEvent);
    PostMessageW(window, RegisterWindowMessageW(probeDpiMessage), dpi, 0);
    const bool delivered = WaitForSingleObject(done, 20000) == WAIT_OBJECT_0;
    UnhookWindowsHookEx(installed);
    CloseHandle(done);
    return delivered ? 0 : fail("the program did not take the message");
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring verb = argc > 1 ? argv[1] : L"";
    if (verb == L"buttons" && argc > 2) return printDefaultButtons(argv[2]);
    if (verb == L"remove-tray-icon" && argc > 2) return removeTrayIcon(argv[2]);
    if (verb == L"taskbar-created") return broadcastTaskbarCreated();
    if (verb == L"dpi-changed" && argc > 4) return changeDpi(argv[2], argv[3], static_cast<UINT>(std::wcstoul(argv[4], nullptr, 10)));
    return fail("usage: probe buttons SETTINGS | remove-tray-icon SETTINGS | taskbar-created | dpi-changed SETTINGS pet|settings DPI");
}
