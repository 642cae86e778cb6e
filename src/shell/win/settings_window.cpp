#include "shell/win/settings_window.h"

#include "model/amount_text.h"
#include "shell/win/form_window.h"
#include "shell/win/pet_window.h"
#include "shell/win/program_ids.h"
#include "shell/program_language.h"
#include "shell/win/shell_state.h"
#include "shell/working_week_form.h"

namespace {

// In creation order, which is also the Tab order.
constexpr ControlLayout layout[] = {
    {hintLine, L"STATIC", {}, 0, 24, 22, 432, 28},
    {wageLabel, L"STATIC", wageLabelText(PayBasis::daily), 0, 24, 70, 195, 25},
    {wageField, L"EDIT", {}, WS_TABSTOP | ES_AUTOHSCROLL, 225, 66, 225, 30},
    {startLabel, L"STATIC", TextKey::settingsStartLabel, 0, 24, 112, 195, 25},
    {startField, L"EDIT", {}, WS_TABSTOP | ES_AUTOHSCROLL, 225, 108, 225, 30},
    {endLabel, L"STATIC", TextKey::settingsEndLabel, 0, 24, 154, 195, 25},
    {endField, L"EDIT", {}, WS_TABSTOP | ES_AUTOHSCROLL, 225, 150, 225, 30},
    {shiftNote, L"STATIC", TextKey::firstUseShiftNote, 0, 24, 202, 432, 24},
    {requiredNote, L"STATIC", TextKey::requiredNote, 0, 24, 232, 432, 25},
    {errorLine, L"STATIC", {}, 0, 24, 258, 432, 43},
    {cancelButton, L"BUTTON", TextKey::cancel, WS_TABSTOP, 276, 306, 82, 30},
    {saveButton, L"BUTTON", TextKey::save, WS_TABSTOP | BS_DEFPUSHBUTTON, 368, 306, 82, 30},
    // Only at first use on a system that does not speak Chinese.
    {languageLabel, L"STATIC", TextKey::languageChoiceLabel, 0, 24, 312, 100, 25},
    {languageBox, L"COMBOBOX", {}, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 128, 307, 120, 200},
};

constexpr int fields[] = {wageField, startField, endField};
// The English texts are longer: the notes take two lines each, and the window is taller.
constexpr MovedControl inEnglish[] = {
    {shiftNote, 24, 196, 432, 46},
    {requiredNote, 24, 244, 432, 46},
    {errorLine, 24, 292, 432, 46},
    {cancelButton, 276, 344, 82, 30},
    {saveButton, 368, 344, 82, 30},
    {languageLabel, 24, 350, 100, 25},
    {languageBox, 128, 345, 120, 200},
};
constexpr std::array<ClientSize, languageCount> clientSizes{{{480, 345}, {480, 383}}};

// The controls' font at the window's DPI; replaced when the DPI changes.
UniqueFont controlFont;

// The shift note of a configuration in force: night shifts and the rest of the week are set in
// the working-week window.
TextKey shiftNoteText(const Settings& settings) {
    return settings.overnight ? TextKey::nightShiftNote : TextKey::dayShiftNote;
}

// At first use the window speaks the system's language, Chinese on a Chinese system, and on any
// other offers both; the checks speak theirs and offer none.
bool offersLanguageChoice() {
    return !shell.current && !shell.fixedLanguage && systemLanguage(GetUserDefaultUILanguage()) != Language::zh;
}

void showLanguageChoice(HWND window) {
    const bool offered = offersLanguageChoice();
    for (const int id : {languageLabel, languageBox}) ShowWindow(GetDlgItem(window, id), offered ? SW_SHOWNA : SW_HIDE);
    const HWND box = GetDlgItem(window, languageBox);
    if (SendMessageW(box, CB_GETCOUNT, 0, 0) == 0) {
        for (std::size_t i = 0; i < languageCount; ++i)
            SendMessageW(box, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(shownText(languageName(static_cast<Language>(i))).data()));
    }
    SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(shownLanguage()), 0);
}

// The words that tell first use from a change of the configuration in force, and the choice of
// language where it is offered.
void showModeTexts(HWND window) {
    const bool firstUse = !shell.current;
    showText(window, hintLine, firstUse ? TextKey::firstUseHint : TextKey::settingsHint);
    showText(window, wageLabel, wageLabelText(firstUse ? PayBasis::daily : shell.current->pay));
    showText(window, shiftNote, firstUse ? TextKey::firstUseShiftNote : shiftNoteText(*shell.current));
    showText(window, cancelButton, firstUse ? TextKey::quit : TextKey::cancel);
    showLanguageChoice(window);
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
    showModeTexts(window);
}

// First use: wage and same-day shift, in the week every new configuration starts with.
std::optional<Settings> firstSettings(std::wstring& error) {
    auto settings = parseSettings(windowText(settingsControl(wageField)), windowText(settingsControl(startField)),
                                  windowText(settingsControl(endField)), error);
    if (!settings) return std::nullopt;
    settings->lang = offersLanguageChoice() ? shownLanguage() : Language::zh;
    return withFirstUseWeek(*settings);
}

// The configuration in force with the typed wage and shift; every other setting stays as it is,
// the night flag and the pay basis included, and the whole week is checked again.
std::optional<Settings> editedSettings(const Settings& current, std::wstring& error) {
    WorkingWeekEntry entry = workingWeekEntry(current);
    entry.wage = windowText(settingsControl(wageField));
    entry.start = windowText(settingsControl(startField));
    entry.end = windowText(settingsControl(endField));
    return parseWorkingWeek(entry, current, error);
}

void save(HWND window) {
    std::wstring error;
    const auto next = shell.current ? editedSettings(*shell.current, error) : firstSettings(error);
    if (saveFromForm(window, errorLine, next, error)) showPet();
}

void close(HWND window) {
    ShowWindow(window, SW_HIDE);
    restoreWindowLevels();
    // Leaving first use without saving ends the program; no settings are written.
    if (!shell.current && !shell.quitting) askHost(HostRequest::quit);
}

// The language chosen at first use is shown at once, in every form made.
void changed(HWND window, int id) {
    if (id != languageBox) return;
    const auto chosen = SendMessageW(GetDlgItem(window, languageBox), CB_GETCURSEL, 0, 0);
    if (chosen < 0 || chosen >= static_cast<LRESULT>(languageCount)) return;
    showLanguage(static_cast<Language>(chosen));
    showFormsInShownLanguage();
}

constexpr Form settingsForm{
    TextKey::programName, layout, clientSizes, {{{}, inEnglish}}, fields, errorLine, save, close, changed,
    refreshSettingsWindow, showModeTexts};

} // namespace

HWND settingsControl(SettingsControl id) { return GetDlgItem(shell.settingsWnd, id); }

std::span<const ControlLayout> settingsControls() { return layout; }

void showSettingsWindow() {
    if (!shell.settingsWnd) shell.settingsWnd = createFormWindow(windowClass::settings, settingsForm);
    const HWND window = shell.settingsWnd;
    if (!IsWindowVisible(window)) fillForMode(window);
    showForm(window, settingsControl(wageField));
}

void showFirstWindow() {
    if (shell.current) {
        showPet();
    } else {
        showSettingsWindow();
    }
}

void refreshSettingsWindow() {
    if (shell.settingsWnd && IsWindowVisible(shell.settingsWnd)) fillForMode(shell.settingsWnd);
}

LRESULT CALLBACK SettingsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return formProc(settingsForm, controlFont, window, message, wParam, lParam);
}
