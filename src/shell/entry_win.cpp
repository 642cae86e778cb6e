// The Windows entry: per-monitor DPI awareness first, then the command line, then the run mode.
#include <windows.h>

#include <shellapi.h>

#include <cstdlib>

#include "shell/entry.h"
#include "shell/win/shell_state.h"

namespace {

Args commandLineArgs() {
    int count = 0;
    LPWSTR* list = CommandLineToArgvW(GetCommandLineW(), &count);
    Args args(list, list + (list ? count : 0));
    LocalFree(list);
    return args;
}

} // namespace

// What std::terminate runs unless told otherwise. The library's own prints the pending
// exception's demangled type to standard error, which a windowed program does not have, and
// brings in the demangler and printf, some 60 KB; this one is linked instead and simply ends the
// process the way the library's does after printing.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
} // namespace __gnu_cxx

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    shell.instance = instance;
    // The manifest asks for the same awareness; some systems refuse the call, which is harmless (see
    // docs/wine.md, The DPI awareness call refused).
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    return runProgram(commandLineArgs());
}
