// A small Windows program the end-to-end tests run beside brindlework.exe under Wine, to do to
// the running program what the system or a user's other programs would: read its controls'
// state, restart the taskbar, change the display's DPI. It prints what it found and exits 0,
// or names what it could not do and exits 1.
//   probe.exe buttons [settings|week|import] which buttons of a form are drawn as default
//   probe.exe controls settings|week|import every control of a form, one a line: its id, place and
//                                          size in the form's client area, check state and text
//   probe.exe focus settings|week|import   the id of the form's control that has the keyboard focus
//   probe.exe clipboard FILE               puts the UTF-8 text of the file on the clipboard, as a
//                                          user's copy from a browser would
//   probe.exe remove-tray-icon SETTINGS    what a taskbar that crashed does to the program's icon
//   probe.exe taskbar-created              what a restarted taskbar broadcasts
//   probe.exe dpi-changed SETTINGS pet|settings|week DPI
//                                          WM_DPICHANGED with a suggested rectangle, in the program
//   probe.exe move-pet SETTINGS X Y        puts the program's pet there, as a monitor that went would
//   probe.exe display-changed SETTINGS     what the system sends when the display configuration
//   probe.exe work-area-changed SETTINGS   or a work area changed
//   probe.exe hold-hotkey COMBINATION FILE registers the combination ("ctrl+alt+shift+b") as another
//                                          program would, writes "held" to FILE and waits until killed
//   probe.exe window FILE X Y W H          a plain window there that writes "ready" to FILE, then
//                                          "click X Y" (screen pixels) for each left click; until killed
//   probe.exe balloons                     each tray notification on the screen: its window and text
//   probe.exe tray-tip SETTINGS            the tip the program last gave its tray icon since the probe
//                                          first asked (nothing before), read inside the program
//   probe.exe tray-icon SETTINGS           the same of its pictures: "icons N tips N add|modify|none
//                                          host|other id N size N", then the last picture's rows of
//                                          0xAARRGGBB pixels in hexadecimal
//   probe.exe host-display-changed SETTINGS
//   probe.exe setting-changed SETTINGS [AREA]
//                                          what the system sends the program's host window when the
//                                          display changed, or a setting of that area
//   probe.exe cover MILLISECONDS           a full-screen program: a topmost window over the whole
//                                          primary monitor, titled "probe full screen", for that long
//   probe.exe session SETTINGS CHANGE      what the system tells a program when its session is
//                                          locked or unlocked, or a screen is disconnected from or
//                                          connected to it: CHANGE is lock, unlock,
//                                          console-disconnect, console-connect, remote-disconnect or
//                                          remote-connect
//   probe.exe ui-language                  the system's user-interface language as a program sees it
//                                          (GetUserDefaultUILanguage), four hexadecimal digits
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>
#include <wtsapi32.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/kernel_handle_win.h"
#include "model/hotkey.h"
#include "probe_messages.h"
#include "shell/instance_key.h"
#include "shell/win/hotkey_keys.h"
#include "shell/win/program_ids.h"
#include "shell/win/window_basics.h"

namespace {

int fail(const char* what) {
    std::fprintf(stderr, "probe: %s\n", what);
    return 1;
}

// The visible window of that class: a program ended a moment ago may still leave hidden ones.
HWND visibleWindow(const wchar_t* className) {
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, className, nullptr));) {
        if (IsWindowVisible(window)) return window;
    }
    return nullptr;
}

// The settings window, the working-week window or the notice import.
HWND form(const std::wstring& which) {
    if (which == L"week") return visibleWindow(windowClass::workingWeek);
    if (which == L"import") return visibleWindow(windowClass::noticeImport);
    if (which == L"history") return visibleWindow(windowClass::history);
    return which == L"settings" ? visibleWindow(windowClass::settings) : nullptr;
}

void printUtf8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

// Asked of the control itself: GetWindowTextW across processes gives only a window's caption.
std::wstring textOf(HWND control) {
    wchar_t text[4096] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(control, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000,
                        &copied);
    return text;
}

// "checked" or "unchecked" for a check box or radio button, "-" for any other control.
const char* checkState(HWND control) {
    wchar_t className[16] = {};
    GetClassNameW(control, className, static_cast<int>(std::size(className)));
    const LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
    if (lstrcmpiW(className, L"Button") != 0 || type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) return "-";
    return SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "checked" : "unchecked";
}

HWND hostWindow(const std::wstring& settingsPath) {
    return FindWindowW(windowClass::host, (instanceNamePrefix + instanceKey(settingsPath)).c_str());
}

bool drawnAsDefault(HWND button) { return (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

int printDefaultButtons(const std::wstring& which) {
    const HWND window = form(which);
    if (!window) return fail("no such form");
    std::printf("save=%s cancel=%s\n", drawnAsDefault(GetDlgItem(window, IDOK)) ? "default" : "plain",
                drawnAsDefault(GetDlgItem(window, IDCANCEL)) ? "default" : "plain");
    return 0;
}

int printControls(const std::wstring& which) {
    const HWND window = form(which);
    if (!window) return fail("no such form");
    for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        RECT bounds{};
        GetWindowRect(control, &bounds);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&bounds), 2);
        std::printf("%d %ld %ld %ld %ld %s ", GetDlgCtrlID(control), bounds.left, bounds.top,
                    bounds.right - bounds.left, bounds.bottom - bounds.top, checkState(control));
        // One line a control: the lines of a multi-line text are joined by " | ".
        std::wstring text = textOf(control);
        for (std::size_t at; (at = text.find(L"\r\n")) != std::wstring::npos;) text.replace(at, 2, L" | ");
        printUtf8(text);
        std::printf("\n");
    }
    return 0;
}

// Where the form's client area begins on the screen.
int printClientOrigin(const std::wstring& which) {
    const HWND window = form(which);
    if (!window) return fail("no such form");
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("%ld %ld\n", origin.x, origin.y);
    return 0;
}

int printFocus(const std::wstring& which) {
    const HWND window = form(which);
    if (!window) return fail("no such form");
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread)) return fail("no thread information");
    std::printf("%d\n", thread.hwndFocus && IsChild(window, thread.hwndFocus) ? GetDlgCtrlID(thread.hwndFocus) : 0);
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

// The pet of the program that runs on that settings file.
HWND petOf(const std::wstring& settingsPath) {
    const HWND host = hostWindow(settingsPath);
    if (!host) return nullptr;
    DWORD program = 0;
    GetWindowThreadProcessId(host, &program);
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, windowClass::pet, nullptr));) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == program) return window;
    }
    return nullptr;
}

// Posts `message` to `window` with the probe's hook in the window's thread, which does there what
// it asks (see probe_hook_win.cpp), and waits until it has.
int deliverInProgram(HWND window, const wchar_t* message, WPARAM wParam, LPARAM lParam) {
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    const HMODULE hook = LoadLibraryW(L"probe_hook.dll");
    const auto procedure =
        reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(hook, "probeMessageHook")));
    if (!procedure) return fail("probe_hook.dll is missing");
    const UniqueKernelHandle delivered(CreateEventW(nullptr, TRUE, FALSE, probeDelivered));
    if (!delivered) return fail("no event to wait on");
    const HHOOK installed = SetWindowsHookExW(WH_GETMESSAGE, procedure, hook, thread);
    if (!installed) return fail("the hook was refused");
    PostMessageW(window, RegisterWindowMessageW(message), wParam, lParam);
    // The hook stays until it has delivered: a busy program may take its messages only later, and
    // then handles a sent one before the posted one.
    const bool done = WaitForSingleObject(delivered.get(), 10000) == WAIT_OBJECT_0;
    UnhookWindowsHookEx(installed);
    return done ? 0 : fail("the message was not delivered");
}

// The suggested rectangle is handed over in the window's own thread.
int changeDpi(const std::wstring& settingsPath, const std::wstring& which, UINT dpi) {
    if (!hostWindow(settingsPath)) return fail("no running program for that settings file");
    const HWND window = which == L"pet" ? petOf(settingsPath) : form(which);
    if (!window) return fail("no such window");
    return deliverInProgram(window, probeDpiMessage, dpi, 0);
}

// Moved by the program's own thread: from another process, the place would be scaled between two
// DPIs (see docs/wine.md, A window moved from another process scaled between two DPIs).
int movePet(const std::wstring& settingsPath, int x, int y) {
    const HWND pet = petOf(settingsPath);
    if (!pet) return fail("no pet for that settings file");
    return deliverInProgram(pet, probeMoveMessage, static_cast<WPARAM>(x), static_cast<LPARAM>(y));
}

// Sent, not posted: the system sends these, and one of them may carry a pointer (a setting
// change's area, which the system hands over to the program with the message, as it does here).
int tell(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!window) return fail("no such window for that settings file");
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 5000, &result)
        ? 0
        : fail("the window did not answer");
}

LPARAM screenSize() { return MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)); }

void writeLine(const std::wstring& file, const std::string& line) {
    const UniqueKernelHandle out(CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out) return;
    DWORD written = 0;
    const std::string text = line + "\n";
    WriteFile(out.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

int waitForever() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}

int holdHotkey(const std::wstring& combination, const std::wstring& file) {
    const std::string text(combination.begin(), combination.end());
    const auto hotkey = hotkeyFromText(text);
    if (!hotkey) return fail("no such combination");
    if (!RegisterHotKey(nullptr, 1, hotkeyModifierFlags(*hotkey), hotkeyVirtualKey(*hotkey)))
        return fail("the combination is taken");
    writeLine(file, "held");
    return waitForever();
}

std::wstring clickFile;

// A blue no picture of the pet draws, so that what shows through the pet is known.
constexpr COLORREF probeWindowColour = RGB(0x20, 0x40, 0xC0);

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) {
        POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClientToScreen(window, &at);
        writeLine(clickFile, "click " + std::to_string(at.x) + " " + std::to_string(at.y));
        return 0;
    }
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

int showWindow(const std::wstring& file, int x, int y, int width, int height) {
    clickFile = file;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    const Unique<HBRUSH, deleteGdiObject> blue(CreateSolidBrush(probeWindowColour));
    windowClass.hbrBackground = blue.get();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"BrindleworkProbeWindow";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"probe window", WS_POPUP | WS_VISIBLE, x, y,
                                        width, height, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window) return fail("no window");
    UpdateWindow(window);
    writeLine(file, "ready");
    return waitForever();
}

// Balloons are tooltip windows of the tray's process; a tooltip tells its text to anyone who asks
// (see docs/wine.md, A notification shown late, and one in another's place).
int printBalloons() {
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, TOOLTIPS_CLASSW, nullptr));) {
        if (!IsWindowVisible(window) || !(GetWindowLongW(window, GWL_STYLE) & TTS_BALLOON)) continue;
        std::printf("%llu ", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
        printUtf8(textOf(window));
        std::printf("\n");
    }
    return 0;
}

// The file the hook wrote in the temporary folder once it did what `message` asks; nothing, said,
// when it did not.
std::optional<std::string> hookFile(HWND host, const wchar_t* message, const wchar_t* name) {
    wchar_t folder[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + name;
    DeleteFileW(path.c_str());
    if (deliverInProgram(host, message, 0, 0) != 0) return std::nullopt;
    const UniqueKernelHandle opened =
        ownFileHandle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!opened) {
        fail("the program's tray icon is not watched");
        return std::nullopt;
    }
    std::string bytes(GetFileSize(opened.get(), nullptr), '\0');
    DWORD read = 0;
    ReadFile(opened.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    bytes.resize(read);
    return bytes;
}

int printTrayIcon(const std::wstring& settingsPath) {
    const HWND host = hostWindow(settingsPath);
    if (!host) return fail("no running program for that settings file");
    const auto read = hookFile(host, probeIconMessage, probeIconFile);
    if (!read) return 1;
    const std::string& bytes = *read;
    TrayIconRecord record{};
    if (bytes.size() < sizeof record) return fail("the hook's icon file is cut short");
    std::memcpy(&record, bytes.data(), sizeof record);
    const std::size_t pixels = std::size_t{record.size} * record.size;
    if (bytes.size() != sizeof record + pixels * sizeof(std::uint32_t))
        return fail("the hook's icon file is cut short");
    const char* message = record.icons == 0 ? "none" : record.message == NIM_ADD ? "add" : "modify";
    std::printf("icons %lu tips %lu %s %s id %lu size %lu\n", record.icons, record.tips, message,
                record.hostWindow ? "host" : "other", record.id, record.size);
    for (std::size_t i = 0; i < pixels; ++i) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, bytes.data() + sizeof record + i * sizeof pixel, sizeof pixel);
        std::printf(i % record.size + 1 == record.size ? "%08x\n" : "%08x ", pixel);
    }
    return 0;
}

// The UTF-16 text the hook writes inside the program of that settings file when asked `message`.
int printHookText(const std::wstring& settingsPath, const wchar_t* message, const wchar_t* name) {
    const HWND host = hostWindow(settingsPath);
    if (!host) return fail("no running program for that settings file");
    const auto bytes = hookFile(host, message, name);
    if (!bytes) return 1;
    std::wstring text(bytes->size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), bytes->data(), text.size() * sizeof(wchar_t));
    printUtf8(text);
    return 0;
}

// The file's text as CF_UNICODETEXT, owned by the clipboard once it is set.
int putOnClipboard(const std::wstring& file) {
    const UniqueKernelHandle opened =
        ownFileHandle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!opened) return fail("the file cannot be read");
    std::string bytes(GetFileSize(opened.get(), nullptr), '\0');
    DWORD read = 0;
    if (!ReadFile(opened.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
        return fail("the file cannot be read");
    const int units = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(read), nullptr, 0);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (static_cast<SIZE_T>(units) + 1) * sizeof(wchar_t));
    if (!memory) return fail("no memory");
    auto* text = static_cast<wchar_t*>(GlobalLock(memory));
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(read), text, units);
    text[units] = L'\0';
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr)) return fail("the clipboard is busy");
    EmptyClipboard();
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!set) GlobalFree(memory);
    return set ? 0 : fail("the clipboard refused the text");
}

int number(const wchar_t* text) { return static_cast<int>(std::wcstol(text, nullptr, 10)); }

// The window goes when its time is up; until then it takes its messages, as a program does.
int coverScreen(DWORD milliseconds) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = L"ProbeFullScreen";
    if (!RegisterClassW(&windowClass)) return fail("the window class was refused");
    const HWND window = CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"probe full screen", WS_POPUP, 0, 0,
                                        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                                        windowClass.hInstance, nullptr);
    if (!window) return fail("no window");
    // In front, as a full-screen program brings itself.
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    DestroyWindow(window);
    return 0;
}

int changeSession(const std::wstring& settingsPath, const std::wstring& change) {
    const HWND host = hostWindow(settingsPath);
    if (!host) return fail("no running program for that settings file");
    const std::pair<std::wstring_view, WPARAM> events[] = {
        {L"lock", WTS_SESSION_LOCK},
        {L"unlock", WTS_SESSION_UNLOCK},
        {L"console-disconnect", WTS_CONSOLE_DISCONNECT},
        {L"console-connect", WTS_CONSOLE_CONNECT},
        {L"remote-disconnect", WTS_REMOTE_DISCONNECT},
        {L"remote-connect", WTS_REMOTE_CONNECT},
    };
    const auto named =
        std::find_if(std::begin(events), std::end(events), [&](const auto& event) { return event.first == change; });
    if (named == std::end(events)) return fail("a session change: lock, unlock, console-disconnect ...");
    const WPARAM event = named->second;
    return PostMessageW(host, WM_WTSSESSION_CHANGE, event, static_cast<LPARAM>(WTSGetActiveConsoleSessionId()))
        ? 0
        : fail("the message was not posted");
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring verb = argc > 1 ? argv[1] : L"";
    if (verb == L"buttons") return printDefaultButtons(argc > 2 ? argv[2] : L"settings");
    if (verb == L"controls" && argc > 2) return printControls(argv[2]);
    if (verb == L"focus" && argc > 2) return printFocus(argv[2]);
    if (verb == L"client" && argc > 2) return printClientOrigin(argv[2]);
    if (verb == L"remove-tray-icon" && argc > 2) return removeTrayIcon(argv[2]);
    if (verb == L"taskbar-created") return broadcastTaskbarCreated();
    if (verb == L"dpi-changed" && argc > 4)
        return changeDpi(argv[2], argv[3], static_cast<UINT>(std::wcstoul(argv[4], nullptr, 10)));
    if (verb == L"move-pet" && argc > 4) return movePet(argv[2], number(argv[3]), number(argv[4]));
    if (verb == L"display-changed" && argc > 2) return tell(petOf(argv[2]), WM_DISPLAYCHANGE, 32, screenSize());
    if (verb == L"work-area-changed" && argc > 2) return tell(petOf(argv[2]), WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
    if (verb == L"hold-hotkey" && argc > 3) return holdHotkey(argv[2], argv[3]);
    if (verb == L"window" && argc > 6)
        return showWindow(argv[2], number(argv[3]), number(argv[4]), number(argv[5]), number(argv[6]));
    if (verb == L"balloons") return printBalloons();
    // The open menu's items: Wine keeps a menu inside its program.
    if (verb == L"menu" && argc > 2) return printHookText(argv[2], probeMenuMessage, probeMenuFile);
    if (verb == L"tray-tip" && argc > 2) return printHookText(argv[2], probeTipMessage, probeTipFile);
    if (verb == L"tray-icon" && argc > 2) return printTrayIcon(argv[2]);
    if (verb == L"host-display-changed" && argc > 2)
        return tell(hostWindow(argv[2]), WM_DISPLAYCHANGE, 32, screenSize());
    if (verb == L"setting-changed" && argc > 2)
        return tell(hostWindow(argv[2]), WM_SETTINGCHANGE, 0, argc > 3 ? reinterpret_cast<LPARAM>(argv[3]) : 0);
    if (verb == L"cover" && argc > 2) return coverScreen(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
    if (verb == L"session" && argc > 3) return changeSession(argv[2], argv[3]);
    if (verb == L"clipboard" && argc > 2) return putOnClipboard(argv[2]);
    if (verb == L"ui-language") return std::printf("%04x\n", GetUserDefaultUILanguage()) < 0;
    return fail(
        "usage: probe buttons [settings|week|import] | controls settings|week|import|history | "
        "focus settings|week|import|history | client settings|week|import|history | clipboard FILE | "
        "remove-tray-icon SETTINGS | taskbar-created | dpi-changed SETTINGS pet|settings|week DPI | "
        "move-pet SETTINGS X Y | display-changed SETTINGS | work-area-changed SETTINGS | "
        "hold-hotkey COMBINATION FILE | window FILE X Y W H | balloons | menu SETTINGS | cover MILLISECONDS | "
        "session SETTINGS CHANGE | tray-tip SETTINGS | tray-icon SETTINGS | host-display-changed SETTINGS | "
        "setting-changed SETTINGS [AREA] | ui-language");
}
