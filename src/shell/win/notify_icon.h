// The program's icon in the notification area and its notices (a balloon on Windows 7, a toast
// since): never a box to dismiss. A notice that comes while another shows waits its turn
// (notice_queue.h).
#pragma once
#include <windows.h>

#include <string>
#include <string_view>

// Puts the icon in the notification area (again, after the taskbar was restarted).
void addTrayIcon();
void removeTrayIcon();

void showTrayNotice(const std::wstring& text);

// Sets the icon's tip to `text` when it says something else (trayTipText's).
void showTrayTip(std::wstring_view text);

// The figures of this moment in the tip; started with the icon, once a second.
void startTrayTip();
void refreshTrayTip();

// A notice's own events from the icon's callback (shown, gone, clicked): false for any other
// event, which is the host's.
bool onNoticeEvent(LPARAM event);

// The notice timer: the notice on the screen has had its time.
void onNoticeTimer();
