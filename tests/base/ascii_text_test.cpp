#include "base/ascii_text.h"

#include <gtest/gtest.h>

namespace {

TEST(Trimmed, RemovesOnlySpaceTabCarriageReturnAndLineFeedAtTheEnds) {
    const std::pair<std::wstring_view, std::wstring_view> cases[] = {
        {L"", L""},
        {L" \t\r\n", L""},
        {L" \t12.5\r\n", L"12.5"},
        {L"a b", L"a b"},
        {L"\u300012\u3000", L"\u300012\u3000"}, // ideographic space is not blank
        {L"\u00a012\u00a0", L"\u00a012\u00a0"}, // nor the no-break space
        {L"\v12\f", L"\v12\f"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(trimmed(text), expected) << std::wstring(text);
    EXPECT_EQ(trimmed(std::string_view(" 2026-05-01 rest\r\r")), "2026-05-01 rest");
    EXPECT_EQ(trimmed(std::u32string_view(U" 元旦 ")), U"元旦");
}

TEST(DigitsValue, OnlyASCIIDigitsUpToTheLargest) {
    struct Case {
        std::string_view text;
        std::uint64_t largest;
        std::optional<std::uint64_t> value;
    };
    const Case cases[] = {
        {"0", INT_MAX, 0},
        {"2027", INT_MAX, 2027},
        {"0042", INT_MAX, 42},
        {"2147483647", INT_MAX, 2147483647},
        {"2147483648", INT_MAX, std::nullopt},
        {"4294967295", 4294967295u, 4294967295u},
        {"4294967296", 4294967295u, std::nullopt},
        {"99999999999999999999999", 4294967295u, std::nullopt},
        {"", INT_MAX, std::nullopt},
        {"12a", INT_MAX, std::nullopt},
        {"+1", INT_MAX, std::nullopt},
        {" 1", INT_MAX, std::nullopt},
        {"\xEF\xBC\x91", INT_MAX, std::nullopt}, // a full-width one
    };
    for (const Case& c : cases) EXPECT_EQ(digitsValue(c.text, c.largest), c.value) << c.text;
    EXPECT_EQ(digitsValue(std::u32string_view(U"\uff11")), std::nullopt);
    EXPECT_EQ(smallDigitsValue(std::wstring_view(L"59")), 59);
    EXPECT_EQ(leadingDigits(std::string_view("2027年")), 4u);
}

TEST(PaddedDigits, ZerosInFrontToTheWidth) {
    EXPECT_EQ(paddedDigits(7, 2), "07");
    EXPECT_EQ(paddedDigits(2027, 4), "2027");
    EXPECT_EQ(paddedDigits(12345, 4), "12345");
    EXPECT_EQ(paddedDigits(0), "0");
}

} // namespace
