// The pond scene: an angler on a chair, his rod over a pond, a float, a bucket, reeds and
// shimmering water. Every 20 s from 20 s on he lifts a fish out, swings it over the bucket,
// drops it in and casts the empty hook back; one FishingSample gives all of that timing.
#include <array>
#include <cmath>
#include <span>

#include "model/animation.h"
#include "render/pet.h"

namespace {

// A rectangle of a fixed part of the scene, in logical units, drawn opaque.
struct Block {
    float x;
    float y;
    float width;
    float height;
    unsigned colour;
};

void blocks(Canvas& canvas, std::span<const Block> list) {
    for (const Block& b : list) canvas.rect(b.x, b.y, b.width, b.height, b.colour, 1);
}

P rounded(CellPoint point) {
    return {static_cast<std::int32_t>(std::lround(point.x)), static_cast<std::int32_t>(std::lround(point.y))};
}

// Whole half seconds since the pet was shown, modulo `count`: the glints and the float's
// ring step on these.
int halfSecondStep(double elapsed, int count) {
    if (!std::isfinite(elapsed)) return 0;
    return static_cast<int>(std::fmod(std::floor(2 * elapsed), count));
}

// The pond's rows in grid cells: a dark rim, and the water two cells inside it, lighter near
// the far bank. The banks slope in over the first and the last rows.
constexpr int pondTop = 44;
constexpr int pondBottom = 63;

struct PondRow {
    int left;
    int width;
};

PondRow pondRow(int row) {
    const int k = row - pondTop;
    if (row <= 47) return {42 - 2 * k, 27 + 4 * k};
    if (row <= 60) return {34, 43};
    return {2 + 2 * k, 107 - 4 * k};
}

void pond(Canvas& canvas) {
    for (int row = pondTop; row <= pondBottom; ++row) {
        const PondRow rim = pondRow(row);
        canvas.box(rim.left, row, rim.width, 1, 0x244E54);
        if (row == pondTop || row == pondBottom) continue;
        const unsigned colour = row <= 48 ? 0x74A99A : row <= 54 ? 0x438E92 : 0x326E80;
        canvas.box(rim.left + 2, row, rim.width - 4, 1, colour);
    }
}

// The glints step one cell to the right every half second and jump back after three steps.
void ripples(Canvas& canvas, double elapsed) {
    struct Ripple {
        int x;
        int y;
        int width;
    };
    constexpr std::array<Ripple, 5> list{{{44, 49, 7}, {59, 53, 10}, {40, 57, 8}, {54, 60, 11}, {67, 48, 5}}};
    const int s = halfSecondStep(elapsed, 3);
    for (const auto [x, y, width] : list) {
        canvas.box(x + s, y, width, 1, 0x82BDAD);
        if (y % 2 == 1) canvas.box(x + s + 2, y + 1, width - 3, 1, 0x559F9D);
    }
}

void reeds(Canvas& canvas) {
    constexpr std::array<P, 5> list{{{10, 52}, {14, 53}, {32, 51}, {35, 57}, {18, 59}}};
    for (const auto [x, y] : list) {
        canvas.box(x, y - 1, 3, 2, 0x41613A);
        canvas.line({x, y}, {x - 1, y - 4}, 0x79A749, 1);
        canvas.line({x + 2, y}, {x + 3, y - 3}, 0x94BE58, 1);
        canvas.box(x - 1, y - 4, 1, 1, 0xC1D67C);
    }
}

constexpr std::array<Block, 3> nearBank{{
    {37, 203, 84, 21, 0x765039},
    {43, 200, 72, 6, 0xA57747},
    {46, 224, 69, 3, 0x49382B},
}};

constexpr std::array<Block, 13> chair{{
    {52, 143, 9, 75, 0x503329},
    {52, 143, 27, 6, 0x503329},
    {55, 143, 21, 3, 0xC28A50},
    {55, 155, 18, 6, 0x99643D},
    {55, 170, 18, 6, 0x99643D},
    {55, 149, 3, 33, 0xC28A50},
    {52, 185, 48, 9, 0x503329},
    {55, 185, 42, 3, 0xC28A50},
    {55, 194, 9, 24, 0x64412D},
    {91, 194, 9, 24, 0x64412D},
    {58, 197, 3, 18, 0xA57245},
    {94, 197, 3, 18, 0xA57245},
    {61, 206, 30, 3, 0x8C5D38},
}};

constexpr std::array<Block, 19> legsAndBoots{{
    {97, 182, 12, 27, 0x243F60},  {100, 185, 6, 21, 0x386487}, {97, 206, 15, 9, 0x49362F},  {100, 206, 9, 6, 0x805137},
    {97, 215, 18, 3, 0x49362F},   {64, 167, 24, 18, 0x243F60}, {67, 167, 18, 15, 0x386487}, {70, 170, 12, 3, 0x689BB2},
    {82, 170, 33, 15, 0x243F60},  {82, 173, 30, 9, 0x386487},  {85, 173, 24, 3, 0x689BB2},  {109, 176, 6, 9, 0x4B7995},
    {106, 185, 12, 24, 0x243F60}, {109, 185, 6, 21, 0x386487}, {109, 188, 3, 15, 0x689BB2}, {106, 206, 12, 9, 0x49362F},
    {109, 206, 6, 6, 0x99603C},   {106, 212, 15, 6, 0x49362F}, {109, 212, 9, 3, 0xB37A49},
}};

// The arm follows the rod's lift; returns the rod tip.
P armAndRod(Canvas& canvas, double lift) {
    const int a = static_cast<int>(3 * lift);
    const int b = static_cast<int>(6 * lift);
    const int c = static_cast<int>(12 * lift);
    const int d = static_cast<int>(17 * lift);
    const P tip{65 - c, 27 - d};
    const P elbow{28, 40 - a};
    const P hand{34 - a, 39 - b};
    canvas.line({23, 36}, elbow, 0x975735, 3);
    canvas.line(elbow, hand, 0xD69C6C, 2);
    canvas.box(hand.x, hand.y, 3, 2, 0xF0C18A);
    canvas.line({30 - a, 42 - b}, tip, 0x593F2F, 2);
    canvas.line(hand, tip, 0xC99552, 1);
    canvas.box(tip.x, tip.y, 1, 1, 0xF5D27E);
    return tip;
}

// The float rests where the resting hook lies; its ring bobs by a cell every half second.
void lineEnd(Canvas& canvas, const FishingSample& sample, P hook) {
    const bool recast = sample.stage == 4;
    if (sample.stage == 0 || (recast && sample.phase >= fishingTimeline::hookBack)) {
        const P rest = rounded(pondRest);
        canvas.box(rest.x - 1, rest.y - 1, 3, 1, 0xF6E3A4);
        canvas.box(rest.x, rest.y, 1, 2, 0xB95336);
        canvas.box(rest.x - 3, rest.y + 3 + halfSecondStep(sample.elapsed, 2), 6, 1, 0xAFD2B6);
    } else if (sample.stage == 3 || recast) {
        canvas.box(hook.x, hook.y, 1, 2, 0xD0D4C1);
        canvas.box(hook.x - 1, hook.y + 2, 1, 1, 0x8D9C9C);
    }
}

void bucketBack(Canvas& canvas) {
    constexpr std::array<Block, 7> ground{{
        {124, 200, 42, 39, 0x765039},
        {124, 200, 42, 3, 0xA57747},
        {166, 206, 3, 30, 0x49382B},
        {127, 239, 39, 3, 0x49382B},
        {160, 203, 6, 6, 0x5C873B},
        {163, 197, 3, 3, 0x94BE58},
        {124, 233, 6, 6, 0x41613A},
    }};
    constexpr std::array<Block, 4> rimAndWater{{
        {124, 206, 39, 9, 0x49382B},
        {127, 203, 33, 3, 0x49382B},
        {130, 206, 27, 6, 0x407F89},
        {133, 206, 21, 3, 0x82B9B2},
    }};
    blocks(canvas, ground);
    canvas.line({39, 53}, {39, 49}, 0x61564A, 1);
    canvas.line({39, 49}, {49, 49}, 0xB6A68A, 1);
    canvas.line({49, 49}, {49, 53}, 0x61564A, 1);
    blocks(canvas, rimAndWater);
}

// Drawn over the fish, so that a landed fish disappears into the bucket.
void bucketFront(Canvas& canvas) {
    canvas.rect(127, 212, 33, 21, 0x503329, 1);
    canvas.rect(130, 212, 27, 18, 0xA16E40, 1);
    for (const int x : {41, 44, 47}) canvas.box(x, 56, 1, 5, 0xC18A51);
    constexpr std::array<Block, 4> hoops{{
        {124, 212, 39, 3, 0xC49B64},
        {127, 218, 33, 3, 0x6B6960},
        {127, 227, 33, 3, 0x6B6960},
        {130, 233, 27, 3, 0x49382B},
    }};
    blocks(canvas, hoops);
}

void seatedAngler(Canvas& canvas) {
    blocks(canvas, nearBank);
    reeds(canvas);
    blocks(canvas, chair);
    canvas.sprite(Rows(farmRows).first(headRowCount), palette, 11, 18, 0, 0);
    canvas.sprite(legRows, palette, 15, 33, 0, 0);
    blocks(canvas, legsAndBoots);
}

} // namespace

void fishing(Canvas& canvas, double elapsed) {
    const FishingSample sample(elapsed);
    canvas.part(fixedPart<pond>());
    ripples(canvas, sample.elapsed);
    canvas.part(fixedPart<seatedAngler>());

    const P tip = armAndRod(canvas, sample.lift());
    const P hook = rounded(sample.hook());
    canvas.line(tip, hook, 0xD6DCC0, 1);
    lineEnd(canvas, sample, hook);

    canvas.part(fixedPart<bucketBack>());
    if (const auto fish = sample.fish()) {
        const P at = rounded(*fish);
        canvas.sprite(fishRows, fishPalette, at.x - 4, at.y, 0, 0);
    }
    canvas.part(fixedPart<bucketFront>());

    using namespace fishingTimeline;
    if (sample.elapsed >= cycle && sample.phase >= dropEnd && sample.phase < splashEnd) {
        canvas.rect(136, 200, 3, 3, 0xB8E0D4, 1);
        canvas.rect(148, 197, 3, 3, 0xB8E0D4, 1);
        canvas.rect(154, 203, 3, 3, 0x82B9B2, 1);
    }
    canvas.feedback(sample.rewardAge(), true);
}
