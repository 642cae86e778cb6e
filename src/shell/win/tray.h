// The hidden host window: the notification-area icon, the program menu and its commands, the
// hand-over from a second launch, the end of the session and the timers of the check modes.
#pragma once
#include <windows.h>

#include <string>

#include "shell/win/program_ids.h"

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Puts the program's icon in the notification area (again, after the taskbar was restarted).
void addTrayIcon();
void removeTrayIcon();

// A notification of the tray icon (a balloon on Windows 7, a toast since): never a box to dismiss.
// One that comes while another is showing waits its turn (see notice_queue.h).
void showTrayNotice(const std::wstring& text);

// Opens the program menu at the pointer; the chosen command runs once the menu is gone.
void showProgramMenu();

void runMenuCommand(MenuCommand command);
