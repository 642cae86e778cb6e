// The settings window: the wage and the shift, the first configuration at first use. Saving
// validates, writes the settings file and only then applies the new configuration.
#pragma once
#include <windows.h>

#include "shell/win/form_window.h"

LRESULT CALLBACK SettingsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Shows the window in front, filled for first use or with the configuration in force, with
// the keyboard focus in the wage field.
void showSettingsWindow();

// The window's controls that the interface check drives.
enum SettingsControl : int {
    saveButton = formSaveButton,
    cancelButton = formCancelButton,
    wageField = 30,
    startField = 31,
    endField = 32,
    errorLine = 26,
};
HWND settingsControl(SettingsControl id);

// Fills the window anew from the configuration in force, when it is up.
void refreshSettingsWindow();

// The pet when settings are in force, else this window in its first-use state.
void showFirstWindow();
