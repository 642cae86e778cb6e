// Premultiplied source-over on 0xAARRGGBB pixels, shared by the fills and the text layers.
// Exact to the nearest integer in every channel; an opaque source is simply stored.
#pragma once
#include <cstdint>

// round(value / 255) for value in 0 .. 255 * 255.
constexpr std::uint32_t div255(std::uint32_t value) { return (value + 128 + ((value + 128) >> 8)) >> 8; }

constexpr std::uint32_t premultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    return (alpha << 24) | (div255(((argb >> 16) & 0xFF) * alpha) << 16) | (div255(((argb >> 8) & 0xFF) * alpha) << 8) |
        div255((argb & 0xFF) * alpha);
}

// A premultiplied source over a premultiplied destination.
constexpr std::uint32_t over(std::uint32_t source, std::uint32_t destination) {
    const std::uint32_t keep = 255 - (source >> 24);
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t channel = ((source >> shift) & 0xFF) + div255(((destination >> shift) & 0xFF) * keep);
        result |= channel << shift;
    }
    return result;
}
