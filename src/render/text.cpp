// The portable half of text: the choice of face, and the layer cache. Rendering outlined
// glyphs costs far more than a whole frame of fills, while the label changes at most a few
// times a second, so each label is rendered once into a layer and composited from then on.
// Source-over is associative, so compositing the layer gives what drawing the text directly
// onto the picture would. The layer's place is snapped to whole device pixels, so its pixels
// depend on what is drawn and how, never on where: a rising "+1" reuses one layer.
#include "render/text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "render/blend.h"

namespace {

// Room around the text box, in logical units, for the outline and for overhanging glyphs.
constexpr double margin = 4;
// The label, the "+1" and the few steps of its fade, with room to spare.
constexpr std::size_t cachedLayers = 8;

// A pixel window relative to the device pixel of the text box's top-left corner.
struct Window {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Window&) const = default;
};

struct Layer {
    TextOp text; // where its box lay is left out of the comparison
    double scale = 0;
    Window window;
    std::vector<std::uint32_t> pixels;
    std::uint64_t lastUse = 0;
};

std::vector<Layer> layers;
std::uint64_t uses = 0;

// What the glyph pixels depend on: the text, its size, opacity, alignment and box size, the
// scale and the window onto it, but not where the box lies.
bool sameGlyphs(const Layer& layer, const TextOp& text, double scale, Window window) {
    return layer.scale == scale && layer.window == window && layer.text.label == text.label &&
        layer.text.box.width == text.box.width && layer.text.box.height == text.box.height &&
        layer.text.size == text.size && layer.text.alpha == text.alpha && layer.text.centred == text.centred;
}

const Layer& layerFor(const TextOp& text, double scale, Window window) {
    ++uses;
    for (Layer& layer : layers) {
        if (sameGlyphs(layer, text, scale, window)) {
            layer.lastUse = uses;
            return layer;
        }
    }
    // A new layer, or the least recently used one drawn anew in its own memory.
    Layer& layer = layers.size() < cachedLayers
        ? layers.emplace_back()
        : *std::min_element(layers.begin(), layers.end(),
                            [](const Layer& a, const Layer& b) { return a.lastUse < b.lastUse; });
    layer.text = text;
    layer.scale = scale;
    layer.window = window;
    layer.lastUse = uses;
    layer.pixels.assign(static_cast<std::size_t>(window.width) * static_cast<std::size_t>(window.height), 0);
    drawTextLayer(text, scale, -window.left, -window.top, layer.pixels.data(), window.width, window.height);
    return layer;
}

} // namespace

std::wstring_view textFamily(const std::function<bool(std::wstring_view)>& installed) {
    if (installed(L"Microsoft YaHei")) return L"Microsoft YaHei";
    if (installed(L"Noto Sans CJK SC")) return L"Noto Sans CJK SC";
    return L"Segoe UI";
}

void drawText(const TextOp& text, double scale, std::uint32_t* pixels, int width, int height) {
    const double cornerX = std::round(text.box.x * scale);
    const double cornerY = std::round(text.box.y * scale);
    const double pad = std::ceil(margin * scale);
    // The layer's extent in picture pixels, clipped to the picture.
    const double left = std::max(cornerX - pad, 0.0);
    const double top = std::max(cornerY - pad, 0.0);
    const double right = std::min(cornerX + std::ceil(text.box.width * scale) + pad, static_cast<double>(width));
    const double bottom = std::min(cornerY + std::ceil(text.box.height * scale) + pad, static_cast<double>(height));
    if (!(left < right && top < bottom)) return;

    const Window window{static_cast<int>(left - cornerX), static_cast<int>(top - cornerY),
                        static_cast<int>(right - left), static_cast<int>(bottom - top)};
    const Layer& layer = layerFor(text, scale, window);
    const auto x0 = static_cast<std::size_t>(left);
    const auto y0 = static_cast<std::size_t>(top);
    for (int j = 0; j < window.height; ++j) {
        const std::uint32_t* source = layer.pixels.data() + static_cast<std::size_t>(j) * window.width;
        std::uint32_t* target = pixels + (y0 + j) * static_cast<std::size_t>(width) + x0;
        for (int i = 0; i < window.width; ++i) {
            const std::uint32_t alpha = source[i] >> 24;
            if (alpha == 255)
                target[i] = source[i];
            else if (alpha != 0)
                target[i] = over(source[i], target[i]);
        }
    }
}
