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

// "距下班 H:MM:SS", hours not zero-padded.
std::wstring countdownText(std::int64_t secondsLeft);

// The scenes below the label: a farmer hoeing, and an angler catching a fish every 20 s from
// 20 s on.
void farm(Canvas& canvas, double elapsed);
void fishing(Canvas& canvas, double elapsed);
