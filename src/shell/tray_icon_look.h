// What the notification-area icon shows: the day's figure drawn for the taskbar as it is (its
// theme, the size of its small icons), or the program's own icon. The tray gives the system a new
// icon only when this changes, so that an icon is drawn at most when its glyphs or colours do.
// Portable and free of Windows types: decided here, drawn by the picture, given by the tray.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/working_week.h"
#include "render/icon_picture.h"
#include "render/tray_icon.h"

// The taskbar as a figure must suit it.
struct TaskbarLook {
    TaskbarTheme theme = TaskbarTheme::dark;
    int iconSize = smallestTrayIcon; // device pixels a side
    bool operator==(const TaskbarLook&) const = default;
};

// The taskbar's own theme from its value SystemUsesLightTheme (not the apps' value): dark when the
// value is missing or 0.
TaskbarTheme taskbarTheme(std::optional<std::uint32_t> systemUsesLightTheme);

// The icon's size from the system's small-icon width for the taskbar's DPI, within the sizes a
// figure is drawn at.
int trayIconSize(int smallIconWidth);

// The area a setting-change message names when the colours, the taskbar's theme among them, change.
bool namesThemeChange(std::wstring_view area);

struct TrayIconLook {
    std::optional<std::string> figure; // nothing: the program's own icon, whatever the taskbar
    TaskbarLook taskbar;               // the figure's; the default one with no figure
    bool operator==(const TrayIconLook&) const = default;
};

struct TrayIconSituation {
    const Settings* settings = nullptr; // the configuration in force, if there is one
    PayShown shown;                     // what the pet shows now
    bool petHiddenByKey = false;        // the hide key hid the pet
    bool checkOrReport = false;         // a check mode, a preview or a launch report
    TaskbarLook taskbar;
};

// The figure trayFigure gives, drawn for the taskbar; the program's own icon without one, while
// the hide key hides the pet, and in a check, a preview or a launch report.
TrayIconLook trayIconLook(const TrayIconSituation& now);
