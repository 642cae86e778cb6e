// The hide key: a global hotkey that hides the program's visible windows at once and shows
// exactly those again on the next press. Registered only in the interactive desktop mode, and
// only while the configuration in force names a combination.
#pragma once

// Registers the combination in force when it differs from the one last tried, and lets go of
// that one. A combination another program holds is told once, in a notification of the tray
// icon; nothing else stops working.
void applyHideKey();

// Lets go of the combination, at the end of the program.
void releaseHideKey();

// The key was pressed.
void onHideKey();

// While a press of a key that repeats the hotkey is held: lets the next press count once the key is
// up (see docs/wine.md, A hotkey posted again on every repeat).
void watchHideKeyRelease();
