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

// A premultiplied source over a premultiplied destination: each channel source + round(destination
// x (255 - alpha) / 255), two channels at a time in the 16-bit halves of a word (div255 on each
// half, which never carries into the other), so that a pack's half-transparent art costs little.
constexpr std::uint32_t over(std::uint32_t source, std::uint32_t destination) {
    const std::uint32_t keep = 255 - (source >> 24);
    const auto scaled = [keep](std::uint32_t pair) {
        const std::uint32_t t = pair * keep + 0x00800080u;
        return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    };
    return source + (scaled(destination & 0x00FF00FFu) | scaled((destination >> 8) & 0x00FF00FFu) << 8);
}
