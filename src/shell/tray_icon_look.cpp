#include "shell/tray_icon_look.h"

#include <algorithm>

#include "model/tray_figure.h"

TaskbarTheme taskbarTheme(std::optional<std::uint32_t> systemUsesLightTheme) {
    return systemUsesLightTheme.value_or(0) != 0 ? TaskbarTheme::light : TaskbarTheme::dark;
}

int trayIconSize(int smallIconWidth) { return std::clamp(smallIconWidth, smallestTrayIcon, largestTrayIcon); }

bool namesThemeChange(std::wstring_view area) { return area == L"ImmersiveColorSet"; }

TrayIconLook trayIconLook(const TrayIconSituation& now) {
    if (!now.settings || now.petHiddenByKey || now.checkOrReport) return {};
    auto figure = trayFigure(*now.settings, now.shown);
    if (!figure) return {};
    return {std::move(figure), now.taskbar};
}
