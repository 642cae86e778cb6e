// What each animation pace draws and how often: the moment of the scene a picture shows, and
// which ticks may draw a new picture. Pure functions of the time since the scene started, so a
// slower pace never falls behind the amount earned or the scene's own clocks.
#pragma once
#include <cstdint>
#include <optional>

#include "model/settings.h"

// The moment of the scene drawn `elapsed` seconds after it started: that moment itself at the
// smooth pace, the eighth of a second it falls in at the eco pace, the very start (before any
// "+1") when still.
double paceSceneTime(Pace pace, double elapsed);

// The picture step a tick at `elapsed` belongs to; a tick draws only when its step differs from
// the last drawn one. Nothing at the smooth pace, where every tick may draw: eighths of a second
// at the eco pace, whole seconds when still (the label then changes at most once a second).
std::optional<std::int64_t> paceStep(Pace pace, double elapsed);

// Seconds from `elapsed` until the next picture step begins, so that a slower pace can wait for
// it rather than tick in between: within (0, one step]; nothing at the smooth pace.
std::optional<double> paceSecondsToNextStep(Pace pace, double elapsed);
