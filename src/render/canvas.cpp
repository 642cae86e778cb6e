// Recording of the canvas operations, and the two composite ones, coin and feedback.
// Operations drawn fully transparent are not recorded, so that they cannot make two
// pictures that look the same compare unequal.
#include "render/canvas.h"

#include "model/animation.h"

namespace {

std::uint32_t opaque(unsigned colour) { return 0xFF000000u | (colour & 0xFFFFFFu); }

// The integer part of opacity x 255, clamped to 0..255 (0.5 gives 127).
std::uint8_t alphaOf(float opacity) {
    if (!(opacity > 0)) return 0;
    if (opacity > 1) return 255;
    return static_cast<std::uint8_t>(static_cast<double>(opacity) * 255);
}

} // namespace

void Canvas::rect(float x, float y, float width, float height, unsigned colour, float opacity) {
    const auto alpha = alphaOf(opacity);
    if (alpha == 0) return;
    list_.emplace_back(std::in_place_type<RectOp>, RectF{x, y, width, height},
                       (std::uint32_t{alpha} << 24) | (colour & 0xFFFFFFu));
}

void Canvas::clear() {
    for (auto op = list_.rbegin(); op != list_.rend(); ++op) {
        if (auto* text = std::get_if<TextOp>(&*op)) spareLabels_.push_back(std::move(text->label));
    }
    list_.clear();
    shift_ = 0;
}

void Canvas::shiftDown(float dy) {
    if (dy == 0) return;
    shift_ += dy;
    list_.emplace_back(std::in_place_type<ShiftOp>, shift_);
}

void Canvas::text(std::wstring_view label, RectF box, float size, float opacity, bool centred) {
    const auto alpha = alphaOf(opacity);
    if (alpha == 0 || label.empty()) return;
    std::wstring memory;
    if (!spareLabels_.empty()) {
        memory = std::move(spareLabels_.back());
        spareLabels_.pop_back();
    }
    memory.assign(label);
    box.y += shift_;
    list_.emplace_back(std::in_place_type<TextOp>, std::move(memory), box, size, alpha, centred);
}

void Canvas::sprite(Rows rows, const Palette& palette, int x, int y, int dx, int dy) {
    list_.emplace_back(std::in_place_type<SpriteOp>, rows.data(), rows.size(), &palette, P{x, y}, P{dx, dy});
}

void Canvas::line(P from, P to, unsigned colour, int width) {
    list_.emplace_back(std::in_place_type<LineOp>, from, to, opaque(colour), width);
}

void Canvas::box(int x, int y, int width, int height, unsigned colour) {
    list_.emplace_back(std::in_place_type<BoxOp>, P{x, y}, width, height, opaque(colour));
}

void Canvas::part(const DisplayList& part) { list_.emplace_back(std::in_place_type<PartOp>, &part); }

void Canvas::coin(float x, float y, float opacity) {
    const auto alpha = alphaOf(opacity);
    if (alpha == 0) return;
    list_.emplace_back(std::in_place_type<CoinOp>, x, y, alpha);
}

void Canvas::feedback(std::optional<double> age, bool fishingScene) {
    risingCoin(age, fishingScene ? pondCoinRise : farmCoinRise);
}

void Canvas::risingCoin(std::optional<double> age, CoinRise from) {
    if (!age) return;
    const double u = *age / rewardDuration;
    // Fully opaque for the first 65 % of its life, then a linear fade.
    const double fade = (1 - u) / 0.35;
    const auto opacity = static_cast<float>(fade < 1 ? fade : 1);
    // In double until each coordinate is recorded, so that the farm's and the pond's coins stay
    // where they always were, to the last bit.
    const double top = from.y - from.rise * u;
    coin(from.x, static_cast<float>(top), opacity);
    text(L"+1", {from.x + 25, static_cast<float>(top - 2), 49, 28}, 18, opacity, false);
}

void Canvas::art(const ArtOp& frame) {
    if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0 || frame.scale <= 0) return;
    list_.emplace_back(frame);
}
