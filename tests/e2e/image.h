// Pictures as the tests read them: PNG files read back with libpng, independently of the
// programs that wrote them, and screenshots; straight 0xAARRGGBB pixels.
#pragma once
#include <cstdint>

#include "../render/png_decode.h"

namespace e2e {

using Image = DecodedPng;

inline std::optional<Image> readPng(const std::filesystem::path& path) { return decodePng(path); }

constexpr std::uint32_t rgb(std::uint32_t pixel) { return pixel & 0xFFFFFFu; }
constexpr std::uint32_t alpha(std::uint32_t pixel) { return pixel >> 24; }

} // namespace e2e
