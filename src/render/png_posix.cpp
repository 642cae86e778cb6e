// PNG files through cairo's writer, which takes premultiplied pixels in this very layout, and
// straight ones through libpng's, which takes them as they are.
#include <cairo.h>
#include <png.h>

#include <optional>
#include <string>

#include "base/unique_handle.h"
#include "base/utf8.h"
#include "render/png.h"

namespace {

// The file's name as the system spells it, or nothing for a picture that cannot be written.
std::optional<std::string> fileName(const std::wstring& path, const std::uint32_t* pixels, int width, int height) {
    const auto name = utf8(path);
    if (!name || name->empty() || pixels == nullptr || width <= 0 || height <= 0) return std::nullopt;
    return name;
}

} // namespace

bool savePng(const std::wstring& path, const std::uint32_t* pixels, int width, int height) {
    const auto name = fileName(path, pixels, width, height);
    if (!name) return false;
    // cairo only reads the pixels while writing the file.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels));
    const Unique<cairo_surface_t*, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, width * 4));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    return cairo_surface_write_to_png(surface.get(), name->c_str()) == CAIRO_STATUS_SUCCESS;
}

bool saveStraightPng(const std::wstring& path, const std::uint32_t* pixels, int width, int height) {
    const auto name = fileName(path, pixels, width, height);
    if (!name) return false;
    // libpng's simplified writer keeps 8-bit colours straight, its BGRA the bytes of 0xAARRGGBB
    // on a little-endian machine.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_BGRA;
    const bool written = png_image_write_to_file(&image, name->c_str(), 0, pixels, width * 4, nullptr) != 0;
    png_image_free(&image);
    return written;
}
