// The default scene: a farmer hoeing a field in an eight-frame loop of 0.96 s, the blade
// striking at the start of frame 4 with soil flying from it. Nothing is remembered between
// pictures; the hoe clock is rebuilt from `elapsed` each time.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "model/animation.h"
#include "render/pet.h"

namespace {

// One hoe frame: the blade's heel, the front hand and the bob of the farmer's upper body.
struct HoeFrame {
    P blade;
    P hand;
    P bob;
};

constexpr std::array<HoeFrame, 8> hoeFrames{{
    {{53, 22}, {41, 32}, {0, 0}},
    {{47, 10}, {39, 27}, {0, 0}},
    {{56, 9}, {43, 27}, {0, 1}},
    {{66, 27}, {48, 34}, {1, 2}},
    {{63, 52}, {48, 42}, {2, 3}},
    {{61, 55}, {47, 44}, {2, 3}},
    {{56, 42}, {44, 39}, {1, 2}},
    {{53, 30}, {42, 35}, {0, 1}},
}};

constexpr std::array<P, 8> seedlings{{{18, 55}, {23, 54}, {47, 55}, {51, 57}, {19, 59}, {30, 60}, {42, 60}, {63, 60}}};

void field(Canvas& canvas) {
    canvas.rect(61, 215, 144, 15, 0x67402B, 1);
    canvas.rect(70, 209, 126, 6, 0x925737, 1);
    canvas.rect(76, 230, 120, 3, 0x432B25, 1);
    // Clods in three furrows, every third one lit.
    for (int r = 0; r < 3; ++r) {
        const int left = r == 1 ? 76 : 73;
        for (int j = 0; j < 10; ++j)
            canvas.rect(left + 12 * j, 212 + 6 * r, 6, 3, (r + j) % 3 == 0 ? 0xB27847 : 0x4E3027, 1);
    }
}

void seedling(Canvas& canvas, P at) {
    const auto [x, y] = at;
    canvas.box(x, y - 2, 4, 3, 0x315435);
    canvas.line({x, y}, {x - 1, y - 4}, 0x5C873B, 1);
    canvas.line({x + 2, y}, {x + 3, y - 5}, 0x78AA48, 1);
    canvas.box(x + 3, y - 5, 1, 1, 0xB6D66D);
    canvas.box(x, y - 3, 1, 1, 0x93BC55);
    canvas.box(x, y, 4, 1, 0x416431);
}

// Integer divisions truncate towards zero, which places the handle end and the elbow.
void hoeAndArms(Canvas& canvas, const HoeFrame& frame) {
    const P b = frame.blade;
    const P h = frame.hand;
    const P bob = frame.bob;

    const P handleEnd{h.x - (b.x - h.x) / 2, h.y - (b.y - h.y) / 2};
    canvas.line(handleEnd, b, 0x5A3C26, 2);
    canvas.line(handleEnd, b, 0xBD8846, 1);

    const P shoulder{35 + bob.x, 35 + bob.y};
    const P elbow{(shoulder.x + h.x) / 2 - 1, (shoulder.y + h.y) / 2 + 3};
    canvas.line(shoulder, elbow, 0x744331, 4);
    canvas.line(shoulder, elbow, 0xB76F46, 2);
    canvas.line(elbow, h, 0x9E6745, 3);
    canvas.box(h.x, h.y, 3, 3, 0xE9B981);

    canvas.line({32 + bob.x, 37 + bob.y}, {h.x - 3, h.y + 2}, 0xCF9363, 2);
    canvas.box(h.x - 3, h.y + 2, 2, 2, 0xF1C590);

    // The blade stands at right angles to the handle.
    const int hx = b.x - handleEnd.x;
    const int hy = b.y - handleEnd.y;
    const int length = std::max({std::abs(hx), std::abs(hy), 1});
    const P tip{b.x - 8 * hy / length, b.y + 8 * hx / length};
    canvas.line(b, tip, 0x79541C, 4);
    const P edgeFrom{b.x, b.y - 1};
    const P edgeTo{tip.x, tip.y - 1};
    canvas.line(edgeFrom, edgeTo, 0xE6B62F, 3);
    canvas.line(edgeFrom, edgeTo, 0xFFE88C, 1);
    canvas.box(b.x, b.y, 2, 2, 0xFFDC59);
}

void flyingSoil(Canvas& canvas, int frame) {
    if (frame == 4 || frame == 5) {
        canvas.rect(175, 209, 21, 6, 0x41291F, 1);
        canvas.rect(193, 203, 9, 9, 0xA2683E, 1);
        canvas.rect(181, 206, 9, 3, 0xC38A51, 1);
        canvas.rect(199, 212, 6, 6, 0x73432A, 1);
    } else if (frame == 6) {
        canvas.rect(181, 209, 12, 3, 0xAC7241, 1);
    }
}

void fieldAndSeedlings(Canvas& canvas) {
    field(canvas);
    for (const P at : seedlings) seedling(canvas, at);
}

} // namespace

void farm(Canvas& canvas, double elapsed) {
    canvas.part(fixedPart<fieldAndSeedlings>());
    HoeAnimation hoe;
    hoe.advance(elapsed);
    const HoeFrame& frame = hoeFrames[static_cast<std::size_t>(hoe.frame) % hoeFrames.size()];
    canvas.sprite(farmRows, palette, 20, 17, frame.bob.x, frame.bob.y);
    hoeAndArms(canvas, frame);
    flyingSoil(canvas, hoe.frame);
    canvas.feedback(hoe.feedbackAge(elapsed), false);
}
