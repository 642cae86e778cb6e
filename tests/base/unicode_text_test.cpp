#include "base/unicode_text.h"

#include <gtest/gtest.h>

namespace {

// A saved notice in each encoding a Chinese user's editor writes, and bytes in none of them.
TEST(Utf8OfSavedText, ReadsEveryEncodingAnEditorSavesIn) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"UTF-8", "元旦", "元旦"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF元旦", "元旦"},
        {"UTF-16 little-endian", "\xFF\xFE\x43\x51\xE6\x65"s, "元旦"},
        {"UTF-16 big-endian, an odd byte at the end", "\xFE\xFF\x51\x43\x65\xE6\x00"s, "元旦\uFFFD"},
        {"GBK", "\xD4\xAA\xB5\xA9", "元旦"},
        {"GBK of one-byte euro signs, three bytes each in UTF-8", "\xBC\xDB\xB8\xF1\x80\x80\x80", "价格€€€"},
        {"neither UTF-8 nor GBK", "\xFF\xFF", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8OfSavedText(c.bytes), c.text) << c.what;
}

} // namespace
