// The pet window: a layered, per-pixel-transparent popup that shows the scene (a built-in one or
// the chosen pack) with what the working week shows (the amount earned so far, or the day-off
// label), drawn when its animation asks (pet_animation.h). It keeps itself on a monitor when
// monitors come and go, without ever changing the saved position.
#pragma once
#include <windows.h>

#include "shell/win/pet_animation.h"

LRESULT CALLBACK PetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the pet on first use, shows it without activating it below any form that is up, and
// starts its animation.
void showPet();
void hidePet();
bool petVisible();

// Puts the pet in the topmost band when it is pinned, else among ordinary windows, and any form
// that is up above a pinned pet again.
void restoreWindowLevels();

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

// Draws the first frame of a visible pet and starts its animation timer.
void startAnimation();

// The pet shows the scene of the configuration and the packs in force: from its beginning when it
// is another than before (another built-in scene or pack), and drawn at once.
void followShownScene();

// Stops the pet and destroys its window, as a restart of the program would.
void destroyPet();
