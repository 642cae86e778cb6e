// A scene pack read from its folder: scene.ini, then each PNG it names, one file at a time, each
// judged by its header before it is decoded, and the frames checked against the pet. Only the
// files scene.ini names are read, and nothing outside the folder; a link is refused.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/scene_pack.h"

inline constexpr int widestFrame = 240; // logical pixels, after the pack's scale
inline constexpr int tallestFrame = 200;
inline constexpr std::size_t largestPackPixels = 16 * 1024 * 1024; // bytes of decoded pixels

// One PNG of the pack: its size in art pixels, and, when kept, its pixels, premultiplied
// 0xAARRGGBB, top-down.
struct ArtSheet {
    std::string file;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// What a state's clip draws from: its sheet (an index into SceneArt::sheets, -1 when the pack has
// no clip for the state) and the size of one frame in art pixels.
struct ClipArt {
    int sheet = -1;
    int frameWidth = 0;
    int frameHeight = 0;
    bool operator==(const ClipArt&) const = default;
};

struct SceneArt {
    ScenePack pack;
    std::vector<ArtSheet> sheets; // one per file, in the order of the states that first name it
    std::array<ClipArt, sceneStateCount> clips{};

    const ClipArt& clip(SceneState state) const { return clips[static_cast<std::size_t>(state)]; }
};

// One PNG of a pack from its file's bytes: its size and its pixels, premultiplied 0xAARRGGBB,
// top-down; or why it cannot be shown (its text), judged from its header
// before anything is decoded, its pixels included when they would take more than `room` bytes.
struct ArtPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::optional<TextKey> problem;
};
ArtPicture decodeArt(std::string_view file, std::size_t room);

// Whether loading keeps the decoded pixels (the pack the pet shows) or only checks them.
enum class ArtKept { sizes, pixels };

// The pack and everything that keeps it from being shown; it passes when `problems` is empty.
struct SceneLoading {
    SceneArt art;
    std::vector<SceneProblem> problems;
};

// The pack in `folder`, whose last name is the pack's default name.
SceneLoading loadScenePack(const std::wstring& folder, ArtKept kept);

// Where a clip's frames stand in the pet, in logical pixels: at `at`, or centred across with their
// bottom on the pet's bottom.
ScenePoint frameCorner(const ScenePack& pack, const ClipArt& clip);

// Where the clip's "+1" coin starts to rise: at `coin`, or with its top-right corner on the frame's
// (its left edge no further left than the pet's).
ScenePoint coinStart(const ScenePack& pack, const ClipArt& clip);
