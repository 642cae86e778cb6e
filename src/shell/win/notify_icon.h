// The program's icon in the notification area, its figure and its notices (a balloon on Windows 7,
// a toast since): never a box to dismiss. A notice that comes while another shows waits its turn
// (notice_queue.h). The icon keeps its identity (the host window and one id) whatever it shows.
#pragma once
#include <windows.h>

#include <string>
#include <string_view>

// Puts the icon in the notification area (again, after the taskbar was restarted), as it is now.
void addTrayIcon();
void removeTrayIcon();

void showTrayNotice(const std::wstring& text);

// Sets the icon's tip to `text` when it says something else (trayTipText's).
void showTrayTip(std::wstring_view text);

// The figures of this moment in the tip and the icon; started with the icon, once a second.
void startTrayTip();
void refreshTrayTip();

// Gives the system the icon of this moment (tray_icon_look.h) when it shows something else: the
// new icon replaces the old only once the system took it.
void refreshTrayIcon();

// The taskbar's size of small icons is read again (the display or a setting changed), and with
// `theme` its theme too; or taken from the DPI the pet was given.
void readTaskbarLook(bool theme);
void takeTaskbarDpi(UINT dpi);

// A notice's own events from the icon's callback (shown, gone, clicked): false for any other
// event, which is the host's.
bool onNoticeEvent(LPARAM event);

// The notice timer: the notice on the screen has had its time.
void onNoticeTimer();
