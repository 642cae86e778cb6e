// The pet's animation: the clock its scene runs on, the timer whose ticks draw its frames at the
// pace in force, and when a tick draws: only while somebody may see the pet (never in a locked or
// disconnected session, on a dark display or under a full-screen program) and when its pace has a
// new picture. Frames come from the time elapsed, never from counted ticks. Draws nothing itself:
// the pet window draws when this says so.
#pragma once
#include <windows.h>

#include "shell/scene_packs.h"
#include "shell/unseen.h"

// Starts the animation timer of the pet once; stops it (the timer only; the pet stays).
void startAnimationTimer();
void stopAnimation();
bool animationRunning();

// The running timer waits as the pace in force asks: every tick, or until the pace's next step.
void paceAnimationTimer();

// True when a tick of the timer draws: somebody may see the pet and its pace has a new picture.
bool tickDraws();

// True when the session's or the display's change lets the running pet be seen again: the frame of
// that moment is then drawn.
bool seenAgainAfter(SessionChange change);
bool seenAgainWithDisplayOff(bool off);

// The scene starts again from its beginning.
void restartScene();
// Seconds since the scene started.
double sceneSeconds();

// The time the scene of the picture drawn now shows, at the pace in force; its pace step is noted,
// so that a tick of the same step draws nothing.
double frameSceneTime();

// The pet is to show `scene`: it starts again when it is another than the one shown before.
void showScene(const PetScene& scene);
