// Start-up, single instance and shutdown of the desktop program: everything is brought up in a
// fixed order, runs on one thread through one message loop, and is released in a fixed order.
#include <algorithm>

#include "model/settings_file.h"
#include "shell/entry.h"
#include "shell/instance_key.h"
#include "shell/shell_state.h"

ShellState shell;

namespace {

constexpr int programIconId = 101;

UniqueIcon loadProgramIcon(int size) {
    return UniqueIcon(static_cast<HICON>(
        LoadImageW(shell.instance, MAKEINTRESOURCEW(programIconId), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

void registerClasses() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.hInstance = shell.instance;
    windowClass.hIcon = shell.iconLarge.get();
    windowClass.hIconSm = shell.iconSmall.get();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    const struct {
        WNDPROC procedure;
        const wchar_t* name;
        HBRUSH background;
    } classes[] = {
        {HostProc, L"QuillmereHost", nullptr},
        {PetProc, L"QuillmerePet", nullptr},
        {SettingsProc, L"QuillmereSettings", GetSysColorBrush(COLOR_BTNFACE)},
    };
    for (const auto& c : classes) {
        windowClass.lpfnWndProc = c.procedure;
        windowClass.lpszClassName = c.name;
        windowClass.hbrBackground = c.background;
        RegisterClassExW(&windowClass);
    }
}

int CALLBACK fontFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM flag) {
    *reinterpret_cast<bool*>(flag) = true;
    return 0; // the first match is enough
}

bool fontFamilyInstalled(HDC dc, const wchar_t* face) {
    LOGFONTW font{};
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    EnumFontFamiliesExW(dc, &font, fontFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

void chooseInterfaceFont() {
    const UniqueScreenDC screen(GetDC(nullptr));
    if (fontFamilyInstalled(screen.get(), L"Microsoft YaHei")) return;
    shell.uiFontName = fontFamilyInstalled(screen.get(), L"Noto Sans CJK SC") ? L"Noto Sans CJK SC" : L"Segoe UI";
}

// A second launch with the same settings file asks the running instance to come forward.
void handOverToRunningInstance(const std::wstring& title) {
    const HWND running = FindWindowW(L"QuillmereHost", title.c_str());
    if (!running) return; // still starting: nobody to tell
    DWORD processId = 0;
    GetWindowThreadProcessId(running, &processId);
    AllowSetForegroundWindow(processId);
    PostMessageW(running, activationRequest, 0, 0);
}

void armCheckTimers(const DesktopLaunch& launch) {
    if (!launch.launchReport.empty()) SetTimer(shell.host, launchReportTimerId, 100, nullptr);
    if (launch.exitAfter) {
        if (const auto delay = exitAfterDelay(*launch.exitAfter)) {
            SetTimer(shell.host, exitAfterTimerId, *delay, nullptr);
        } else {
            quit();
            shell.applicationExit = exitBadSetup;
        }
    }
    if (launch.uiSelfTest) SetTimer(shell.host, uiSelfTestTimerId, 150, nullptr);
    if (launch.settingsCapture) SetTimer(shell.host, captureTimerId, 200, nullptr);
}

// While the settings window is up, Enter always saves and Escape always cancels, whichever
// control has the focus; Tab goes to the dialog navigation.
bool settingsWindowTakes(MSG& message) {
    if (!shell.settingsWnd || !IsWindowVisible(shell.settingsWnd)) return false;
    if (message.message == WM_KEYDOWN && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE)) {
        SendMessageW(shell.settingsWnd, WM_COMMAND, message.wParam == VK_RETURN ? IDOK : IDCANCEL, 0);
        return true;
    }
    return IsDialogMessageW(shell.settingsWnd, &message);
}

void runMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (settingsWindowTakes(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void tearDown() {
    stopAnimation();
    releaseDIB();
    shell.uiFont.reset();
    shell.iconLarge.reset();
    shell.iconSmall.reset();
}

} // namespace

void quit() {
    if (shell.quitting) return;
    shell.quitting = true;
    stopAnimation();
    Shell_NotifyIconW(NIM_DELETE, &shell.tray);
    if (shell.settingsWnd) DestroyWindow(shell.settingsWnd);
    if (shell.pet) DestroyWindow(shell.pet);
    if (shell.host) DestroyWindow(shell.host);
}

int runDesktop(const DesktopLaunch& launch) {
    shell.configPath = launch.configPath;
    shell.testing = launch.testing;
    shell.previewMode = launch.previewMode;
    shell.launchReport = launch.launchReport;
    shell.testReport = launch.testReport;
    shell.previewSettings = launch.previewSettings;

    const std::wstring title = L"Quillmere-" + instanceKey(shell.configPath);
    UniqueKernelHandle instanceMutex;
    if (!shell.testing && !shell.previewMode) {
        instanceMutex.reset(CreateMutexW(nullptr, FALSE, (L"Local\\" + title).c_str()));
        if (!instanceMutex) return exitBadSetup;
        if (GetLastError() == ERROR_ALREADY_EXISTS) {
            handOverToRunningInstance(title);
            return 0;
        }
    }

    shell.iconLarge = loadProgramIcon(32);
    shell.iconSmall = loadProgramIcon(16);
    registerClasses();
    shell.taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    shell.host = CreateWindowExW(WS_EX_TOOLWINDOW, L"QuillmereHost", title.c_str(), WS_POPUP, 0, 0, 0, 0, nullptr,
                                 nullptr, shell.instance, nullptr);
    if (!shell.host) return exitNoDrawing;

    chooseInterfaceFont();
    shell.current = loadSettings(shell.configPath);
    fillTray();
    Shell_NotifyIconW(NIM_ADD, &shell.tray);
    if (shell.current) {
        startPet();
    } else {
        presentSettings();
    }
    armCheckTimers(launch);

    runMessageLoop();
    tearDown();
    return shell.applicationExit;
}
