// The preview file: the same display list the pet window shows, rasterised onto a
// transparent picture of its own and written as a PNG.
#include "render/preview.h"

#include <climits>
#include <cstdint>
#include <new>
#include <vector>

#include "render/pet.h"
#include "render/png.h"
#include "render/raster.h"

bool exportPreview(const std::wstring& path, Scene scene, double elapsed, double amount, int scale) {
    return exportPreviewShowing(path, scene, elapsed, PayShown{amount, {}, {}}, scale);
}

bool exportPreviewShowing(const std::wstring& path, Scene scene, double elapsed, const PayShown& shown, int scale) {
    // Rows are addressed with int strides of four bytes a pixel.
    if (scale < 1 || static_cast<std::int64_t>(petWidth) * scale * petHeight * scale > INT_MAX / 4) return false;
    const int width = petWidth * scale;
    const int height = petHeight * scale;
    std::vector<std::uint32_t> pixels;
    try {
        pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    Canvas canvas;
    renderPetShowing(canvas, scene, elapsed, shown);
    rasterize(canvas.displayList(), scale, pixels.data(), width, height);
    return savePng(path, pixels.data(), width, height);
}
