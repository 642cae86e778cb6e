// The pet's pixel art: hand-drawn sprites as rows of characters, one colour per character.
// The tables are static and live for the whole program, so a picture may refer to them by
// address instead of copying them.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

// A sprite's rows, row 0 at the top, one character per cell.
using Rows = std::span<const std::string_view>;

// Character to colour. A character that is not in the palette (the space in every table
// here) is transparent: its cell is left untouched.
class Palette {
public:
    constexpr Palette(std::initializer_list<std::pair<char, std::uint32_t>> entries) {
        for (const auto& [character, colour] : entries)
            argb_[static_cast<unsigned char>(character)] = 0xFF000000u | (colour & 0xFFFFFFu);
    }

    // The opaque colour of `character` as 0xAARRGGBB, or 0 when it has none.
    constexpr std::uint32_t argb(char character) const { return argb_[static_cast<unsigned char>(character)]; }

private:
    std::array<std::uint32_t, 256> argb_{};
};

// The people's shared palette.
inline constexpr Palette palette{
    {'o', 0x49362F}, {'s', 0xC9905C}, {'h', 0xF2CA86}, {'t', 0xD9AE56}, {'g', 0x9D7136},
    {'w', 0xF5EED6}, {'v', 0xB7B8A9}, {'b', 0x386487}, {'l', 0x689BB2}, {'n', 0x243F60},
    {'r', 0xA8603B}, {'k', 0x69402D}, {'c', 0xE3AD79}, {'e', 0x292C32},
};

// The farmer standing. Rows 0-14 are hat and head (the seated angler reuses them alone);
// rows 27 and below are the planted lower legs that do not bob.
inline constexpr std::array<std::string_view, 37> farmRows{
    "       oooooooo         ", "      otttttthto        ", "     ottthhhhhtto       ", "     otttttttttto       ",
    "   oootgggggggtttooo    ", "  ottttttthhhhhttttto   ", "   oooooooooooooooo     ", "     ovvvwocccco        ",
    "     ovwwwoccheo        ", "     ovwwwochccco       ", "      ovwocccchcco      ", "      ovwoccccooo       ",
    "      ovwwwwwwwo        ", "       ovwwwwwo         ", "       oovvvvo          ", "      orrsssro          ",
    "     orrslssrro         ", "     orsblssrro         ", "     orsblssrro         ", "     orsbllbbbo         ",
    "     orsbllbbbo         ", "     ornbbbblbo         ", "     onbbhbbhbo         ", "     onbbbbbbbo         ",
    "     onbbllbbbo         ", "     onbbbblbno         ", "      onbbbnno          ", "      onbbbnno          ",
    "      onbnnbno          ", "      onbnonbo          ", "      onbo onbo         ", "      onbo onbo         ",
    "      okko okko         ", "     okrko okrko        ", "     okrkko okrkko      ", "     okkkko okkkkko     ",
    "     oooooo ooooooo     ",
};

// The head rows of `farmRows`, which is all of the standing farmer the angler shows.
inline constexpr std::size_t headRowCount = 15;

// The row from which the farmer's legs stay planted while his body bobs.
inline constexpr std::size_t plantedRow = 27;

// The seated angler's lap and thighs.
inline constexpr std::array<std::string_view, 8> legRows{
    "   orrsssro    ", "  orsblsrro    ", "  orsblsrro    ", "  orsbllbbo    ",
    "  onbbhbhbo    ", "  onbbbbbo     ", "  onbblbbbo    ", "  onbbbbbbo    ",
};

inline constexpr Palette fishPalette{
    {'o', 0x384844}, {'h', 0xEEB05A}, {'w', 0xFFDB8D}, {'e', 0x1F3034}, {'f', 0x60A6A0},
};

inline constexpr std::array<std::string_view, 9> fishRows{
    "    ff     ", "   off oo  ", "  ohhhhofo ", " ohhehhffo ", "ohhhhhhofo ",
    " owwwwwofo ", "  owwwwo   ", "   offo    ", "    oo     ",
};

inline constexpr Palette coinPalette{{'o', 0x8C4A14}, {'g', 0xFFBA21}, {'h', 0xFFF2A3}};

// The coin, drawn with 2 x 2 logical units per character rather than grid cells.
inline constexpr std::array<std::string_view, 10> coinRows{
    "   oooo   ", "  oggggo  ", " oghhhggo ", "oghhgggggo", "oghggggggo",
    "oggggggggo", "oggggggggo", " oggggggo ", "  oggggo  ", "   oooo   ",
};
