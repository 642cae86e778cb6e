#include "frames.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "render/pet.h"

DisplayList frameList(const std::string& style, double elapsed) {
    Canvas canvas;
    renderPet(canvas, sceneNamed(style), elapsed, 175);
    return canvas.displayList();
}

DisplayList fillsOnly(DisplayList list) {
    std::erase_if(list, [](const DrawOp& op) { return std::holds_alternative<TextOp>(op); });
    return list;
}

Frame frameAt(double scale) {
    const int width = static_cast<int>(std::lround(petWidth * scale));
    const int height = static_cast<int>(std::lround(petHeight * scale));
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

double newLabelStep(double wage) { return std::max(0.01, wage * 0.033 / (8 * 3600)); }
