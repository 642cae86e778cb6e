// The PNG chunk walk. The header is judged from its first 33 bytes alone, before any length in the
// file is trusted, so that a header claiming a picture of 100,000 x 100,000 pixels is refused at once.
#include "render/png_check.h"

#include <array>
#include <cstdint>


namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t chunkFrame = 12; // length, type and checksum around a chunk's data
constexpr std::size_t headerLength = 13;
constexpr std::array<std::string_view, 4> colourChunks{"gAMA", "cHRM", "sRGB", "iCCP"};

// The PNG checksum (CRC-32) four bits at a time, from a table of 16: a fraction of the program's
// size of a byte-wide table, for files that are checked only when a pack is loaded.
constexpr std::array<std::uint32_t, 16> crcTable = [] {
    std::array<std::uint32_t, 16> table{};
    for (std::uint32_t n = 0; n < 16; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 4; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

std::uint32_t crcOf(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        c ^= static_cast<unsigned char>(byte);
        c = crcTable[c & 0xF] ^ (c >> 4);
        c = crcTable[c & 0xF] ^ (c >> 4);
    }
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool depthAllowed(int colourType, int depth) {
    switch (colourType) {
    case 0:
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8;
    default: return false;
    }
}

// Why the header chunk's data refuses the file, or nothing.
std::optional<TextKey> headerProblem(std::string_view data, PngHeader& header) {
    const std::uint32_t width = bigEndian(data, 0);
    const std::uint32_t height = bigEndian(data, 4);
    const int depth = static_cast<unsigned char>(data[8]);
    const int colourType = static_cast<unsigned char>(data[9]);
    if (width == 0 || height == 0 || data[10] != 0 || data[11] != 0) return TextKey::notPng;
    if (width > static_cast<std::uint32_t>(widestPackPng) || height > static_cast<std::uint32_t>(widestPackPng))
        return TextKey::pngTooWide;
    if (depth == 16) return TextKey::pngSixteenBits;
    if (!depthAllowed(colourType, depth)) return TextKey::pngUnsupported;
    if (data[12] == 1) return TextKey::pngInterlaced;
    if (data[12] != 0) return TextKey::notPng;
    header = {static_cast<int>(width), static_cast<int>(height), depth, colourType};
    return std::nullopt;
}

bool isColourChunk(std::string_view type) {
    for (const std::string_view chunk : colourChunks)
        if (type == chunk) return true;
    return false;
}

PngCheck refused(TextKey why) { return {{}, {}, why}; }

} // namespace

PngCheck checkPng(std::string_view file) {
    if (!file.starts_with(signature)) return refused(TextKey::notPng);
    const std::size_t first = signature.size();
    if (file.size() < first + chunkFrame + headerLength) return refused(TextKey::pngTruncated);
    if (bigEndian(file, first) != headerLength || file.substr(first + 4, 4) != "IHDR")
        return refused(TextKey::notPng);
    PngCheck check;
    if (const auto why = headerProblem(file.substr(first + 8, headerLength), check.header))
        return refused(*why);
    check.bytes.reserve(file.size());
    check.bytes.append(signature);
    for (std::size_t at = first;;) {
        if (file.size() - at < chunkFrame) return refused(TextKey::pngTruncated);
        const std::size_t length = bigEndian(file, at);
        if (length > file.size() - at - chunkFrame) return refused(TextKey::pngTruncated);
        const std::string_view typeAndData = file.substr(at + 4, 4 + length);
        if (crcOf(typeAndData) != bigEndian(file, at + 8 + length)) return refused(TextKey::pngBadCrc);
        const std::string_view type = typeAndData.substr(0, 4);
        if (!isColourChunk(type)) check.bytes.append(file.substr(at, chunkFrame + length));
        if (type == "IEND") return check;
        at += chunkFrame + length;
    }
}
