// The pet window: a layered, per-pixel-transparent popup that shows the scene with what the
// working week shows (the amount earned so far, or the day-off label), redrawn on the animation
// ticks its pace allows while it is visible, and never while hidden or while nobody can see it
// (a locked or disconnected session, a dark display, a full-screen program on its monitor). It keeps itself on a
// monitor when monitors come and go, without ever changing the saved position.
#pragma once
#include <windows.h>

#include "shell/unseen.h"

LRESULT CALLBACK PetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the pet on first use, shows it without activating it and starts its animation.
void showPet();
void hidePet();
bool petVisible();

// Puts the pet in the topmost band when it is pinned, else among ordinary windows.
void restorePetLevel();

// Gives the pet the opacity, click-through and animation pace in force.
void applyPetLook();

// Draws the frame of this moment and pushes it to the screen, unless it shows what is there; the
// window first takes the height the lines under the amount need, its top-left corner kept.
void drawPetFrame();

// The same after the day files changed: this month's figure is summed again.
void drawPetForNewDayFiles();

// While the session is locked or has no screen, or the display is off, nobody sees the pet and
// its ticks draw nothing; it shows the moment it is seen again.
void changeSession(SessionChange change);
void setDisplayOff(bool off);

// Starts the animation timer of a visible pet once; stops it (the timer only; the pet stays).
void startAnimation();
void stopAnimation();
bool animationRunning();

// The scene starts again from its beginning.
void restartScene();
// Seconds since the scene started.
double sceneSeconds();

// Stops the pet and destroys its window, as a restart of the program would.
void destroyPet();
