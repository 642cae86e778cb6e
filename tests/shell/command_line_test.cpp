#include <gtest/gtest.h>

#include <cmath>

#include "shell/command_line.h"
#include "shell/instance_key.h"

namespace {

const Args sample = {L"brindlework.exe", L"--preview", L"--style", L"fishing", L"--style", L"farm",
                     L"--elapsed"};

TEST(ArgumentSearch, WholeElementsCaseSensitiveProgramPathIncluded) {
    EXPECT_TRUE(has(sample, L"--preview"));
    EXPECT_TRUE(has(sample, L"brindlework.exe"));
    EXPECT_FALSE(has(sample, L"--Preview"));
    EXPECT_FALSE(has(sample, L"--prev"));
    EXPECT_FALSE(has({}, L"--preview"));
}

TEST(ArgumentSearch, FirstOccurrenceWinsAndALastSwitchHasNoValue) {
    EXPECT_EQ(arg(sample, L"--preview"), L"--style"); // a value may look like a switch
    EXPECT_EQ(arg(sample, L"--style"), L"fishing");
    EXPECT_EQ(arg(sample, L"--elapsed"), L"");
    EXPECT_EQ(arg(sample, L"--self-test"), L"");
    EXPECT_EQ(arg({L"--style"}, L"--style"), L"");
    EXPECT_EQ(arg({L"x.exe", L"a"}, L"x.exe"), L"a"); // element 0 takes part like any other
}

TEST(ArgumentSearch, SelfTestReportFallsBackBesideTheSettingsFile) {
    const std::wstring config = L"C:\\t\\settings.ini";
    EXPECT_EQ(selfTestReportPath({L"p", L"--self-test", L"r.json"}, config), L"r.json");
    EXPECT_EQ(selfTestReportPath({L"p", L"--self-test"}, config), config + L".report.json");
    EXPECT_EQ(selfTestReportPath({L"p", L"--self-test", L"--ui-self-test"}, config), config + L".report.json");
    EXPECT_EQ(selfTestReportPath({L"p", L"--self-test", L""}, config), config + L".report.json");
}

TEST(RunModes, SelfTestThenPreviewThenDesktop) {
    struct Case {
        Args args;
        RunMode mode;
    };
    const Case cases[] = {
        {{L"p"}, RunMode::desktop},
        {{L"p", L"--self-test", L"r", L"--preview", L"x.png"}, RunMode::modelSelfCheck},
        {{L"p", L"--ui-self-test", L"r", L"--preview", L"x.png"}, RunMode::previewExport},
        {{L"p", L"--preview", L"x.png", L"--settings-preview", L"y"}, RunMode::desktop},
        {{L"p", L"--ui-self-test", L"r"}, RunMode::desktop},
        {{L"p", L"--preview"}, RunMode::previewExport},
    };
    for (const auto& c : cases) EXPECT_EQ(runMode(c.args), c.mode) << c.args.size();
}

TEST(PreviewElapsed, LongestDecimalPrefixFiniteAndNotNegative) {
    struct Case {
        const wchar_t* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {L"", 0.54},      {L"2.5", 2.5},   {L"2.5s", 2.5},  {L"  7", 7.0},   {L"0", 0.0},
        {L"20.75", 20.75}, {L"1e3", 1000.0}, {L"abc", std::nullopt}, {L"-1", std::nullopt},
        {L"inf", std::nullopt}, {L"nan", std::nullopt}, {L"1e999", std::nullopt}, {L"s2", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(previewElapsed(c.text), c.value) << std::wstring(c.text).size();
}

TEST(ExitAfterDelay, ClampedToATenthOfASecondUpToAMinute) {
    struct Case {
        const wchar_t* text;
        std::optional<std::uint32_t> delay;
    };
    const Case cases[] = {
        {L"500", 500u},          {L"5", 100u},           {L"999999", 60000u},   {L"-1", 60000u},
        {L" +250ms", 250u},      {L"4294967295", 60000u}, {L"-0", 100u},          {L"0", 100u},
        {L"abc", std::nullopt},  {L"", std::nullopt},     {L"-", std::nullopt},   {L"4294967296", std::nullopt},
        {L"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(exitAfterDelay(c.text), c.delay) << std::wstring(c.text).size();
}

TEST(InstanceKey, MurmurHash64AOverUtf16LittleEndianBytes) {
    // libstdc++ hashes the bytes of a string with the same function and seed.
    for (const std::u16string path : {u"", u"a", u"C:\\Users\\li\\AppData\\Local\\Quillmere\\settings.ini",
                                      u"D:\\测试\\配置.ini", u"1234567"}) {
        const std::wstring wide(path.begin(), path.end());
        EXPECT_EQ(instanceHash(wide), std::hash<std::u16string>{}(path));
    }
    EXPECT_EQ(instanceKey(L""), std::to_wstring(std::hash<std::u16string>{}(u"")));
    EXPECT_NE(instanceKey(L"a.ini"), instanceKey(L"A.ini"));
}

} // namespace
