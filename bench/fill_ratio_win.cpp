// Our fills beside GDI+'s, in one run under Windows or Wine: the same rectangles of one farm
// frame filled by the rasteriser, and by GDI+ the straightforward way, a bitmap and graphics
// on the frame's memory for each frame and a solid brush created and deleted for each fill.
// Prints the time per frame of each, their ratio, and how many pixels the two disagree on; then
// whole frames, with the label from its layer and with a label drawn anew by GDI+.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

#include "clock_win.h"
#include "frames.h"
#include "render/gdiplus_win.h"
#include "render/pet.h"
#include "render/raster.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

// Microseconds per call: the median of seven batches, each long enough to outlast the
// timer's granularity.
double microseconds(const std::function<void()>& frame) {
    int calls = 1;
    for (;;) {
        const double start = now();
        for (int i = 0; i < calls; ++i) frame();
        if (now() - start > 0.02) break;
        calls *= 2;
    }
    std::vector<double> batches;
    for (int batch = 0; batch < 7; ++batch) {
        const double start = now();
        for (int i = 0; i < calls; ++i) frame();
        batches.push_back((now() - start) / calls * 1e6);
    }
    std::nth_element(batches.begin(), batches.begin() + 3, batches.end());
    return batches[3];
}

void ours(const DisplayList& list, double scale, Frame& frame) {
    std::fill(frame.pixels.begin(), frame.pixels.end(), 0u);
    rasterize(list, scale, frame.pixels.data(), frame.width, frame.height);
}

void gdiplus(const std::vector<Fill>& fillList, double scale, Frame& frame) {
    std::fill(frame.pixels.begin(), frame.pixels.end(), 0u);
    const OwnedBitmap bitmap = bitmapOn(frame.pixels.data(), frame.width, frame.height);
    GpGraphics* rawGraphics = nullptr;
    GdipGetImageGraphicsContext(bitmap.get(), &rawGraphics);
    const OwnedGraphics graphics(rawGraphics);
    GdipSetCompositingMode(graphics.get(), CompositingModeSourceOver);
    GdipSetSmoothingMode(graphics.get(), SmoothingModeNone);
    GdipScaleWorldTransform(graphics.get(), static_cast<REAL>(scale), static_cast<REAL>(scale), MatrixOrderPrepend);
    for (const Fill& fill : fillList) {
        GpSolidFill* rawBrush = nullptr;
        GdipCreateSolidFill(fill.argb, &rawBrush);
        const OwnedFill brush(rawBrush);
        GdipFillRectangle(graphics.get(), brush.get(), fill.area.x, fill.area.y, fill.area.width, fill.area.height);
    }
}

void compare(double scale) {
    const DisplayList list = fillsOnly(frameList("farm", busyFarm));
    const std::vector<Fill> fillList = fills(list);
    Frame mine = frameAt(scale);
    Frame theirs = frameAt(scale);

    ours(list, scale, mine);
    gdiplus(fillList, scale, theirs);
    const auto differing = std::inner_product(mine.pixels.begin(), mine.pixels.end(), theirs.pixels.begin(), 0L,
                                              std::plus<>(), std::not_equal_to<>());

    const double oursTime = microseconds([&] { ours(list, scale, mine); });
    const double gdiplusTime = microseconds([&] { gdiplus(fillList, scale, theirs); });
    std::printf(
        "  scale %.2f (%dx%d): ours %8.1f us   GDI+ %8.1f us   GDI+/ours %6.1fx   pixels differing %ld of %zu\n", scale,
        mine.width, mine.height, oursTime, gdiplusTime, gdiplusTime / oursTime, differing, mine.pixels.size());
}

} // namespace

int main() {
    GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (GdiplusStartup(&token, &input, nullptr) != Ok) {
        std::puts("GDI+ did not start");
        return 1;
    }
    const auto fillCount = fills(fillsOnly(frameList("farm", busyFarm))).size();
    std::printf("Fills of one farm frame (%zu fills, elapsed %.2f s), per frame, cleared frame included:\n", fillCount,
                busyFarm);
    for (const double scale : {1.0, 1.5, 2.0}) compare(scale);

    const DisplayList whole = frameList("farm", busyFarm);
    Frame frame = frameAt(1);
    const double wholeTime = microseconds([&] { ours(whole, 1, frame); });
    std::printf("Whole farm frame with its label (cached layer), ours at scale 1: %.1f us\n", wholeTime);
    for (const double wage : {350.0, 1e12}) {
        Canvas canvas;
        double amount = wage / 2;
        const double newLabelTime = microseconds([&] {
            canvas.clear();
            renderPet(canvas, Scene::farm, 0.3, amount);
            ours(canvas.displayList(), 1, frame);
            amount += newLabelStep(wage);
        });
        std::printf("Whole farm frame with a new label, wage %.0f, scale 1: %.1f us\n", wage, newLabelTime);
    }
    GdiplusShutdown(token);
    return 0;
}
