#include "shell/unseen.h"

#include <algorithm>

namespace {

bool contains(const ScreenRect& outer, const ScreenRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
        outer.bottom >= inner.bottom;
}

bool coversWhole(const TopLevelWindow& window, const ScreenRect& monitor) {
    if (!window.visible || window.minimized || window.ofThisProgram || window.desktop || window.cloaked ||
        window.seeThrough) {
        return false;
    }
    return contains(window.bounds, monitor);
}

constexpr std::uint32_t displayOff = 0;

} // namespace

bool fullScreenWindowOn(const ScreenRect& monitor, std::span<const TopLevelWindow> windows) {
    if (monitor.left >= monitor.right || monitor.top >= monitor.bottom) return false;
    return std::any_of(windows.begin(), windows.end(),
                       [&](const TopLevelWindow& window) { return coversWhole(window, monitor); });
}

std::optional<bool> displayOffAfter(const PowerSettingId& setting, std::span<const std::uint8_t> data) {
    if (setting != consoleDisplayState && setting != monitorPowerOn) return std::nullopt;
    if (data.size() != sizeof(std::uint32_t)) return std::nullopt;
    // The system's own byte order: little-endian on every machine the program runs on.
    const std::uint32_t value = static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
        static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
    return value == displayOff;
}
