// What the program's editing windows share: controls placed from a table in 96-dpi units,
// created and laid out anew at the window's own DPI in the interface font, and the keyboard of a
// dialog box without being one: Tab moves, Enter saves and Escape cancels wherever the focus is.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "model/settings.h"
#include "model/texts.h"
#include "shell/win/window_basics.h"

// The two buttons of every form: Enter presses Save, Escape presses Cancel.
inline constexpr int formSaveButton = IDOK;
inline constexpr int formCancelButton = IDCANCEL;

// Sent to a form for Ctrl+Tab (wParam 1) and Ctrl+Shift+Tab (wParam -1), which the dialog manager
// does not know: a form with pages turns the page and answers true; any other answers false, and
// the keys do what they did.
inline constexpr UINT formTurnPageMessage = WM_APP + 10;

struct ControlLayout {
    int id;
    const wchar_t* className;
    std::optional<TextKey> text; // none: blank until the form fills it
    DWORD style;
    int x, y, width, height; // 96-dpi units
};

// A control of the layout placed otherwise in a language whose texts need other room.
struct MovedControl {
    std::int16_t id;
    std::int16_t x, y, width, height; // 96-dpi units
};

struct ClientSize {
    int width, height; // 96-dpi units
};

struct Form;

// A captioned form above ordinary windows, owned by the host, with its client area for the
// language shown at the host's DPI, in the middle of the screen, titled in that language.
HWND createFormWindow(const wchar_t* className, const Form& parts);

// Shows the form in front, above a pinned pet, with the keyboard focus in `focus`.
void showForm(HWND form, HWND focus);

// A form's Save of `next`: once it is written and in force, the form is hidden, every form shows
// it anew, and true. Else the form's
// `errorLine` shows `error`, what to correct, or when there is nothing to correct, that the save failed.
bool saveFromForm(HWND form, int errorLine, const std::optional<Settings>& next, const std::wstring& error);

// While the visible form or one of its controls is the target of `message`, Enter saves and
// Escape cancels, and Tab moves through the controls. True when `message` was taken.
bool formTakes(HWND form, MSG& message);

// What makes one form besides what all share: its controls, its edit fields (each takes up to 128
// characters), the line that says what to correct, and what Save, Cancel and its other controls
// do. Cancel, Escape and the close box all close a form, which hides it; it is destroyed only
// when the program ends.
struct Form {
    TextKey title;
    std::span<const ControlLayout> layout;
    // By language: the client area, and the controls placed otherwise than `layout` says.
    std::array<ClientSize, languageCount> client;
    std::array<std::span<const MovedControl>, languageCount> moved;
    std::span<const int> textFields;
    int errorLine;
    void (*save)(HWND form);
    void (*close)(HWND form);
    void (*changed)(HWND form, int control); // after any other control was edited or clicked; may be null
    void (*refresh)();                       // shows the configuration in force anew when up; may be null
    // After the language shown changed and the title and the layout's texts followed: the texts
    // the form fills itself, in the new language, leaving what the user typed; may be null.
    void (*retext)(HWND form);
};

// Every form made so far, up or not, in the language shown: its texts, and its controls and
// client area laid out for them at its DPI around the same centre.
void showFormsInShownLanguage();

// The window procedure of every form; `font` is the form's own, made with its controls and
// replaced when its DPI changes.
LRESULT formProc(const Form& parts, UniqueFont& font, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The label of the wage field for the pay basis.
constexpr TextKey wageLabelText(PayBasis pay) {
    return pay == PayBasis::daily ? TextKey::dailyWageLabel : TextKey::monthlyWageLabel;
}

// The control's text becomes the key's.
void showText(HWND form, int id, TextKey text);

bool isChecked(HWND window, int id);
void setChecked(HWND window, int id, bool checked);
