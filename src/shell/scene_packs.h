// The scene packs in the scenes folder beside the settings file as the program last read them,
// and which of them the pet, the menu and the pet page show. A pack is read again only when its
// folder's listing changed (a file added, removed, or written: its size or its time), so that
// looking every two seconds or at each change reads no file but a changed pack's, and the decoded
// frames of the pack shown are kept until it changes. Portable: the caller says when to look.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"
#include "model/settings.h"
#include "render/pet.h"
#include "render/scene_art.h"

// One folder of the scenes folder, as it was when it was last loaded.
struct PackFolder {
    std::string folder;      // its name, UTF-8, as the scene key holds it
    std::uint64_t stamp = 0; // its listing's names, sizes and times when it was loaded, hashed
    // With its pixels only while it is the pack chosen; in a place of its own, which stays where it
    // is until the pack changes.
    std::unique_ptr<SceneLoading> loading;
    bool pixelsKept = false;

    bool passes() const { return loading->problems.empty(); }
    const SceneArt& art() const { return loading->art; }
    // The pack's name, or its folder's when scene.ini was not read.
    const std::string& shownName() const { return art().pack.name.empty() ? folder : art().pack.name; }
};

struct ScenePacks {
    std::vector<PackFolder> packs; // every folder of the scenes folder, by name, letter case ignored
    std::string refusalTold;       // the chosen folder whose refusal the user was told of last
};

inline constexpr std::wstring_view scenesFolderName = L"scenes";

// The scenes folder beside the settings file.
std::wstring scenesFolderBeside(const std::wstring& settingsPath);

// `packs` brought up to date with the folder `scenes`: each pack whose folder's listing changed is
// loaded anew, the one in the folder `chosen` (the scene key's value; empty: none) with its pixels
// and every other with its sizes only, so that only the chosen pack's frames are kept. True when
// anything was loaded, let go or forgotten.
bool refreshScenePacks(ScenePacks& packs, const std::wstring& scenes, std::string_view chosen);

// The pack of the folder `chosen` when it passes, with its pixels; nothing for any other.
const PackFolder* chosenPack(const ScenePacks& packs, std::string_view chosen);

// What the pet shows below its label: the chosen pack when it passes, else the style's scene. The
// same pack loaded anew is another scene.
struct PetScene {
    Scene builtIn = Scene::farm;
    const SceneArt* pack = nullptr;
    bool operator==(const PetScene&) const = default;
};
PetScene petSceneOf(const Settings& settings, const ScenePacks& packs);

// The picture of renderPetWithLines with the pet's scene: the pack's clip of the state the working
// week is in at `fileTime`, or the built-in scene.
void renderPetScene(Canvas& canvas, const PetScene& scene, const Settings& settings, KnownDays known,
                    std::uint64_t fileTime, double elapsed, const PayShown& shown, const PetLines& lines);

// The notification due when the chosen pack cannot be shown: its name, why (its first problem, or
// that its folder is not there) and the built-in scene shown instead. Told once each time the pack
// fails; nothing while it shows or while none is chosen.
std::optional<std::wstring> refusalToTell(ScenePacks& packs, const Settings& settings);

// The pet page's list: each pack's name and author, and whether the menu offers it, else each of
// its problems on a line of its own; lines end with "\r\n" between them.
std::wstring packListText(const ScenePacks& packs);
