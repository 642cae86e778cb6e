// Random files for the properties of the line files beside the settings file (holidays.txt,
// overtime.txt): a file's own lines mixed with what any of them may hold around its lines.
#pragma once
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <string_view>

// Byte-order marks, line ends, blanks, comments, junk.
inline constexpr std::string_view aroundLines[] = {"\xEF\xBB\xBF", "\r", "\n", "\r\n", " ", "#", "x"};

// Up to nine pieces, each one of `own` or of aroundLines.
inline std::string randomLineFile(std::mt19937& random, std::span<const std::string_view> own) {
    std::string file;
    const int count = static_cast<int>(random() % 10);
    for (int i = 0; i < count; ++i) {
        const std::size_t piece = random() % (own.size() + std::size(aroundLines));
        file += piece < own.size() ? own[piece] : aroundLines[piece - own.size()];
    }
    return file;
}
