// The preview file: the same display list the pet window shows, rasterised onto a
// transparent picture of its own and written as a PNG.
#include "render/preview.h"

#include <climits>
#include <cmath>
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
    return exportPreviewWithLines(path, scene, elapsed, shown, PetLines{}, scale);
}

bool exportDisplayList(const std::wstring& path, const DisplayList& list, int logicalWidth, int logicalHeight,
                       double scale) {
    // Rows are addressed with int strides of four bytes a pixel.
    if (!(scale >= 1) || logicalWidth * scale * logicalHeight * scale > INT_MAX / 4) return false;
    const int width = static_cast<int>(std::lround(logicalWidth * scale));
    const int height = static_cast<int>(std::lround(logicalHeight * scale));
    std::vector<std::uint32_t> pixels;
    try {
        pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    rasterize(list, scale, pixels.data(), width, height);
    return savePng(path, pixels.data(), width, height);
}

namespace {

// The pet with `scene` drawn under its label and lines, at the height its lines take.
template <class AnyScene>
bool exportPet(const std::wstring& path, const AnyScene& scene, double elapsed, const PayShown& shown,
               const PetLines& lines, double scale) {
    Canvas canvas;
    renderPetWithLines(canvas, scene, elapsed, shown, lines);
    return exportDisplayList(path, canvas.displayList(), petWidth,
                             petHeightFor(petLineCount(lines, shown.overtimeSeconds.has_value())), scale);
}

} // namespace

bool exportPreviewWithLines(const std::wstring& path, Scene scene, double elapsed, const PayShown& shown,
                            const PetLines& lines, double scale) {
    return exportPet(path, scene, elapsed, shown, lines, scale);
}

bool exportPreviewWithLines(const std::wstring& path, const PackScene& scene, double elapsed, const PayShown& shown,
                            const PetLines& lines, double scale) {
    return exportPet(path, scene, elapsed, shown, lines, scale);
}
