// The Windows entry: per-monitor DPI awareness first, then the command line, then the run mode.
#include <windows.h>

#include <shellapi.h>

#include "shell/entry.h"
#include "shell/shell_state.h"

namespace {

Args commandLineArgs() {
    int count = 0;
    LPWSTR* list = CommandLineToArgvW(GetCommandLineW(), &count);
    Args args(list, list + (list ? count : 0));
    LocalFree(list);
    return args;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    shell.instance = instance;
    // The manifest asks for the same awareness; some systems refuse the call, which is harmless.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    return runProgram(commandLineArgs());
}
