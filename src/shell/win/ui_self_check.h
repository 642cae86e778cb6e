// The scripted interface check: the real program, started on a scratch settings file, drives
// its own windows through native messages in six stages, one per timer tick, checking named
// expectations after each step; then it writes its report and shuts down. Also the capture
// of the settings window as a picture.
#pragma once
#include <string>

// Runs the next stage of the interface check.
void runUiCheckStage();

// Writes a picture of the settings window as it is on the screen; true when it was written.
bool captureSettingsWindow(const std::wstring& path);

// The capture mode: the picture, its status file, and the end of the program.
void captureSettingsAndQuit();
