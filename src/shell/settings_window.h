// The settings window: the one place where the wage and the shift are entered. Saving
// validates, writes the settings file and only then applies the new configuration.
#pragma once
#include <windows.h>

LRESULT CALLBACK SettingsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Shows the window in front, filled for first use or with the configuration in force, with
// the keyboard focus in the wage field.
void showSettingsWindow();

// The window's controls that the interface check drives.
enum SettingsControl : int {
    saveButton = IDOK,
    cancelButton = IDCANCEL,
    wageField = 30,
    startField = 31,
    endField = 32,
    errorLine = 26,
};
HWND settingsControl(SettingsControl id);

// While the window is up, Enter saves and Escape cancels whichever control has the focus, and
// Tab moves through the controls. True when `message` was taken.
bool settingsWindowTakes(MSG& message);
