// One frame of the pet, natively: what the pet window does every 33 ms, step by step, with the
// allocations of a tick that changes nothing counted (counted_new.h).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>

#include "base/unicode_text.h"
#include "counted_new.h"
#include "frames.h"
#include "render/pet.h"
#include "render/raster.h"
#include "render/text.h"

namespace {

// Describing the picture: the label text, the clocks, a hundred-odd operations.
void buildFarmList(benchmark::State& state) {
    const Scene scene = Scene::farm;
    Canvas canvas;
    for (auto _ : state) {
        canvas.clear();
        renderPet(canvas, scene, busyFarm, 175);
        benchmark::DoNotOptimize(canvas.displayList().data());
    }
    state.counters["operations"] = static_cast<double>(canvas.displayList().size());
}
BENCHMARK(buildFarmList);

// What the window pays for a tick that changes nothing: build the list, compare it with the
// last, with the allocations that costs.
void recogniseUnchangedFrame(benchmark::State& state) {
    const Scene scene = state.range(0) ? Scene::fishing : Scene::farm;
    Canvas last;
    renderPet(last, scene, 0.01, 175);
    // The tick before, which left its memory to this one.
    Canvas next;
    renderPet(next, scene, 0.02, 175);
    next.clear();
    renderPet(next, scene, 0.02, 175);
    const std::uint64_t before = allocationsSoFar();
    for (auto _ : state) {
        next.clear();
        renderPet(next, scene, 0.02, 175);
        benchmark::DoNotOptimize(next.displayList() == last.displayList());
    }
    state.counters["allocations per tick"] =
        static_cast<double>(allocationsSoFar() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(recogniseUnchangedFrame)->ArgName("fishing")->Arg(0)->Arg(1);

// A whole frame at scale 1 whose label shows a new amount, for a wage of 350 and of 10^12 a day,
// in Chinese and in English.
void frameWithNewLabel(benchmark::State& state) {
    const double wage = static_cast<double>(state.range(0));
    showLanguage(state.range(1) ? Language::en : Language::zh);
    const double step = newLabelStep(wage);
    const Scene scene = Scene::farm;
    Canvas canvas;
    Frame frame = frameAt(1);
    double amount = wage / 2;
    for (auto _ : state) {
        canvas.clear();
        renderPet(canvas, scene, 0.3, amount);
        std::fill(frame.pixels.begin(), frame.pixels.end(), 0u);
        rasterize(canvas.displayList(), 1, frame.pixels.data(), frame.width, frame.height);
        benchmark::DoNotOptimize(frame.pixels.data());
        amount += step;
    }
    showLanguage(Language::zh);
}
BENCHMARK(frameWithNewLabel)->ArgNames({"wage", "english"})->ArgsProduct({{350, 1000000000000}, {0, 1}});

// Clearing the frame and rasterising the list, the label reused from its layer.
void rasterizeFrame(benchmark::State& state, const char* style) {
    const double scale = static_cast<double>(state.range(0)) / 100;
    const DisplayList list = frameList(style, busyFarm);
    Frame frame = frameAt(scale);
    for (auto _ : state) {
        std::fill(frame.pixels.begin(), frame.pixels.end(), 0u);
        rasterize(list, scale, frame.pixels.data(), frame.width, frame.height);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    state.counters["fills"] = static_cast<double>(fills(list).size());
}
BENCHMARK_CAPTURE(rasterizeFrame, farm, "farm")->ArgName("scale%")->Arg(100)->Arg(150);
BENCHMARK_CAPTURE(rasterizeFrame, fishing, "fishing")->ArgName("scale%")->Arg(100)->Arg(150);

// The fills alone, as the Wine harness measures them beside GDI+.
void rasterizeFarmFills(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 100;
    const DisplayList list = fillsOnly(frameList("farm", busyFarm));
    Frame frame = frameAt(scale);
    for (auto _ : state) {
        rasterize(list, scale, frame.pixels.data(), frame.width, frame.height);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(rasterizeFarmFills)->ArgName("scale%")->Arg(100)->Arg(150);

// A whole frame as the window draws it while the farmer hoes: the moment advances by one
// 33-ms tick per frame, so the "+1" rises and fades and its faded layers are rendered anew.
void wholeFarmFrame(benchmark::State& state) {
    const Scene scene = Scene::farm;
    Canvas canvas;
    Frame frame = frameAt(1);
    double elapsed = 0;
    for (auto _ : state) {
        canvas.clear();
        renderPet(canvas, scene, elapsed, 175);
        std::fill(frame.pixels.begin(), frame.pixels.end(), 0u);
        rasterize(canvas.displayList(), 1, frame.pixels.data(), frame.width, frame.height);
        benchmark::DoNotOptimize(frame.pixels.data());
        elapsed += 0.033;
    }
}
BENCHMARK(wholeFarmFrame);

// A pack at its largest: eight frames of 80 x 66 art pixels at scale 3, 240 x 198 logical, a "+1"
// on the fifth. Each frame is a figure, as pixel art is: an opaque ellipse of many colours with a
// half-transparent shadow under it on a clear ground; or, at its worst, noise, every seventh pixel
// clear and every eleventh half transparent, so that no run of pixels is like the next.
SceneArt packOf(bool noise) {
    constexpr int frames = 8;
    constexpr int width = 80;
    constexpr int height = 66;
    const auto pixel = [&](int x, int y) -> std::uint32_t {
        const auto colour = 0xFF000000u | (static_cast<std::uint32_t>(x * 7 + y * 13) * 2654435761u >> 8);
        if (noise) {
            const int n = x + y * width * frames;
            return n % 7 == 0 ? 0u : n % 11 == 0 ? 0x80402010u : colour;
        }
        const double dx = (x % width - width / 2.0) / (width / 2.0 - 4 + x / width);
        const double dy = (y - height / 2.0) / (height / 2.0 - 6);
        if (dx * dx + dy * dy <= 1) return colour;
        return y >= height - 6 && dx * dx <= 1 ? 0x40000000u : 0u;
    };
    SceneArt pack;
    pack.pack.clips[0] = SceneClip{"bench.png", std::vector<int>(frames, 120), {5}, 1};
    ArtSheet sheet{"bench.png", width * frames, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < sheet.width; ++x) sheet.pixels.push_back(pixel(x, y));
    pack.sheets.push_back(std::move(sheet));
    pack.clips[0] = ClipArt{0, width, height};
    return pack;
}

const SceneArt& largestPack(bool noise) {
    static const SceneArt figure = packOf(false);
    static const SceneArt worst = packOf(true);
    return noise ? worst : figure;
}

// The same for a pack's scene: its largest frame, the "+1" rising every 0.96 s, and the label.
void wholePackFrame(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 100;
    const PackScene scene{&largestPack(state.range(1) != 0), SceneState::working};
    Canvas canvas;
    Frame frame = frameAt(scale);
    double elapsed = 0;
    for (auto _ : state) {
        canvas.clear();
        renderPetWithLines(canvas, scene, elapsed, PayShown{175.0, {}, {}}, PetLines{});
        std::fill(frame.pixels.begin(), frame.pixels.end(), 0u);
        rasterize(canvas.displayList(), scale, frame.pixels.data(), frame.width, frame.height);
        benchmark::DoNotOptimize(frame.pixels.data());
        elapsed += 0.033;
    }
}
BENCHMARK(wholePackFrame)->ArgNames({"scale%", "noise"})->ArgsProduct({{100, 150}, {0, 1}});

// A pack's tick that changes nothing, with the allocations it costs.
void recogniseUnchangedPackFrame(benchmark::State& state) {
    const PackScene scene{&largestPack(false), SceneState::working};
    const PayShown shown{175.0, {}, {}};
    Canvas last;
    renderPetWithLines(last, scene, 0.01, shown, PetLines{});
    Canvas next;
    renderPetWithLines(next, scene, 0.02, shown, PetLines{});
    next.clear();
    renderPetWithLines(next, scene, 0.02, shown, PetLines{});
    const std::uint64_t before = allocationsSoFar();
    for (auto _ : state) {
        next.clear();
        renderPetWithLines(next, scene, 0.02, shown, PetLines{});
        benchmark::DoNotOptimize(next.displayList() == last.displayList());
    }
    state.counters["allocations per tick"] =
        static_cast<double>(allocationsSoFar() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(recogniseUnchangedPackFrame);

// Switching packs: the tests' own pack read from its folder with its pixels and let go, a
// thousand times an iteration; what the heap holds afterwards beside before the first, which
// stays flat however often a pack is switched.
void switchPacks(benchmark::State& state) {
    const std::wstring folder = wideOfUtf8(BRINDLEWORK_TEST_PACKS "/tiny");
    benchmark::DoNotOptimize(loadScenePack(folder, ArtKept::pixels).art.sheets.data());
    const auto before = static_cast<double>(mallinfo2().uordblks);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const SceneLoading pack = loadScenePack(folder, ArtKept::pixels);
            benchmark::DoNotOptimize(pack.art.sheets.data());
        }
    }
    state.counters["bytes held after"] = static_cast<double>(mallinfo2().uordblks) - before;
}
BENCHMARK(switchPacks)->Unit(benchmark::kMillisecond);

// What the window does with each new farm picture while the farmer hoes, tick after tick: the
// picture rasterised whole (0) or only where its list differs from the last (1), then compared
// with the frame on the screen, whose changed pixels are copied into it.
void farmFrameForTheScreen(benchmark::State& state) {
    const bool onlyWhereChanged = state.range(0) != 0;
    const Scene scene = Scene::farm;
    Canvas canvas;
    Frame next = frameAt(1);
    Frame screen = frameAt(1);
    const PixelRect whole{0, 0, next.width, next.height};
    DisplayList shown;
    double elapsed = 0;
    for (auto _ : state) {
        canvas.clear();
        renderPet(canvas, scene, elapsed, 175);
        const DisplayList& picture = canvas.displayList();
        const auto area = onlyWhereChanged ? changedArea(shown, picture, 1, next.width, next.height) : whole;
        if (area) {
            rasterizeAfresh(picture, 1, next.pixels.data(), next.width, next.height, *area);
            if (const auto changed = changedPixels(screen.pixels.data(), next.pixels.data(), next.width, *area))
                copyPixels(next.pixels.data(), screen.pixels.data(), next.width, *changed);
        }
        benchmark::DoNotOptimize(screen.pixels.data());
        shown = picture;
        elapsed += 0.033;
    }
}
BENCHMARK(farmFrameForTheScreen)->ArgName("only_where_changed")->Arg(0)->Arg(1);

// Rendering a label's outlined glyphs from nothing, which the layer cache saves.
void renderLabelText(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 100;
    const TextOp label{L"已赚 175.00 rmb", {28, 12, 230, 28}, 18, 255, true};
    const int width = static_cast<int>(238 * scale) + 1;
    const int height = static_cast<int>(36 * scale) + 1;
    std::vector<std::uint32_t> layer(static_cast<std::size_t>(width) * height);
    for (auto _ : state) {
        std::fill(layer.begin(), layer.end(), 0u);
        drawTextLayer(label, scale, 4 * scale, 4 * scale, layer.data(), width, height);
        benchmark::DoNotOptimize(layer.data());
    }
}
BENCHMARK(renderLabelText)->ArgName("scale%")->Arg(100)->Arg(150);

} // namespace
