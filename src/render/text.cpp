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

// Where the text box's top-left corner lies on the picture, in whole device pixels.
struct Corner {
    double x = 0;
    double y = 0;
};

Corner cornerOf(const TextOp& text, double scale) {
    return {std::round(text.box.x * scale), std::round(text.box.y * scale)};
}

} // namespace

std::wstring_view textFamily(const std::function<bool(std::wstring_view)>& installed) {
    if (installed(L"Microsoft YaHei")) return L"Microsoft YaHei";
    if (installed(L"Noto Sans CJK SC")) return L"Noto Sans CJK SC";
    return L"Segoe UI";
}

std::optional<PixelRect> textArea(const TextOp& text, double scale, int width, int height) {
    const Corner corner = cornerOf(text, scale);
    const double pad = std::ceil(margin * scale);
    // The layer's extent in picture pixels, clipped to the picture.
    const double left = std::max(corner.x - pad, 0.0);
    const double top = std::max(corner.y - pad, 0.0);
    const double right = std::min(corner.x + std::ceil(text.box.width * scale) + pad, static_cast<double>(width));
    const double bottom = std::min(corner.y + std::ceil(text.box.height * scale) + pad, static_cast<double>(height));
    if (!(left < right && top < bottom)) return std::nullopt;
    return PixelRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
}

void drawText(const TextOp& text, double scale, std::uint32_t* pixels, int width, int height, const PixelRect& clip) {
    const auto area = textArea(text, scale, width, height);
    if (!area) return;
    const auto drawn = intersection(*area, clip);
    if (!drawn) return;
    // The layer covers the whole area, whatever part of it is drawn now: its pixels depend on the
    // window they are rendered in.
    const Corner corner = cornerOf(text, scale);
    const Window window{static_cast<int>(area->left - corner.x), static_cast<int>(area->top - corner.y),
                        area->right - area->left, area->bottom - area->top};
    const Layer& layer = layerFor(text, scale, window);
    for (int y = drawn->top; y < drawn->bottom; ++y) {
        const std::uint32_t* source = layer.pixels.data() + static_cast<std::size_t>(y - area->top) * window.width;
        std::uint32_t* target = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = drawn->left; x < drawn->right; ++x) {
            const std::uint32_t pixel = source[x - area->left];
            const std::uint32_t alpha = pixel >> 24;
            if (alpha == 255)
                target[x] = pixel;
            else if (alpha != 0)
                target[x] = over(pixel, target[x]);
        }
    }
}
