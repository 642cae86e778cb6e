// The native twin of the Windows entry: the same run modes over the POSIX equivalents, so that
// the check and preview modes run on Linux too. The desktop pet itself needs Windows.
#include <cstdio>
#include <filesystem>

#include "shell/entry.h"

DrawingLibrary::DrawingLibrary() : started_(true) {}
DrawingLibrary::~DrawingLibrary() = default;

int runDesktop(const DesktopLaunch&) {
    std::fputs("brindlework: the desktop pet needs Windows (or Wine); this build runs the check and preview modes.\n",
               stderr);
    return exitBadSetup;
}

int main(int argc, char** argv) {
    Args args;
    for (int i = 0; i < argc; ++i) args.push_back(std::filesystem::path(argv[i]).wstring());
    return runProgram(args);
}
