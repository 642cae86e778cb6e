// PNG files read back with libpng, independently of the programs that wrote them.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace e2e {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
    std::uint32_t rgb() const { return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b; }
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels; // straight alpha, rows top-down
    Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

std::optional<Image> readPng(const std::filesystem::path& path);

} // namespace e2e
