// What a pack's PNG file is before anything of it is decoded: its header read and judged, every
// chunk's length and checksum checked, and the colour-management chunks taken out, so that the
// decoders of both platforms see the same well-formed bytes and neither corrects colours.
#pragma once
#include <cstddef>
#include <string>
#include <optional>
#include <string_view>

#include "model/texts.h"

inline constexpr std::size_t largestPackPng = 4 * 1024 * 1024;
inline constexpr int widestPackPng = 4096;

struct PngHeader {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = 0;
    bool operator==(const PngHeader&) const = default;
};

// A file the decoders may be given: its header, and its bytes without gAMA, cHRM, sRGB and iCCP
// and without anything after IEND. Or why it may not (its text): not a PNG,
// wider or taller than 4096 pixels, 16 bits a channel, interlaced, another kind than grey, RGB,
// palette, grey with alpha or RGBA at 8 bits (grey and palette also at 1, 2 and 4), a chunk that
// runs past the end or has no IEND after it, or a checksum that does not match.
struct PngCheck {
    PngHeader header;
    std::string bytes;
    std::optional<TextKey> problem;
};
PngCheck checkPng(std::string_view file);
