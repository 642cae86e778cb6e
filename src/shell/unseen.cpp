#include "shell/unseen.h"

#include <algorithm>

namespace {

bool coversWhole(const TopLevelWindow& window, const PixelRect& monitor) {
    if (!window.visible || window.minimized || window.ofThisProgram || window.desktop || window.cloaked ||
        window.seeThrough) {
        return false;
    }
    return contains(window.bounds, monitor);
}

constexpr std::uint32_t displayOff = 0;

// The codes of WM_WTSSESSION_CHANGE, as the system numbers them.
constexpr std::uint32_t consoleConnect = 0x1;
constexpr std::uint32_t consoleDisconnect = 0x2;
constexpr std::uint32_t remoteConnect = 0x3;
constexpr std::uint32_t remoteDisconnect = 0x4;
constexpr std::uint32_t sessionLock = 0x7;
constexpr std::uint32_t sessionUnlock = 0x8;

} // namespace

bool fullScreenWindowOn(const PixelRect& monitor, std::span<const TopLevelWindow> windows) {
    if (monitor.left >= monitor.right || monitor.top >= monitor.bottom) return false;
    const auto pet =
        std::find_if(windows.begin(), windows.end(), [](const TopLevelWindow& window) { return window.pet; });
    return std::any_of(windows.begin(), pet,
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

std::optional<SessionChange> sessionChangeOf(std::uint32_t code) {
    switch (code) {
    case sessionLock: return SessionChange::locked;
    case sessionUnlock: return SessionChange::unlocked;
    case consoleDisconnect:
    case remoteDisconnect: return SessionChange::disconnected;
    case consoleConnect:
    case remoteConnect: return SessionChange::connected;
    default: return std::nullopt;
    }
}

bool Unseen::changed(bool& reason, bool now) {
    const bool wasUnseen = told();
    reason = now;
    return wasUnseen && !told();
}

bool Unseen::change(SessionChange change) {
    switch (change) {
    case SessionChange::locked: return changed(locked_, true);
    case SessionChange::unlocked: return changed(locked_, false);
    case SessionChange::disconnected: return changed(disconnected_, true);
    case SessionChange::connected: return changed(disconnected_, false);
    }
    return false;
}

bool Unseen::setDisplayOff(bool off) { return changed(displayOff_, off); }

bool Unseen::lookDue(double now) {
    constexpr double lookPeriod = 1.0;
    if (now < nextLook_) return false;
    nextLook_ = now + lookPeriod;
    return true;
}
