// brindlework.exe as the build ships it: small, stripped, and with an icon whose large entries
// are compressed the way every Windows since Vista and Wine read them.
#include <cstdint>

#include "harness.h"

namespace e2e {
namespace {

constexpr std::uintmax_t largestProgram = 600'000;
constexpr unsigned largestBitmapEntry = 32;

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

class ShippedProgram : public testing::Test {
protected:
    void SetUp() override {
        if (!available(Program::wine)) GTEST_SKIP() << "brindlework.exe not built";
    }
};

TEST_F(ShippedProgram, IsUnderItsSizeLimitAndStripped) {
    const fs::path exe = programFile(Program::wine);
    EXPECT_LT(fs::file_size(exe), largestProgram);
    // The COFF header after "PE\0\0" names the symbol table's place and size; both are 0 when stripped.
    const std::string bytes = readBytes(exe);
    const std::size_t header = littleEndian(bytes, 0x3C, 4);
    ASSERT_EQ(bytes.substr(header, 4), std::string("PE\0\0", 4));
    EXPECT_EQ(littleEndian(bytes, header + 12, 4), 0u) << "symbol table";
    EXPECT_EQ(littleEndian(bytes, header + 16, 4), 0u) << "symbols";
}

// Entries up to 32 pixels are bitmaps; above, 8-bit RGBA PNG files without a time chunk.
TEST_F(ShippedProgram, IconEntriesAboveThirtyTwoPixelsAreEightBitPngWithoutATime) {
    const std::string icon = readBytes(programFile(Program::wine).parent_path() / "brindlework.ico");
    const std::size_t count = littleEndian(icon, 4, 2);
    ASSERT_EQ(count, 7u);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const unsigned side = littleEndian(icon, entry, 1) == 0 ? 256 : littleEndian(icon, entry, 1);
        const std::string image = icon.substr(littleEndian(icon, entry + 12, 4), littleEndian(icon, entry + 8, 4));
        SCOPED_TRACE(side);
        if (side <= largestBitmapEntry) {
            EXPECT_EQ(littleEndian(image, 0, 4), 40u) << "a bitmap header";
            continue;
        }
        ASSERT_EQ(image.substr(0, 8), "\x89PNG\r\n\x1a\n");
        EXPECT_EQ(image.substr(12, 4), "IHDR");
        EXPECT_EQ(bigEndian32(image, 16), side);
        EXPECT_EQ(image[24], 8) << "bit depth";
        EXPECT_EQ(image[25], 6) << "RGBA";
        for (std::size_t at = 8; at + 8 <= image.size(); at += 12 + bigEndian32(image, at)) {
            EXPECT_NE(image.substr(at + 4, 4), "tIME");
        }
    }
}

} // namespace
} // namespace e2e
