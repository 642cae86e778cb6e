#include "shell/pet_placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// A length in 96-dpi units at `dpi`, rounded as the windows round it.
int scaled(int logical, unsigned dpi) { return static_cast<int>((static_cast<std::int64_t>(logical) * dpi + 48) / 96); }

PixelRect petAt(ScreenPoint corner, int width, int height, unsigned dpi) {
    return {corner.x, corner.y, corner.x + scaled(width, dpi), corner.y + scaled(height, dpi)};
}

// Squared distance from the pet's centre to the nearest point of the area.
std::int64_t distance(const PixelRect& pet, const PixelRect& area) {
    const std::int64_t x = (static_cast<std::int64_t>(pet.left) + pet.right) / 2;
    const std::int64_t y = (static_cast<std::int64_t>(pet.top) + pet.bottom) / 2;
    const std::int64_t dx = x < area.left ? area.left - x : (x > area.right ? x - area.right : 0);
    const std::int64_t dy = y < area.top ? area.top - y : (y > area.bottom ? y - area.bottom : 0);
    return dx * dx + dy * dy;
}

// The monitor the pet covers most, or the nearest when it covers none; the first of equals.
const MonitorArea& closestMonitor(std::span<const MonitorArea> monitors, const PixelRect& pet) {
    const MonitorArea* best = &monitors.front();
    std::int64_t bestOverlap = -1;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (const MonitorArea& monitor : monitors) {
        const std::int64_t covered = overlap(pet, monitor.work);
        const std::int64_t away = covered > 0 ? 0 : distance(pet, monitor.work);
        if (covered > bestOverlap || (covered == 0 && bestOverlap == 0 && away < bestDistance)) {
            best = &monitor;
            bestOverlap = covered;
            bestDistance = away;
        }
    }
    return *best;
}

bool fitsOnAMonitor(std::span<const MonitorArea> monitors, ScreenPoint corner, int width, int height) {
    return std::ranges::any_of(monitors, [&](const MonitorArea& monitor) {
        return contains(monitor.work, petAt(corner, width, height, monitor.dpi));
    });
}

} // namespace

ScreenPoint petPlacement(std::span<const MonitorArea> monitors, ScreenPoint home, int width, int height,
                         const std::optional<PixelRect>& shown) {
    if (monitors.empty() || fitsOnAMonitor(monitors, home, width, height)) return home;
    const PixelRect now = shown ? *shown : petAt(home, width, height, 96);
    if (shown && std::ranges::any_of(monitors, [&](const MonitorArea& m) { return contains(m.work, now); })) {
        return {now.left, now.top};
    }
    const MonitorArea& target = closestMonitor(monitors, now);
    const PixelRect& area = target.work;
    const int targetWidth = scaled(width, target.dpi);
    const int targetHeight = scaled(height, target.dpi);
    return {std::clamp(now.left, area.left, std::max(area.left, area.right - targetWidth)),
            std::clamp(now.top, area.top, std::max(area.top, area.bottom - targetHeight))};
}
