#include "shell/settings_window.h"

#include "model/earnings.h"
#include "render/text.h"
#include "shell/pet_window.h"
#include "shell/program_ids.h"
#include "shell/shell_state.h"

namespace {

constexpr int hintLine = 20;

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

constexpr SettingsControl fields[] = {wageField, startField, endField};
constexpr int clientWidth = 480;
constexpr int clientHeight = 345;
constexpr int fontHeight = 15;
constexpr DWORD windowStyle = WS_CAPTION | WS_SYSMENU;
constexpr DWORD windowExStyle = WS_EX_TOPMOST;
constexpr COLORREF errorColour = RGB(175, 30, 30);

// The controls' font at the window's DPI; replaced when the DPI changes.
UniqueFont controlFont;

UniqueFont interfaceFont(UINT dpi) {
    static const std::wstring face{textFamily(fontFamilyInstalled)};
    return UniqueFont(CreateFontW(-scaledToDpi(fontHeight, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
}

// Places and sizes a control by the layout at `dpi`, in its font.
void layOut(HWND child, const Layout& item, UINT dpi, HFONT font) {
    SetWindowPos(child, nullptr, scaledToDpi(item.x, dpi), scaledToDpi(item.y, dpi), scaledToDpi(item.width, dpi),
                 scaledToDpi(item.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void createControls(HWND window) {
    const UINT dpi = GetDpiForWindow(window);
    if (!controlFont) controlFont = interfaceFont(dpi);
    for (const Layout& item : layout) {
        const DWORD exStyle = lstrcmpW(item.className, L"EDIT") == 0 ? WS_EX_CLIENTEDGE : 0;
        const HWND child =
            CreateWindowExW(exStyle, item.className, item.text, item.style | WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                            window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), shell.instance, nullptr);
        layOut(child, item, dpi, controlFont.get());
    }
    for (const SettingsControl field : fields) SendDlgItemMessageW(window, field, EM_LIMITTEXT, 128, 0);
}

void fillForMode(HWND window) {
    const bool firstUse = !shell.current;
    const std::wstring texts[] = {
        firstUse ? L"" : wageText(shell.current->wage),
        firstUse ? L"" : timeText(shell.current->start),
        firstUse ? L"" : timeText(shell.current->end),
    };
    for (std::size_t i = 0; i < std::size(fields); ++i) SetDlgItemTextW(window, fields[i], texts[i].c_str());
    SetDlgItemTextW(window, errorLine, L"");
    SetDlgItemTextW(window, hintLine, firstUse ? L"首次使用，请先设置日薪与上下班时间" : L"按北京时间，工作时段内均匀累计");
    SetDlgItemTextW(window, cancelButton, firstUse ? L"退出" : L"取消");
}

HWND createSettingsWindow() {
    const UINT dpi = GetDpiForWindow(shell.host);
    RECT frame{0, 0, scaledToDpi(clientWidth, dpi), scaledToDpi(clientHeight, dpi)};
    AdjustWindowRectExForDpi(&frame, windowStyle, FALSE, windowExStyle, dpi);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    return CreateWindowExW(windowExStyle, windowClass::settings, displayName, windowStyle, x, y, width, height,
                           shell.host, nullptr, shell.instance, nullptr);
}

void save(HWND window) {
    std::wstring error;
    auto next = parseSettings(windowText(settingsControl(wageField)), windowText(settingsControl(startField)),
                              windowText(settingsControl(endField)), error);
    if (!next) {
        SetDlgItemTextW(window, errorLine, error.c_str());
        return;
    }
    // The window edits wage and shift only; scene, pin and position stay as they are.
    if (shell.current) {
        next->style = shell.current->style;
        next->pinned = shell.current->pinned;
        next->x = shell.current->x;
        next->y = shell.current->y;
    }
    if (!commitSettings(*next)) {
        SetDlgItemTextW(window, errorLine, L"配置保存失败；未应用修改，请检查用户目录权限。");
        return;
    }
    ShowWindow(window, SW_HIDE);
    restorePetLevel();
    showPet();
}

void close(HWND window) {
    ShowWindow(window, SW_HIDE);
    restorePetLevel();
    // Leaving first use without saving ends the program; no settings are written.
    if (!shell.current && !shell.quitting) quit();
}

LRESULT onCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == EN_CHANGE) {
        SetDlgItemTextW(window, errorLine, L"");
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
    for (const Layout& item : layout) layOut(GetDlgItem(window, item.id), item, dpi, font.get());
    // Every control has the new font now, so the old one can go.
    controlFont = std::move(font);
}

// Enter saves whichever control has the focus, so Save alone wears the default border. The
// dialog manager moves that border to a focused push button, and takes it off every button
// when the focus moves on; it is put back after each of its moves.
void keepSaveTheDefault(HWND window) {
    const auto restyle = [&](SettingsControl id, LONG style) {
        const HWND button = GetDlgItem(window, id);
        if ((GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) != style) SendMessageW(button, BM_SETSTYLE, style, TRUE);
    };
    restyle(cancelButton, BS_PUSHBUTTON);
    restyle(saveButton, BS_DEFPUSHBUTTON);
}

LRESULT errorLineColours(HDC dc) {
    SetTextColor(dc, errorColour);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

} // namespace

HWND settingsControl(SettingsControl id) { return GetDlgItem(shell.settingsWnd, id); }

void showSettingsWindow() {
    if (!shell.settingsWnd) shell.settingsWnd = createSettingsWindow();
    const HWND window = shell.settingsWnd;
    if (!IsWindowVisible(window)) fillForMode(window);
    // A pinned pet may never cover the settings window.
    if (shell.pet) leaveTopmostBand(shell.pet);
    ShowWindow(window, SW_SHOW);
    enterTopmostBand(window);
    SetForegroundWindow(window);
    SetActiveWindow(window);
    SetFocus(settingsControl(wageField));
}

bool settingsWindowTakes(MSG& message) {
    if (!shell.settingsWnd || !IsWindowVisible(shell.settingsWnd)) return false;
    if (message.message == WM_KEYDOWN && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE)) {
        SendMessageW(shell.settingsWnd, WM_COMMAND, message.wParam == VK_RETURN ? saveButton : cancelButton, 0);
        return true;
    }
    if (!IsDialogMessageW(shell.settingsWnd, &message)) return false;
    keepSaveTheDefault(shell.settingsWnd);
    return true;
}

LRESULT CALLBACK SettingsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: createControls(window); return 0;
    case WM_COMMAND: return onCommand(window, wParam, lParam);
    case WM_CLOSE: close(window); return 0; // hidden, never destroyed before the program ends
    case WM_CTLCOLORSTATIC:
        if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) != errorLine) break;
        return errorLineColours(reinterpret_cast<HDC>(wParam));
    case WM_DPICHANGED: onDpiChanged(window, wParam, lParam); return 0;
    case DM_GETDEFID: return MAKELRESULT(saveButton, DC_HASDEFID);
    case WM_NCDESTROY: controlFont.reset(); break; // the controls are gone with their font
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
