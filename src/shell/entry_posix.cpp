// The native twin of the Windows entry: the same run modes over the POSIX equivalents, so that
// the check and preview modes run on Linux too. The desktop pet itself needs Windows.
// Arguments arrive as bytes; they are taken as UTF-8 and never converted through the C locale.
#include <cstdio>
#include <string>
#include <string_view>

#include "base/utf8.h"
#include "shell/entry.h"

namespace {

// Bytes as one printable line: printable ASCII as it is, anything else as \xHH.
std::string escaped(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x20 && value < 0x7F && byte != '\\' && byte != '"') {
            text += byte;
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", value);
            text += code;
        }
    }
    return text;
}

} // namespace

DrawingLibrary::DrawingLibrary() : started_(true) {}
DrawingLibrary::~DrawingLibrary() = default;

int runDesktop(const DesktopLaunch&) {
    std::fputs("brindlework: the desktop pet needs Windows (or Wine); this build runs the check and preview modes.\n",
               stderr);
    return exitBadSetup;
}

int main(int argc, char** argv) {
    Args args;
    for (int i = 0; i < argc; ++i) {
        auto text = fromUtf8(argv[i]);
        // The program's own path is only ever compared with switch names, which a path that is
        // not UTF-8 cannot equal: where the program lives is no reason to refuse to run.
        if (!text && i == 0) text.emplace();
        if (!text) {
            std::fprintf(stderr, "brindlework: argument %d is not UTF-8: \"%s\"\n", i, escaped(argv[i]).c_str());
            return exitBadSetup;
        }
        args.push_back(std::move(*text));
    }
    return runProgram(args);
}
