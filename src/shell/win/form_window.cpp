#include "shell/win/form_window.h"

#include <iterator>
#include <string>

#include <vector>

#include "render/text.h"
#include "shell/win/settings_in_force.h"
#include "shell/win/shell_state.h"

namespace {

constexpr int fontHeight = 15;
constexpr DWORD windowStyle = WS_CAPTION | WS_SYSMENU;
constexpr DWORD windowExStyle = WS_EX_TOPMOST;
constexpr COLORREF errorColour = RGB(175, 30, 30);

// Every form, in the order they were made, so that a save can have each show the new
// configuration, and a new language reach each.
struct MadeForm {
    const Form* parts;
    HWND window;
};
std::vector<MadeForm> forms;

void refreshForms() {
    for (const MadeForm& form : forms) {
        if (form.parts->refresh) form.parts->refresh();
    }
}

UniqueFont interfaceFont(UINT dpi) {
    static const std::wstring face{textFamily(fontFamilyInstalled)};
    return UniqueFont(CreateFontW(-scaledToDpi(fontHeight, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
}

struct Place {
    int x, y, width, height;
};

// The control's place in the language shown.
Place placeOf(const Form& parts, const ControlLayout& item) {
    for (const MovedControl& moved : parts.moved[static_cast<std::size_t>(shownLanguage())]) {
        if (moved.id == item.id) return {moved.x, moved.y, moved.width, moved.height};
    }
    return {item.x, item.y, item.width, item.height};
}

// Places and sizes every control for the language shown at `dpi`, and gives each `font` if one.
void layOutControls(HWND window, const Form& parts, UINT dpi, HFONT font) {
    for (const ControlLayout& item : parts.layout) {
        const Place place = placeOf(parts, item);
        const HWND child = GetDlgItem(window, item.id);
        SetWindowPos(child, nullptr, scaledToDpi(place.x, dpi), scaledToDpi(place.y, dpi),
                     scaledToDpi(place.width, dpi), scaledToDpi(place.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
        if (font) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
}

// The form's frame around its client area for the language shown, at `dpi`.
SIZE frameSize(const Form& parts, UINT dpi) {
    const ClientSize client = parts.client[static_cast<std::size_t>(shownLanguage())];
    RECT frame{0, 0, scaledToDpi(client.width, dpi), scaledToDpi(client.height, dpi)};
    AdjustWindowRectExForDpi(&frame, windowStyle, FALSE, windowExStyle, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

bool isTextBox(HWND control) {
    wchar_t className[8] = {};
    GetClassNameW(control, className, static_cast<int>(std::size(className)));
    return lstrcmpiW(className, L"Edit") == 0 && (GetWindowLongW(control, GWL_STYLE) & ES_MULTILINE);
}

bool isDropDownList(HWND form, int id) {
    wchar_t className[10] = {};
    GetClassNameW(GetDlgItem(form, id), className, static_cast<int>(std::size(className)));
    return lstrcmpiW(className, L"ComboBox") == 0;
}

bool isPushButton(HWND control) {
    const LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// Enter saves whichever control has the focus, so Save alone wears the default border. The
// dialog manager moves that border to a focused push button, and takes it off every button
// when the focus moves on; it is put back after each of its moves.
void keepSaveTheDefault(HWND form) {
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!isPushButton(child)) continue;
        const LONG wanted = GetDlgCtrlID(child) == formSaveButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        if ((GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) != wanted) SendMessageW(child, BM_SETSTYLE, wanted, TRUE);
    }
}

LRESULT errorLineColours(HDC dc) {
    SetTextColor(dc, errorColour);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// The controls in the table's order, which is also the Tab order, at the window's DPI.
void createControls(HWND window, const Form& parts, UniqueFont& font) {
    const UINT dpi = GetDpiForWindow(window);
    if (!font) font = interfaceFont(dpi);
    for (const ControlLayout& item : parts.layout) {
        const DWORD exStyle = lstrcmpW(item.className, L"EDIT") == 0 ? WS_EX_CLIENTEDGE : 0;
        CreateWindowExW(exStyle, item.className, item.text ? shownText(*item.text).data() : L"",
                        item.style | WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), shell.instance, nullptr);
    }
    layOutControls(window, parts, dpi, font.get());
    for (const int id : parts.textFields) SendDlgItemMessageW(window, id, EM_LIMITTEXT, 128, 0);
}

// Takes the suggested place and lays the form out at the new DPI in a new font. The size is the
// layout's for the language shown, which is what the system suggests for a form of that size.
void relayForDpi(HWND window, const Form& parts, UniqueFont& font, WPARAM wParam, LPARAM lParam) {
    const auto* suggested = reinterpret_cast<const RECT*>(lParam);
    const UINT dpi = HIWORD(wParam);
    const SIZE frame = frameSize(parts, dpi);
    SetWindowPos(window, nullptr, suggested->left, suggested->top, frame.cx, frame.cy, SWP_NOZORDER);
    UniqueFont next = interfaceFont(dpi);
    layOutControls(window, parts, dpi, next.get());
    // Every control has the new font now, so the old one can go.
    font = std::move(next);
}

// The form laid out anew for the language shown at its DPI, around the same centre.
void layOutForLanguage(HWND window, const Form& parts) {
    const UINT dpi = GetDpiForWindow(window);
    layOutControls(window, parts, dpi, nullptr);
    RECT now{};
    GetWindowRect(window, &now);
    const SIZE frame = frameSize(parts, dpi);
    SetWindowPos(window, nullptr, (now.left + now.right - frame.cx) / 2, (now.top + now.bottom - frame.cy) / 2,
                 frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT onCommand(const Form& parts, HWND window, WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED && id == formSaveButton) {
        parts.save(window);
        return 0;
    }
    if (code == BN_CLICKED && id == formCancelButton) {
        parts.close(window);
        return 0;
    }
    // Whatever the user changes makes the last message stale.
    if (code == EN_CHANGE || code == BN_CLICKED || (code == CBN_SELCHANGE && isDropDownList(window, id))) {
        SetDlgItemTextW(window, parts.errorLine, L"");
        if (parts.changed) parts.changed(window, id);
    }
    return DefWindowProcW(window, WM_COMMAND, wParam, lParam);
}

} // namespace

HWND createFormWindow(const wchar_t* className, const Form& parts) {
    const SIZE frame = frameSize(parts, GetDpiForWindow(shell.host));
    const int x = (GetSystemMetrics(SM_CXSCREEN) - frame.cx) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - frame.cy) / 2;
    return CreateWindowExW(windowExStyle, className, shownText(parts.title).data(), windowStyle, x, y, frame.cx,
                           frame.cy, shell.host, nullptr, shell.instance, nullptr);
}

void showForm(HWND form, HWND focus) {
    // A pinned pet may never cover a form.
    if (shell.pet) leaveTopmostBand(shell.pet);
    ShowWindow(form, SW_SHOW);
    enterTopmostBand(form);
    SetForegroundWindow(form);
    SetActiveWindow(form);
    SetFocus(focus);
}

bool saveFromForm(HWND form, int errorLine, const std::optional<Settings>& next, const std::wstring& error) {
    if (!next) {
        SetDlgItemTextW(form, errorLine, error.c_str());
        return false;
    }
    if (!commitSettings(*next)) {
        showText(form, errorLine, TextKey::formSaveFailed);
        return false;
    }
    ShowWindow(form, SW_HIDE);
    refreshForms();
    return true;
}

bool formTakes(HWND form, MSG& message) {
    if (!form || !IsWindowVisible(form)) return false;
    if (message.hwnd != form && !IsChild(form, message.hwnd)) return false;
    // A box of several lines would keep Tab as a character: Tab and Shift+Tab move on from it as
    // from any field, and Enter breaks its line where the user may type.
    if (message.message == WM_KEYDOWN && isTextBox(message.hwnd)) {
        if (message.wParam == VK_TAB) {
            SetFocus(GetNextDlgTabItem(form, message.hwnd, GetKeyState(VK_SHIFT) < 0));
            return true;
        }
        if (message.wParam == VK_RETURN && !(GetWindowLongW(message.hwnd, GWL_STYLE) & ES_READONLY)) return false;
    }
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0) {
        const WPARAM towards = GetKeyState(VK_SHIFT) < 0 ? static_cast<WPARAM>(-1) : 1;
        if (SendMessageW(form, formTurnPageMessage, towards, 0)) return true;
    }
    if (message.message == WM_KEYDOWN && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE)) {
        SendMessageW(form, WM_COMMAND, message.wParam == VK_RETURN ? formSaveButton : formCancelButton, 0);
        return true;
    }
    if (!IsDialogMessageW(form, &message)) return false;
    keepSaveTheDefault(form);
    return true;
}

LRESULT formProc(const Form& parts, UniqueFont& font, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        forms.push_back({&parts, window});
        createControls(window, parts, font);
        return 0;
    case WM_COMMAND: return onCommand(parts, window, wParam, lParam);
    case WM_CLOSE: parts.close(window); return 0;
    case WM_DPICHANGED: relayForDpi(window, parts, font, wParam, lParam); return 0;
    case WM_NCDESTROY:
        std::erase_if(forms, [&](const MadeForm& form) { return form.window == window; });
        font.reset(); // the controls are gone with their font
        break;
    case WM_CTLCOLORSTATIC:
        if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) != parts.errorLine) break;
        return errorLineColours(reinterpret_cast<HDC>(wParam));
    case DM_GETDEFID: return MAKELRESULT(formSaveButton, DC_HASDEFID);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void showFormsInShownLanguage() {
    for (const auto& [parts, window] : forms) {
        layOutForLanguage(window, *parts);
        SetWindowTextW(window, shownText(parts->title).data());
        for (const ControlLayout& item : parts->layout) {
            if (item.text) showText(window, item.id, *item.text);
        }
        if (parts->retext) parts->retext(window);
    }
}

void showText(HWND form, int id, TextKey text) { SetDlgItemTextW(form, id, shownText(text).data()); }

bool isChecked(HWND window, int id) { return IsDlgButtonChecked(window, id) == BST_CHECKED; }

void setChecked(HWND window, int id, bool checked) {
    CheckDlgButton(window, id, checked ? BST_CHECKED : BST_UNCHECKED);
}
