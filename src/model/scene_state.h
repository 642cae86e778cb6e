// Which of a pack's clips the pet shows and which frame of it: the state the working week is in at
// an instant, the clip a state falls back to when the pack has none for it, and the frame and the
// "+1" coin `elapsed` seconds after the pet was shown. Called on every frame: nothing here
// allocates or reads a clock.
#pragma once
#include <cstdint>
#include <optional>

#include "model/scene_pack.h"
#include "model/working_week.h"

// At the system time `fileTime`, the first that holds of: overtime runs (overtime); a shift holds
// the instant, in its break (lunch), on payday when a payday is set (payday), else (working); the
// shift that ends on this calendar day has ended (after); a working day (before); else a day off
// (rest). Outside shifts, the same instants at which payShownAt shows a whole day's pay, 0, or the
// rest label.
SceneState sceneStateAt(const Settings& settings, KnownDays known, std::uint64_t fileTime);

// The state a pack without a clip for `state` shows instead: overtime and payday show working;
// lunch, before and after show rest; rest shows working. Working is its own.
SceneState fallbackOf(SceneState state);

// The state whose clip `pack` shows for `state`, following the fallbacks; nothing only for a pack
// without a working clip, which no pack that passes its check is.
std::optional<SceneState> stateShown(const ScenePack& pack, SceneState state);

// The clip's whole loop, in milliseconds.
std::int64_t clipLength(const SceneClip& clip);

// The frame (from 0) whose half-open span [start, start + ms) of the clip's loop holds `elapsed`
// seconds modulo the loop, on whole microseconds; a time below 0 or not finite is the start.
int clipFrameAt(const SceneClip& clip, double elapsed);

// Seconds since the "+1" coin last rose, while under the 0.6 s it shows for: a coin rises at the
// start of each of the clip's coin frames after the pet was shown (never at 0 itself, so that a
// picture of the very start, as the still pace draws, has none).
std::optional<double> clipCoinAge(const SceneClip& clip, double elapsed);
