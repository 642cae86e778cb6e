// The POSIX build's UTF-8 conversions, which every argument, folder variable and file name of
// the native program passes through.
#include "base/utf8.h"

#include <gtest/gtest.h>

namespace {

struct Decoding {
    const char* what;
    std::string bytes;
    std::optional<std::wstring> text;
};

TEST(FromUtf8, TakesWellFormedUtf8AndNothingElse) {
    using namespace std::string_literals;
    const Decoding cases[] = {
        {"empty", "", L""},
        {"ASCII", "settings.ini", L"settings.ini"},
        {"Chinese", "设置.ini", L"设置.ini"},
        {"each length at its edges", "\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf",
         L"\x7f\x80\x7ff\x800\xffff\x10000\x10ffff"},
        {"beside the surrogates", "\xed\x9f\xbf\xee\x80\x80", L"\xd7ff\xe000"},
        {"NUL", "a\0b"s, std::nullopt},
        {"lone continuation byte", "\x80", std::nullopt},
        {"truncated two-byte sequence", "\xc3(", std::nullopt},
        {"truncated at the end", "\xe4\xb8", std::nullopt},
        {"overlong NUL", "\xc0\x80", std::nullopt},
        {"overlong two bytes", "\xc1\xbf", std::nullopt},
        {"overlong three bytes", "\xe0\x9f\xbf", std::nullopt},
        {"overlong four bytes", "\xf0\x8f\xbf\xbf", std::nullopt},
        {"first surrogate", "\xed\xa0\x80", std::nullopt},
        {"last surrogate", "\xed\xbf\xbf", std::nullopt},
        {"past U+10FFFF", "\xf4\x90\x80\x80", std::nullopt},
        {"lead byte F5", "\xf5\x80\x80\x80", std::nullopt},
        {"lead byte FF", "\xff", std::nullopt},
    };
    for (const Decoding& decoding : cases) {
        EXPECT_EQ(fromUtf8(decoding.bytes), decoding.text) << decoding.what;
    }
}

TEST(FromUtf8, IsTheInverseOfUtf8) {
    for (const std::wstring text : {L"", L"a", L"设置.ini", L"\x80\x7ff\x800\xffff\x10000\x10ffff"}) {
        const auto bytes = utf8(text);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(fromUtf8(*bytes), text);
    }
}

} // namespace
