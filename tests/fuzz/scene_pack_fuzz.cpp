// libFuzzer's entry for what a scene pack's artist saves: the bytes are read as scene.ini and
// as one of the pack's PNGs (checked, stripped of its colour chunks, decoded by libpng and
// premultiplied, as the pet would load it). Besides a crash, a sanitizer's report or a hang, a
// promise of the headers that does not hold stops the run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/unicode_text.h"
#include "model/scene_pack.h"
#include "render/png_check.h"
#include "render/scene_art.h"

namespace {

void expect(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

void readAsSceneIni(std::string_view bytes) {
    const SceneIniReading reading = readSceneIni(bytes, "pack");
    const auto lines = static_cast<int>(std::ranges::count(bytes, '\n')) + 1;
    int previousLine = 0;
    for (const SceneProblem& problem : reading.problems) {
        expect(problem.line >= 0 && problem.line <= lines, "a problem's line is one of the file's");
        expect(problem.line >= previousLine || problem.line == 0, "problems come in the order of their lines");
        if (problem.line > 0) previousLine = problem.line;
        expect(problem.why < TextKey::count && !shownText(problem.why).empty(), "a problem says why");
        expect(isWellFormedUtf8(sceneProblemText(problem)), "a problem's text is UTF-8");
    }
    const ScenePack& pack = reading.pack;
    expect(pack.scale >= 1 && pack.scale <= largestArtScale, "the scale is one a pack may have");
    expect(isWellFormedUtf8(pack.name) && isWellFormedUtf8(pack.author), "the name and author are UTF-8");
    expect(pack.clip(SceneState::working).has_value() || !reading.problems.empty(),
           "a pack without a working clip is refused");
    for (const auto& clip : pack.clips) {
        if (!clip) continue;
        const auto frames = static_cast<int>(clip->frameMs.size());
        expect(frames >= 1 && frames <= mostClipFrames, "a clip has 1 to 64 frames");
        expect(std::ranges::all_of(clip->frameMs, [](int ms) { return ms >= shortestFrameMs && ms <= longestFrameMs; }),
               "every frame's time is within its limits");
        expect(isNameInsideFolder(clip->file), "a clip's file stays inside the pack's folder");
        expect(std::ranges::is_sorted(clip->coinFrames) &&
                   std::ranges::adjacent_find(clip->coinFrames) == clip->coinFrames.end(),
               "coin frames are ascending, once each");
        expect(clip->coinFrames.empty() || (clip->coinFrames.front() >= 1 && clip->coinFrames.back() <= frames),
               "coin frames are frames of the clip");
    }
}

void readAsPng(std::string_view bytes) {
    const PngCheck check = checkPng(bytes);
    expect(!check.problem != check.bytes.empty(), "a file is let through with its bytes, or refused");
    if (!check.problem) {
        expect(checkPng(check.bytes).bytes == check.bytes, "what the check lets through passes it unchanged");
        expect(check.header.width >= 1 && check.header.width <= widestPackPng && check.header.height >= 1 &&
                   check.header.height <= widestPackPng,
               "a header let through is at most 4096 a side");
    }
    const ArtPicture picture = decodeArt(bytes, largestPackPixels);
    if (picture.problem) {
        expect(picture.pixels.empty(), "a refused picture has no pixels");
        return;
    }
    expect(picture.width == check.header.width && picture.height == check.header.height,
           "a picture is as large as its header says");
    expect(picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height, "every pixel is there");
    for (const std::uint32_t pixel : picture.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        expect(((pixel >> 16) & 0xFF) <= alpha && ((pixel >> 8) & 0xFF) <= alpha && (pixel & 0xFF) <= alpha,
               "pixels are premultiplied");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readAsSceneIni(bytes);
    readAsPng(bytes);
    return 0;
}
