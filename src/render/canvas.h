// The pet's drawing surface. A Canvas draws nothing itself: it records each operation as a
// plain value, so that a whole picture is a short display list that compares equal exactly
// when it would be drawn the same (the pet window skips frames on that), and that the one
// rasteriser replays into pixels for the window, the preview file and the tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "render/sprites.h"

// The pet is 260 x 250 logical units; grid cell (x, y) is the 3 x 3 square whose top-left
// corner lies at logical (10 + 3x, 47 + 3y).
inline constexpr int petWidth = 260;
inline constexpr int petHeight = 250;
inline constexpr int cellSize = 3;
inline constexpr int gridLeft = 10;
inline constexpr int gridTop = 47;

// A grid cell.
struct P {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const P&) const = default;
};

// A rectangle in logical units.
struct RectF {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const RectF&) const = default;
};

// The recorded operations. Colours are kept as straight 0xAARRGGBB with the alpha the
// operation's opacity rule gave, so that opacities drawing the same alpha record the same.
struct RectOp {
    RectF area;
    std::uint32_t argb = 0;
    bool operator==(const RectOp&) const = default;
};

struct TextOp {
    std::wstring label;
    RectF box;
    float size = 0;
    std::uint8_t alpha = 0;
    bool centred = false;
    bool operator==(const TextOp&) const = default;
};

// Rows and palette are static tables, recorded by address.
struct SpriteOp {
    const std::string_view* rows = nullptr;
    std::size_t rowCount = 0;
    const Palette* palette = nullptr;
    P at;
    P bob;
    bool operator==(const SpriteOp&) const = default;
};

struct LineOp {
    P from;
    P to;
    std::uint32_t argb = 0;
    int width = 0;
    bool operator==(const LineOp&) const = default;
};

struct BoxOp {
    P at;
    int width = 0;
    int height = 0;
    std::uint32_t argb = 0;
    bool operator==(const BoxOp&) const = default;
};

struct CoinOp {
    float x = 0;
    float y = 0;
    std::uint8_t alpha = 0;
    bool operator==(const CoinOp&) const = default;
};

// A frame of a pack's art: `width` x `height` premultiplied pixels from `pixels`, rows `stride`
// apart, with its top-left corner at logical (x, y), each art pixel `scale` logical units square.
// The pixels belong to the pack's loaded art, which must outlive every list that records them.
struct ArtOp {
    const std::uint32_t* pixels = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;
    float x = 0;
    float y = 0;
    int scale = 0;
    bool operator==(const ArtOp&) const = default;
};

// Every fill after it drawn `dy` logical units lower (text is recorded where it is drawn).
struct ShiftOp {
    float dy = 0;
    bool operator==(const ShiftOp&) const = default;
};

struct PartOp;
using DrawOp = std::variant<RectOp, TextOp, SpriteOp, LineOp, BoxOp, CoinOp, PartOp, ShiftOp, ArtOp>;
using DisplayList = std::vector<DrawOp>;

// A fixed part of a scene: a display list made once and kept for the whole program, recorded
// by address, so that a picture of a hundred fills is a short list to build and to compare.
struct PartOp {
    const DisplayList* part = nullptr;
    bool operator==(const PartOp&) const = default;
};

// Where a rising "+1" coin starts, logical, and how far it rises in its life.
struct CoinRise {
    float x = 0;
    float y = 0;
    float rise = 0;
};
inline constexpr CoinRise farmCoinRise{176, 172, 120};
inline constexpr CoinRise pondCoinRise{132, 192, 55};

class Canvas {
public:
    // A filled rectangle in logical units; colour 0xRRGGBB (higher bits ignored).
    void rect(float x, float y, float width, float height, unsigned colour, float opacity);
    // Outlined bold text laid out from the top of `box`, centred or left-aligned.
    void text(std::wstring_view label, RectF box, float size, float opacity, bool centred);
    // The sprite's cells from cell (x, y); rows above the planted row move by (dx, dy).
    void sprite(Rows rows, const Palette& palette, int x, int y, int dx, int dy);
    // A chain of opaque squares of `width` cells from `from` to `to`, both ends included.
    void line(P from, P to, unsigned colour, int width);
    // An opaque block of cells.
    void box(int x, int y, int width, int height, unsigned colour);
    // The 20 x 20 gold coin with its top-left corner at logical (x, y).
    void coin(float x, float y, float opacity);
    // The rising, fading "+1" coin, `age` seconds after a strike or a catch.
    void feedback(std::optional<double> age, bool fishingScene);
    // The same coin, `age` seconds after it started to rise as `from` says.
    void risingCoin(std::optional<double> age, CoinRise from);
    // A frame of a pack's art (ArtOp), drawn as the fills are, lower by what shiftDown says.
    void art(const ArtOp& frame);
    // The operations of `part`, which must outlive every list that records it.
    void part(const DisplayList& part);
    // Everything drawn from now on, `dy` logical units lower than its own coordinates say.
    void shiftDown(float dy);

    const DisplayList& displayList() const { return list_; }
    // Empties the list but keeps its memory, and the labels' memory, for the next picture: a
    // picture like the last one, drawn again, allocates nothing.
    void clear();

private:
    DisplayList list_;
    float shift_ = 0;
    // The memory of the last picture's labels, the first label's last, taken back in order.
    std::vector<std::wstring> spareLabels_;
};

// What `draw(canvas)` records, made the first time it is asked for and kept for the whole
// program: a part of a scene that never moves, for Canvas::part.
template <auto draw> const DisplayList& fixedPart() {
    static const DisplayList part = [] {
        Canvas canvas;
        draw(canvas);
        return canvas.displayList();
    }();
    return part;
}
