// PNG files through cairo's writer, which takes premultiplied pixels in this very layout.
#include <cairo.h>

#include "base/unique_handle.h"
#include "base/utf8.h"
#include "render/png.h"

bool savePng(const std::wstring& path, const std::uint32_t* pixels, int width, int height) {
    const auto name = utf8(path);
    if (!name || name->empty() || pixels == nullptr || width <= 0 || height <= 0) return false;
    // cairo only reads the pixels while writing the file.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels));
    const Unique<cairo_surface_t*, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, width * 4));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    return cairo_surface_write_to_png(surface.get(), name->c_str()) == CAIRO_STATUS_SUCCESS;
}
