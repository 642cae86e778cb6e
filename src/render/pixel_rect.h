// A rectangle of device pixels, right and bottom excluded.
#pragma once
#include <algorithm>
#include <optional>

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PixelRect&) const = default;

    bool empty() const { return left >= right || top >= bottom; }
};

// The pixels of both, or nothing when they have none in common.
inline std::optional<PixelRect> intersection(const PixelRect& a, const PixelRect& b) {
    const PixelRect common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                           std::min(a.bottom, b.bottom)};
    if (common.empty()) return std::nullopt;
    return common;
}

// The smallest rectangle holding both; an empty one adds nothing.
inline std::optional<PixelRect> united(const std::optional<PixelRect>& a, const PixelRect& b) {
    if (b.empty()) return a;
    if (!a) return b;
    return PixelRect{std::min(a->left, b.left), std::min(a->top, b.top), std::max(a->right, b.right),
                     std::max(a->bottom, b.bottom)};
}
