// Reads a PNG file back with a decoder independent of the one that wrote it (libpng here,
// GDI+ on Windows), as straight (not premultiplied) 0xAARRGGBB pixels.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

std::optional<DecodedPng> decodePng(const std::filesystem::path& path);
