// The one road by which a changed configuration comes into force: it is written to the settings
// file first and, only when that succeeded, put in force and followed by every part of the program
// that depends on it (the pet's look, the hide key, the calendar's notices, the chosen scene pack,
// the pet's scene and picture, the window levels), in the order they were named at start-up. A
// caller adds nothing after it but what its own window does.
#pragma once
#include "model/settings.h"

using SettingsFollower = void (*)();

// Adds a part that follows the configuration in force; at start-up, before any commit.
void followSettings(SettingsFollower follower);

// Writes `next` and, only when that succeeded, puts it in force and tells its followers. False:
// nothing changed, in memory or on disk; the caller tells the user.
bool commitSettings(const Settings& next);
