// One whole picture of the pet: the earned amount as an outlined label beside a coin, over
// the farm or the fishing scene. Every moving part is a pure function of `elapsed`, so the
// same inputs always describe the same picture.
#pragma once
#include "model/settings.h"
#include "render/canvas.h"

// Describes the picture for `settings.style` ("fishing" is the pond; anything else the farm)
// `elapsed` seconds after the pet was shown, with `amount` yuan earned.
void renderPet(Canvas& canvas, const Settings& settings, double elapsed, double amount);

// The pond scene below the label: an angler catching a fish every 20 s from 20 s on.
void fishing(Canvas& canvas, double elapsed);
