// A scene pack as its scene.ini describes it: a name, the art's scale, where the frames and the
// coin stand in the pet, and one clip of frames per state the working week can be in. Reading
// never fails: each line that cannot be used is skipped and listed with its number and reason,
// and a pack passes only when nothing at all is listed. Pure: the caller reads the file.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/texts.h"

// What the working week is doing at an instant, as a pack draws it.
enum class SceneState : std::uint8_t { working, lunch, overtime, payday, before, after, rest };
inline constexpr std::size_t sceneStateCount = 7;

// Each state's key in scene.ini, in the enum's order.
inline constexpr std::array<std::string_view, sceneStateCount> sceneStateKeys{"working", "lunch", "overtime", "payday",
                                                                              "before",  "after", "rest"};

inline constexpr std::string_view sceneIniName = "scene.ini";
inline constexpr std::size_t largestSceneIni = 64 * 1024;
inline constexpr int mostNameCharacters = 40;
inline constexpr int defaultArtScale = 3;
inline constexpr int largestArtScale = 6;
inline constexpr int mostClipFrames = 64;
inline constexpr int shortestFrameMs = 40;
inline constexpr int longestFrameMs = 10000;

// Why a line or a file cannot be used: where it is (a file of the pack, and a line of it from 1,
// or 0 for the whole file) and the text that says why, with what it is about when that helps.
struct SceneProblem {
    std::string file;
    int line = 0;
    TextKey why{};
    std::string detail{};
    bool operator==(const SceneProblem&) const = default;
};

// "scene.ini 第 3 行：reason（detail）", or "walk.png：reason" for a whole file.
std::string sceneProblemText(const SceneProblem& problem);

// A point in the pet's logical pixels.
struct ScenePoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScenePoint&) const = default;
};

// One state's frames: a PNG of the pack holding them side by side, each frame's time, and the
// frames (from 1, ascending) on which a "+1" coin rises.
struct SceneClip {
    std::string file;
    std::vector<int> frameMs;
    std::vector<int> coinFrames;
    int line = 0; // where scene.ini names it, for the messages about its file
    bool operator==(const SceneClip&) const = default;
};

struct ScenePack {
    std::string name;
    std::string author;
    int scale = defaultArtScale;    // logical pixels per art pixel
    std::optional<ScenePoint> at;   // the frame's top-left corner; nothing: centred, on the bottom
    std::optional<ScenePoint> coin; // where the "+1" coin rises from; nothing: the frame's top right
    int coinLine = 0;               // where scene.ini gives the coin's place
    std::array<std::optional<SceneClip>, sceneStateCount> clips;
    bool operator==(const ScenePack&) const = default;

    const std::optional<SceneClip>& clip(SceneState state) const { return clips[static_cast<std::size_t>(state)]; }
};

struct SceneIniReading {
    ScenePack pack;
    std::vector<SceneProblem> problems; // in line order; the whole file's after its lines
};

// The pack that scene.ini's bytes describe, in the folder called `folderName` (UTF-8), whose name
// is the pack's when scene.ini gives none. UTF-8 with or without a byte-order mark, LF or CRLF
// line ends, "key=value" lines, "#" comment lines and blank lines.
SceneIniReading readSceneIni(std::string_view bytes, std::string_view folderName);

// True for a name that stays inside the folder it is looked up in, on every platform: not empty,
// no "/", "\" or ":", not "." or "..", and no device name of Windows (CON, NUL, COM1, … with or
// without an extension).
bool isNameInsideFolder(std::string_view name);
