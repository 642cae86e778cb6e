// "--check-scene DIR": a scene pack checked as the pet would load it, for its artist. No window and
// nothing written anywhere: what the check found is said on the standard output or error.
#pragma once
#include <string>
#include <vector>

#include "render/scene_art.h"
#include "shell/command_line.h"

// 0 the pack passes: a line per clip on the standard output; 1 it does not, or the folder is not
// there: every problem on the standard error; 2 no DIR after "--check-scene".
int runSceneCheck(const Args& args);

// A clip of a pack that passes, one line each in the states' order: "working：walk.png，8 帧，
// 32 × 32 像素，共 960 毫秒，金币：2、5".
std::vector<std::string> clipSummary(const SceneArt& art);

// The pack in `folder` with its pixels, for the previews; nothing, with every problem on the
// standard error, when it does not pass.
std::optional<SceneArt> packForPreview(const std::wstring& folder);
