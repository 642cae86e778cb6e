// The settings window: the wage and the shift, the first configuration at first use. Saving
// validates, writes the settings file and only then applies the new configuration.
#pragma once
#include <windows.h>

#include "shell/win/form_window.h"

LRESULT CALLBACK SettingsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Shows the window in front, filled for first use or with the configuration in force, with
// the keyboard focus in the wage field.
void showSettingsWindow();

// Every control of the window, numbered from the window's own base, and its Save and Cancel.
inline constexpr int settingsBase = 19;
enum SettingsControl : int {
    saveButton = formSaveButton,
    cancelButton = formCancelButton,
    hintLine = settingsBase + 1,
    wageLabel = settingsBase + 2,
    startLabel = settingsBase + 3,
    endLabel = settingsBase + 4,
    shiftNote = settingsBase + 5,
    requiredNote = settingsBase + 6,
    errorLine = settingsBase + 7,
    languageLabel = settingsBase + 8,
    wageField = settingsBase + 11,
    startField = settingsBase + 12,
    endField = settingsBase + 13,
    languageBox = settingsBase + 14,
};
HWND settingsControl(SettingsControl id);

// The window's controls in their creation order.
std::span<const ControlLayout> settingsControls();

// Fills the window anew from the configuration in force, when it is up.
void refreshSettingsWindow();

// The pet when settings are in force, else this window in its first-use state.
void showFirstWindow();
