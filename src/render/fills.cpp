// Every fill of a display list, for the tests and benchmarks that draw the same picture another way.
#include "render/fill_walk.h"
#include "render/raster.h"

using namespace fillWalk;

std::vector<Fill> fills(const DisplayList& list) {
    std::vector<Fill> result;
    float dy = 0;
    for (const DrawOp& op : list) {
        dy = shiftAfter(op, dy);
        eachFill(op, dy, [&](RectF area, std::uint32_t argb) { result.push_back(Fill{area, argb}); });
    }
    return result;
}
