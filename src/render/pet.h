// One whole picture of the pet: the earned amount (or the day-off label) as an outlined label
// beside a coin, optionally the time left in the shift under it, over the farm or the fishing
// scene. Every moving part is a pure function of `elapsed`, so the same inputs always describe
// the same picture.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "model/working_week.h"
#include "render/canvas.h"
#include "render/scene_art.h"

// The scenes below the label: a farmer hoeing, and an angler at a pond.
enum class Scene { farm, fishing };

// The scene a settings file's style names: "fishing" is the pond; anything else the farm.
Scene sceneNamed(std::string_view style);

// Describes the picture of `scene` `elapsed` seconds after the pet was shown, with `amount` yuan
// earned.
void renderPet(Canvas& canvas, Scene scene, double elapsed, double amount);

// The same picture for what the working week shows: the amount, or "今日休息" in the amount's
// place on a day off, and "距下班 H:MM:SS" on a smaller line under it while the countdown runs, or
// "加班 H:MM:SS" there while overtime runs.
// With an amount and no countdown it is exactly renderPet's picture.
void renderPetShowing(Canvas& canvas, Scene scene, double elapsed, const PayShown& shown);

// The small lines under the amount besides the countdown, and whether money is masked. A line
// that is switched on keeps its place, blank while it has nothing to show, so that the picture's
// height follows the settings, not the moment.
struct PetLines {
    bool countdownSlot = false;  // the countdown is on: its line keeps its place (overtime's takes it)
    bool monthLine = false;      // "本月已赚 X rmb"
    double month = 0;            // what the month has earned
    bool paydayLine = false;     // "距发薪 N 天", or "今天发薪"
    std::optional<int> paydayIn; // days to payday
    bool mask = false;           // every money figure "****"
    bool operator==(const PetLines&) const = default;
};

// The small lines the picture has room for: the countdown's (or overtime's while it runs), the
// month's and payday's, as they are switched on.
int petLineCount(const PetLines& lines, bool overtimeRuns);

// The pet's height in logical units: petHeight, and 20 more for each line past the first.
int petHeightFor(int lineCount);

// The picture with its lines: the label, then the lines in order 20 units apart, then the scene
// drawn lower by 20 units a line past the first. With no line past the first and nothing masked,
// exactly renderPetShowing's picture.
void renderPetWithLines(Canvas& canvas, Scene scene, double elapsed, const PayShown& shown, const PetLines& lines);

// A pack's scene as the pet shows it: its art, loaded with its pixels, and what the working week
// is doing.
struct PackScene {
    const SceneArt* art = nullptr;
    SceneState state = SceneState::working;
};

// The same picture with a pack's scene: its frame, then the label and the lines drawn over it where
// they meet; with lines past the first the frame moves down with them as the built-in scenes do.
void renderPetWithLines(Canvas& canvas, const PackScene& scene, double elapsed, const PayShown& shown,
                        const PetLines& lines);

// "距下班 H:MM:SS", hours not zero-padded.
std::wstring countdownText(std::int64_t secondsLeft);

// The scenes below the label: a farmer hoeing, and an angler catching a fish every 20 s from
// 20 s on.
void farm(Canvas& canvas, double elapsed);
void fishing(Canvas& canvas, double elapsed);
// A pack's scene: the frame of the clip its state shows (after the fallbacks) at `elapsed`, and
// the "+1" coin of the clip's coin frames, rising as the farm's does.
void packScene(Canvas& canvas, const PackScene& scene, double elapsed);
