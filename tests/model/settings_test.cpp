#include "model/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::wstring wageMessage = L"日薪须为非负有限数字，最多两位小数（0 元合法）。";
const std::wstring timeMessage = L"时间请使用 24 小时制 HH:mm，例如 09:00。";
const std::wstring orderMessage = L"下班时间须晚于上班时间；仅支持同日班次。";

std::wstring digits(std::size_t count) { return L"1" + std::wstring(count - 1, L'0'); }

struct Parsed {
    std::optional<Settings> settings;
    std::wstring error;
};

Parsed parse(const std::wstring& wage, const std::wstring& start, const std::wstring& end) {
    Parsed parsed;
    parsed.settings = parseSettings(wage, start, end, parsed.error);
    return parsed;
}

TEST(Trim, RemovesOnlySpaceTabCarriageReturnAndLineFeedAtTheEnds) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"", L""},
        {L" \t\r\n", L""},
        {L" \t12.5\r\n", L"12.5"},
        {L"a b", L"a b"},
        {L"\u300012\u3000", L"\u300012\u3000"}, // ideographic space is not blank
        {L"\u00a012\u00a0", L"\u00a012\u00a0"}, // nor the no-break space
        {L"\v12\f", L"\v12\f"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(trim(text), expected) << text;
}

TEST(Minute, AcceptsOnlyStrictTwentyFourHourTimes) {
    const std::pair<std::wstring, int> cases[] = {
        {L"00:00", 0},           {L"09:00", 540},    {L"23:59", 1439},
        {L"12:30", 750},         {L" 09:00\t", 540}, {L"\r\n17:00\r\n", 1020},
        {L"24:00", -1},          {L"9:00", -1},      {L"09:60", -1},
        {L"aa:bb", -1},          {L"9:5", -1},       {L"09-00", -1},
        {L"09:0", -1},           {L"009:00", -1},    {L"09:000", -1},
        {L"09 :00", -1},         {L"", -1},          {L"  ", -1},
        {L"０９:００", -1},      // full-width digits
        {L"\u300009:00", -1},    // ideographic space
        {L"09:00\u00a0", -1},    // no-break space
        {L"\U0001D7CE9:00", -1}, // a digit outside the BMP: two UTF-16 units or one UTF-32
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(minute(text), expected) << text;
}

TEST(ParseSettings, ValidTextsGiveTheRecordWithDefaultsAndNoMessage) {
    std::wstring error = L"left over";
    const auto settings = parseSettings(L"350", L"10:00", L"20:00", error);
    ASSERT_TRUE(settings);
    EXPECT_EQ(*settings, (Settings{350, 600, 1200, "farm", true, 100, 100}));
    EXPECT_EQ(error, L"");
}

TEST(ParseSettings, AcceptedWageTextsAndTheirValues) {
    const std::pair<std::wstring, double> cases[] = {
        {L"350", 350},
        {L"0", 0},
        {L"0.00", 0},
        {L"007", 7},
        {L"00.50", 0.5},
        {L"12.5", 12.5},
        {L" 12.5 ", 12.5},
        {L"\t12.5\t", 12.5},
        {L"\r\n12.5\r\n", 12.5},
        {L"0.29", 0.29},
        {L"0.1", 0.1},
        {L"12.34", 12.34},
        {L"99999999.99", 99999999.99},
        // Beyond 2^53 the scaling to cents moves the value off the nearest double.
        {L"123456789012345678", 1.2345678901234566e17},
    };
    for (const auto& [wage, expected] : cases) {
        const auto parsed = parse(wage, L"09:00", L"17:00");
        ASSERT_TRUE(parsed.settings) << wage;
        EXPECT_EQ(parsed.settings->wage, expected) << wage;
        EXPECT_EQ(parsed.error, L"") << wage;
    }
}

TEST(ParseSettings, LargestWagesStopAtTheBound) {
    const auto largest = parse(digits(307), L"09:00", L"17:00");
    ASSERT_TRUE(largest.settings);
    EXPECT_NEAR(largest.settings->wage / 1e306, 1.0, 1e-15);
    EXPECT_EQ(parse(digits(308), L"09:00", L"17:00").error, wageMessage);
    EXPECT_EQ(parse(digits(400), L"09:00", L"17:00").error, wageMessage);
    EXPECT_EQ(parse(digits(60000), L"09:00", L"17:00").error, wageMessage);
}

TEST(ParseSettings, RefusedWageTextsGiveTheWageMessage) {
    const std::wstring cases[] = {
        L"",       L"   ",    L"NaN",   L"nan",   L"inf",        L"-1",         L"-0",
        L"1.234",  L"12.345", L"1e999", L"1e3",   L"1.",         L".5",         L"+5",
        L"1,5",    L"1 000",  L"0x10",  L"1.2.3", L"12.5\u3000", L"\u00a012.5",
        L"３５０", // full-width digits
        L"١٢",     // Arabic-Indic digits
        L"12.5\v", // vertical tab is not blank
    };
    for (const auto& wage : cases) {
        const auto parsed = parse(wage, L"09:00", L"17:00");
        EXPECT_FALSE(parsed.settings) << wage;
        EXPECT_EQ(parsed.error, wageMessage) << wage;
    }
}

TEST(ParseSettings, TimesAndOrder) {
    struct Case {
        std::wstring start, end, message;
    };
    const Case cases[] = {
        {L"24:00", L"17:00", timeMessage},  {L"9:00", L"17:00", timeMessage},
        {L"09:60", L"17:00", timeMessage},  {L"aa:bb", L"17:00", timeMessage},
        {L"09:00", L"25:00", timeMessage},  {L"09:00", L"", timeMessage},
        {L"10:00", L"10:00", orderMessage}, {L"22:00", L"06:00", orderMessage},
        {L"17:00", L"09:00", orderMessage}, {L"00:00", L"23:59", L""},
        {L"09:00", L"09:01", L""},
    };
    for (const auto& c : cases) {
        const auto parsed = parse(L"350", c.start, c.end);
        EXPECT_EQ(parsed.error, c.message) << c.start << L"-" << c.end;
        EXPECT_EQ(parsed.settings.has_value(), c.message.empty()) << c.start << L"-" << c.end;
    }
    const auto longest = parse(L"350", L"00:00", L"23:59");
    ASSERT_TRUE(longest.settings);
    EXPECT_EQ(longest.settings->start, 0);
    EXPECT_EQ(longest.settings->end, 1439);
}

TEST(ParseSettings, OnlyTheFirstFailingRuleIsReported) {
    EXPECT_EQ(parse(L"", L"9:00", L"17:00").error, wageMessage);
    EXPECT_EQ(parse(L"abc", L"22:00", L"06:00").error, wageMessage);
    EXPECT_EQ(parse(L"350", L"24:00", L"10:00").error, timeMessage);
    EXPECT_EQ(parse(L"350", L"11:00", L"aa").error, timeMessage);
}

TEST(ParseSettings, ASuccessClearsTheMessageOfAnEarlierFailure) {
    std::wstring error;
    EXPECT_FALSE(parseSettings(L"1.234", L"09:00", L"17:00", error));
    EXPECT_EQ(error, wageMessage);
    EXPECT_TRUE(parseSettings(L"800", L"09:00", L"17:00", error));
    EXPECT_EQ(error, L"");
}

} // namespace
