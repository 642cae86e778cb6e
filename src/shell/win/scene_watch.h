// The scenes folder beside the settings file, followed while the program runs: a pack added,
// changed (a PNG or scene.ini saved by the artist's editor) or removed is in the menu, on the pet
// page and, when it is the one chosen, on the pet within two seconds, without a restart. The
// folder's tree is watched; where it cannot be (it is not there yet, or the system will not
// watch it), its listings are compared every two seconds. Files are read only when a listing
// changed, never on a frame.
#pragma once
#include <windows.h>

// Reads the folder and starts following it.
void startFollowingScenes();
void stopFollowingScenes();

// What the message loop waits on beside its messages; null while the folder is not watched.
HANDLE scenesFolderChange();

// The folder's tree changed: it is read again once it has been quiet for a moment.
void onScenesFolderChanged();

// The timers of this file (program_ids.h); false for any other timer.
bool onScenesTimer(UINT_PTR id);

// The packs brought up to date with the folder and the configuration in force (a newly chosen
// pack's frames loaded, another's let go); the pet shows what changed, the pet page lists it, and
// a chosen pack that cannot be shown is told in a notice, once.
void reloadScenes();

// The menu's "打开场景文件夹": the folder, made when it is not there, opened in Explorer.
void openScenesFolderInExplorer();
