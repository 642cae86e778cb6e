#include "picture.h"

#include <cmath>

#include "render/pet.h"
#include "render/raster.h"

Picture rasterized(const DisplayList& list, double scale) {
    Picture picture;
    picture.width = static_cast<int>(std::lround(petWidth * scale));
    picture.height = static_cast<int>(std::lround(petHeight * scale));
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
    rasterize(list, scale, picture.pixels.data(), picture.width, picture.height);
    return picture;
}

DisplayList petList(const std::string& style, double elapsed, double amount) {
    Canvas canvas;
    renderPet(canvas, sceneNamed(style), elapsed, amount);
    return canvas.displayList();
}

Picture pet(const std::string& style, double elapsed, double scale) {
    return rasterized(petList(style, elapsed), scale);
}

std::uint32_t straight(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    std::uint32_t result = alpha << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t channel = (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha;
        result |= channel << shift;
    }
    return result;
}
