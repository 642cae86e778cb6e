// The hidden host window, the program's top: it owns the notification-area icon's events and
// carries out the menu's commands and what the windows below it ask (shell_state.h askHost).
#pragma once
#include <windows.h>

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The one orderly shutdown; calling it again does nothing.
void quit();
