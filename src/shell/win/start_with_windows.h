// "开机启动": the value brindlework under the user's Run key, holding this program's full path in
// quotes. The one place the program writes to the registry, and only when the user asks; never
// read or written by the check and preview modes or a run on a test settings file.
#pragma once

// The Run key may be read and written in this run.
bool startWithWindowsAllowed();

// The Run value holds this very program (its path compared without regard to case).
bool startsWithWindows();

// Writes this program's quoted path into the Run value, or removes the value. False when that
// failed, and the registry is as it was.
bool setStartWithWindows(bool on);
