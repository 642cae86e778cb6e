// A rectangle of device pixels, right and bottom excluded: a part of a picture, or of the virtual
// screen as the system gives window and monitor bounds (which may lie left of or above 0). The one
// rectangle of the renderer and the shell, with the few things they ask of it.
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PixelRect&) const = default;

    bool empty() const { return left >= right || top >= bottom; }
};

// True when every pixel of `inner` is one of `outer`'s.
inline bool contains(const PixelRect& outer, const PixelRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
        outer.bottom >= inner.bottom;
}

// The pixels of both, or nothing when they have none in common.
inline std::optional<PixelRect> intersection(const PixelRect& a, const PixelRect& b) {
    const PixelRect common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                           std::min(a.bottom, b.bottom)};
    if (common.empty()) return std::nullopt;
    return common;
}

// How many pixels both have, in a width that the largest screens' products fit.
inline std::int64_t overlap(const PixelRect& a, const PixelRect& b) {
    const auto common = intersection(a, b);
    if (!common) return 0;
    return static_cast<std::int64_t>(common->right - common->left) * (common->bottom - common->top);
}

// The smallest rectangle holding both; an empty one adds nothing.
inline std::optional<PixelRect> united(const std::optional<PixelRect>& a, const PixelRect& b) {
    if (b.empty()) return a;
    if (!a) return b;
    return PixelRect{std::min(a->left, b.left), std::min(a->top, b.top), std::max(a->right, b.right),
                     std::max(a->bottom, b.bottom)};
}
