// The settings window: the one place where the wage and the shift are entered. Saving
// validates, writes the settings file and only then applies the new configuration.
#include <algorithm>

#include "model/earnings.h"
#include "model/settings_file.h"
#include "shell/shell_state.h"

namespace {

enum ControlId : int {
    saveButton = IDOK,
    cancelButton = IDCANCEL,
    hintLine = 20,
    errorLine = 26,
    wageField = 30,
    startField = 31,
    endField = 32,
};

struct Layout {
    int id;
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
    int x, y, width, height; // 96-dpi units
};

// In creation order, which is also the Tab order.
constexpr Layout layout[] = {
    {hintLine, L"STATIC", L"", 0, 24, 22, 432, 28},
    {21, L"STATIC", L"日薪（元）", 0, 24, 70, 195, 25},
    {wageField, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, 225, 66, 225, 30},
    {22, L"STATIC", L"上班时间（HH:mm）", 0, 24, 112, 195, 25},
    {startField, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, 225, 108, 225, 30},
    {23, L"STATIC", L"下班时间（HH:mm）", 0, 24, 154, 195, 25},
    {endField, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, 225, 150, 225, 30},
    {24, L"STATIC", L"北京时间 · 24 小时制 · 仅支持同日班次", 0, 24, 202, 432, 24},
    {25, L"STATIC", L"三项必填；有效保存后才显示桌面金额。", 0, 24, 232, 432, 25},
    {errorLine, L"STATIC", L"", 0, 24, 258, 432, 43},
    {cancelButton, L"BUTTON", L"取消", WS_TABSTOP, 276, 306, 82, 30},
    {saveButton, L"BUTTON", L"保存", WS_TABSTOP | BS_DEFPUSHBUTTON, 368, 306, 82, 30},
};

constexpr int clientWidth = 480;
constexpr int clientHeight = 345;
constexpr DWORD windowStyle = WS_CAPTION | WS_SYSMENU;
constexpr DWORD windowExStyle = WS_EX_TOPMOST;
constexpr COLORREF errorColour = RGB(175, 30, 30);

int scaledFor(UINT dpi, int logical) { return MulDiv(logical, static_cast<int>(dpi), 96); }

HWND control(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, int x, int y, int width,
             int height, int id) {
    const UINT dpi = GetDpiForWindow(parent);
    const DWORD exStyle = lstrcmpW(className, L"EDIT") == 0 ? WS_EX_CLIENTEDGE : 0;
    const HWND child = CreateWindowExW(exStyle, className, text, style | WS_CHILD | WS_VISIBLE, scaledFor(dpi, x),
                                       scaledFor(dpi, y), scaledFor(dpi, width), scaledFor(dpi, height), parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), shell.instance, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(shell.uiFont.get()), TRUE);
    return child;
}

UniqueFont interfaceFont(UINT dpi) {
    return UniqueFont(CreateFontW(-scaledFor(dpi, 15), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                  shell.uiFontName.c_str()));
}

void createControls(HWND window) {
    if (!shell.uiFont) shell.uiFont = interfaceFont(GetDpiForWindow(window));
    for (const Layout& item : layout) {
        const HWND child =
            control(window, item.className, item.text, item.style, item.x, item.y, item.width, item.height, item.id);
        if (item.id >= wageField && item.id <= endField) {
            shell.fields[static_cast<std::size_t>(item.id - wageField)] = child;
            SendMessageW(child, EM_LIMITTEXT, 128, 0);
        } else if (item.id == errorLine) {
            shell.errorLabel = child;
        }
    }
}

void fillForMode(HWND window) {
    const bool firstUse = !shell.current;
    const std::wstring texts[] = {
        firstUse ? L"" : wageText(shell.current->wage),
        firstUse ? L"" : timeText(shell.current->start),
        firstUse ? L"" : timeText(shell.current->end),
    };
    for (std::size_t i = 0; i < shell.fields.size(); ++i) SetWindowTextW(shell.fields[i], texts[i].c_str());
    SetWindowTextW(shell.errorLabel, L"");
    SetDlgItemTextW(window, hintLine, firstUse ? L"首次使用，请先设置日薪与上下班时间" : L"按北京时间，工作时段内均匀累计");
    SetDlgItemTextW(window, cancelButton, firstUse ? L"退出" : L"取消");
}

HWND createSettingsWindow() {
    const UINT dpi = GetDpiForWindow(shell.host);
    RECT frame{0, 0, scaledFor(dpi, clientWidth), scaledFor(dpi, clientHeight)};
    AdjustWindowRectExForDpi(&frame, windowStyle, FALSE, windowExStyle, dpi);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    return CreateWindowExW(windowExStyle, L"QuillmereSettings", displayName, windowStyle, x, y, width, height,
                           shell.host, nullptr, shell.instance, nullptr);
}

void save(HWND window) {
    std::wstring error;
    auto next = parseSettings(text(shell.fields[0]), text(shell.fields[1]), text(shell.fields[2]), error);
    if (!next) {
        SetWindowTextW(shell.errorLabel, error.c_str());
        return;
    }
    // The window edits wage and shift only; scene, pin and position stay as they are.
    if (shell.current) {
        next->style = shell.current->style;
        next->pinned = shell.current->pinned;
        next->x = shell.current->x;
        next->y = shell.current->y;
    }
    if (!saveSettings(shell.configPath, *next)) {
        SetWindowTextW(shell.errorLabel, L"配置保存失败；未应用修改，请检查用户目录权限。");
        return;
    }
    shell.current = *next;
    ShowWindow(window, SW_HIDE);
    restorePetLevel();
    startPet();
}

void close(HWND window) {
    ShowWindow(window, SW_HIDE);
    restorePetLevel();
    // Leaving first use without saving ends the program; no settings are written.
    if (!shell.current && !shell.quitting) quit();
}

LRESULT onCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == EN_CHANGE) {
        SetWindowTextW(shell.errorLabel, L"");
        return 0;
    }
    switch (LOWORD(wParam)) {
    case saveButton: save(window); return 0;
    case cancelButton: close(window); return 0;
    }
    return DefWindowProcW(window, WM_COMMAND, wParam, lParam);
}

void onDpiChanged(HWND window, WPARAM wParam, LPARAM lParam) {
    const auto* suggested = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER);
    const UINT dpi = HIWORD(wParam);
    UniqueFont font = interfaceFont(dpi);
    for (const Layout& item : layout) {
        const HWND child = GetDlgItem(window, item.id);
        SetWindowPos(child, nullptr, scaledFor(dpi, item.x), scaledFor(dpi, item.y), scaledFor(dpi, item.width),
                     scaledFor(dpi, item.height), SWP_NOZORDER);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    }
    // Every control has the new font now, so the old one can go.
    shell.uiFont = std::move(font);
}

} // namespace

std::wstring text(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, buffer.data(), length + 1);
    buffer.resize(static_cast<std::size_t>(std::max(0, std::min(copied, length))));
    return buffer;
}

void presentSettings() {
    if (!shell.settingsWnd) shell.settingsWnd = createSettingsWindow();
    const HWND window = shell.settingsWnd;
    if (!IsWindowVisible(window)) fillForMode(window);
    // A pinned pet may never cover the settings window.
    if (shell.pet) leaveTopmostBand(shell.pet);
    ShowWindow(window, SW_SHOW);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    SetForegroundWindow(window);
    SetActiveWindow(window);
    SetFocus(shell.fields[0]);
}

LRESULT CALLBACK SettingsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: createControls(window); return 0;
    case WM_COMMAND: return onCommand(window, wParam, lParam);
    case WM_CLOSE: close(window); return 0; // hidden, never destroyed before the program ends
    case WM_CTLCOLORSTATIC:
        if (reinterpret_cast<HWND>(lParam) != shell.errorLabel) break;
        SetTextColor(reinterpret_cast<HDC>(wParam), errorColour);
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_DPICHANGED: onDpiChanged(window, wParam, lParam); return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
