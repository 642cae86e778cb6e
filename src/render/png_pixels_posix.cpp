// libpng's simplified reader. Without gAMA, cHRM, sRGB and iCCP it takes the file for sRGB, as the
// 8-bit output is, and converts nothing: grey, palettes and tRNS are expanded exactly.
#include <png.h>

#include "render/png_pixels.h"

std::optional<std::vector<std::uint32_t>> decodePngPixels(std::string_view checkedBytes, int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, checkedBytes.data(), checkedBytes.size())) return std::nullopt;
    if (image.width != static_cast<png_uint_32>(width) || image.height != static_cast<png_uint_32>(height)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Blue, green, red, alpha in memory: one little-endian 0xAARRGGBB per pixel.
    image.format = PNG_FORMAT_BGRA;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Frees what the reader holds, on failure too.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return std::nullopt;
    return pixels;
}
