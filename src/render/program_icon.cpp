// The icon file's drawing, step for step as the script that writes the file does it, from the
// rows and figures it writes for this file (program_icon_motif.h): a motif scaled by whole pixels
// on a rounded square whose edge is sampled at a grid of points in each pixel.
#include "render/program_icon.h"

#include <algorithm>
#include <cmath>

#include "program_icon_motif.h"

namespace {

std::uint32_t colourOf(char cell) {
    for (const auto& [name, colour] : programIconColours) {
        if (name == cell) return colour;
    }
    return programIconBackground;
}

// How many of the pixel's sample points the rounded square covers.
int coveredSamples(int size, int x, int y) {
    const double radius = size * programIconCornerShare;
    int inside = 0;
    for (int sy = 0; sy < programIconSamples; ++sy) {
        for (int sx = 0; sx < programIconSamples; ++sx) {
            const double px = x + (sx + 0.5) / programIconSamples;
            const double py = y + (sy + 0.5) / programIconSamples;
            const double dx = px - std::min(std::max(px, radius), size - radius);
            const double dy = py - std::min(std::max(py, radius), size - radius);
            if (dx * dx + dy * dy <= radius * radius) ++inside;
        }
    }
    return inside;
}

} // namespace

IconPicture programIcon(int size) {
    IconPicture icon{size,
                     std::vector<std::uint32_t>(static_cast<std::size_t>(std::max(size, 0)) *
                                                static_cast<std::size_t>(std::max(size, 0)))};
    const int cells = static_cast<int>(programIconMotif.size());
    const int scale = std::max(1, static_cast<int>(size * programIconMotifShare) / cells);
    const int offset = (size - scale * cells) / 2;
    constexpr int samples = programIconSamples * programIconSamples;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Rounded half to even, as the script rounds.
            const auto alpha = static_cast<std::uint32_t>(std::nearbyint(255.0 * coveredSamples(size, x, y) / samples));
            std::uint32_t colour = programIconBackground;
            const int mx = x - offset;
            const int my = y - offset;
            if (mx >= 0 && my >= 0 && mx < scale * cells && my < scale * cells)
                colour = colourOf(
                    programIconMotif[static_cast<std::size_t>(my / scale)][static_cast<std::size_t>(mx / scale)]);
            icon.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
                alpha << 24 | colour;
        }
    }
    return icon;
}
