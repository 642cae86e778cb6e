// How the pet window looks as the settings in force say: its opacity, its extended style, the
// size it is drawn at, and whether it stays out of screen captures.
#pragma once
#include <windows.h>

// The constant alpha the pet is pushed with.
BYTE wantedAlpha();

// Layered and a tool window; transparent to clicks with click-through.
DWORD petExStyle();

// The DPI the pet is drawn at on a monitor of `monitorDpi`: its own size on top of the monitor's.
UINT drawnDpi(UINT monitorDpi);

// The logical size the placement keeps on the monitors: the pet's own size taken in.
int placed(int logical);

// Out of screen captures or back in them, as the settings say; asked when the pet is made and
// when the switch changes, never on a frame. A system that refuses (Windows before 10 version
// 2004 takes it as WDA_MONITOR; Wine never does it: see docs/wine.md, Windows kept out of screen
// captures) is told once, and the working-week window shows that the switch is not in force.
void applyCaptureExclusion(HWND pet);
