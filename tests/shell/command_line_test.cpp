#include <gtest/gtest.h>

#include <cmath>

#include "model/calendar.h"
#include "shell/command_line.h"
#include "shell/instance_key.h"

namespace {

const Args sample = {L"brindlework.exe", L"--preview", L"--style", L"fishing", L"--style", L"farm", L"--elapsed"};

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
        {{L"p", L"--preview", L"x.png", L"--settings", L"s.ini"}, RunMode::weekPreview},
        {{L"p", L"--preview", L"x.png", L"--at", L"2026-10-01 10:00"}, RunMode::weekPreview},
        {{L"p", L"--settings", L"s.ini", L"--at", L"2026-10-01 10:00"}, RunMode::desktop},
        {{L"p", L"--self-test", L"--preview", L"x.png", L"--settings", L"s.ini"}, RunMode::modelSelfCheck},
        {{L"p", L"--preview", L"x.png", L"--settings-preview", L"y", L"--settings", L"s.ini"}, RunMode::desktop},
        {{L"p", L"--history-csv", L"d.csv", L"--settings", L"s.ini"}, RunMode::historyExport},
        {{L"p", L"--history-csv"}, RunMode::historyExport},
        {{L"p", L"--preview", L"x.png", L"--history-csv", L"d.csv", L"--settings", L"s.ini"}, RunMode::historyExport},
        {{L"p", L"--import-notice", L"n.txt", L"--history-csv", L"d.csv"}, RunMode::noticeImport},
        {{L"p", L"--self-test", L"--history-csv", L"d.csv"}, RunMode::modelSelfCheck},
        {{L"p", L"--history-preview", L"h.png", L"--settings", L"s.ini"}, RunMode::historyPreview},
        {{L"p", L"--history-preview", L"h.png", L"--preview", L"x.png", L"--settings", L"s.ini"}, RunMode::historyPreview},
        {{L"p", L"--history-preview", L"h.png", L"--history-csv", L"d.csv"}, RunMode::historyExport},
        {{L"p", L"--tray-preview", L"i.png", L"--settings", L"s.ini"}, RunMode::trayPreview},
        {{L"p", L"--tray-preview"}, RunMode::trayPreview},
        {{L"p", L"--preview", L"x.png", L"--tray-preview", L"i.png"}, RunMode::trayPreview},
        {{L"p", L"--import-notice", L"n.txt", L"--tray-preview", L"i.png"}, RunMode::noticeImport},
        {{L"p", L"--self-test", L"--tray-preview", L"i.png"}, RunMode::modelSelfCheck},
        {{L"p", L"--check-scene", L"d"}, RunMode::sceneCheck},
        {{L"p", L"--check-scene"}, RunMode::sceneCheck},
        {{L"p", L"--preview", L"x.png", L"--check-scene", L"d"}, RunMode::sceneCheck},
        {{L"p", L"--self-test", L"r", L"--check-scene", L"d"}, RunMode::modelSelfCheck},
        {{L"p", L"--import-notice", L"n", L"--check-scene", L"d"}, RunMode::noticeImport},
        {{L"p", L"--preview", L"x.png", L"--scene", L"d"}, RunMode::previewExport},
        {{L"p", L"--preview", L"x.png", L"--scene", L"d", L"--at", L"2026-10-01 10:00"}, RunMode::weekPreview},
        {{L"p", L"--check-scene", L"d", L"--tray-preview", L"i.png"}, RunMode::sceneCheck},
    };
    for (const auto& c : cases) EXPECT_EQ(runMode(c.args), c.mode) << c.args.size();
}

TEST(LanguageSwitch, TakenByThePreviewsTheCaptureAndTheChecksOnly) {
    struct Case {
        const char* what;
        Args args;
        bool refused;
        std::optional<Language> language;
    };
    const std::optional<Language> en = Language::en, zh = Language::zh, none;
    const Case cases[] = {
        {"not asked", {L"b.exe"}, false, none},
        {"the pet's preview", {L"b.exe", L"--preview", L"p.png", L"--lang", L"en"}, false, en},
        {"a week's preview", {L"b.exe", L"--preview", L"p.png", L"--settings", L"s", L"--lang", L"zh"}, false, zh},
        {"the icon's preview", {L"b.exe", L"--tray-preview", L"i.png", L"--lang", L"en"}, false, en},
        {"the history's preview", {L"b.exe", L"--history-preview", L"h.png", L"--lang", L"en"}, false, en},
        {"the capture", {L"b.exe", L"--preview", L"c.png", L"--settings-preview", L"--lang", L"en"}, false, en},
        {"the model check", {L"b.exe", L"--self-test", L"--lang", L"en"}, false, en},
        {"the interface check", {L"b.exe", L"--ui-self-test", L"r.json", L"--lang", L"en"}, false, en},
        {"the launch report", {L"b.exe", L"--launch-report", L"r.json", L"--lang", L"en"}, false, en},
        {"the scene check", {L"b.exe", L"--check-scene", L"office", L"--lang", L"en"}, false, en},
        {"the desktop", {L"b.exe", L"--lang", L"en"}, true, none},
        {"a test settings file's desktop", {L"b.exe", L"--test-configpath", L"s", L"--lang", L"en"}, true, none},
        {"the notice import", {L"b.exe", L"--import-notice", L"n.txt", L"--settings", L"s", L"--lang", L"en"}, true,
         none},
        {"the export", {L"b.exe", L"--history-csv", L"h.csv", L"--settings", L"s", L"--lang", L"en"}, true, none},
        {"another language", {L"b.exe", L"--preview", L"p.png", L"--lang", L"fr"}, true, none},
        {"capitals", {L"b.exe", L"--preview", L"p.png", L"--lang", L"EN"}, true, none},
        {"no value", {L"b.exe", L"--preview", L"p.png", L"--lang"}, true, none},
    };
    for (const Case& c : cases) {
        const LanguageSwitch asked = languageSwitch(c.args);
        EXPECT_EQ(asked.refused, c.refused) << c.what;
        EXPECT_EQ(asked.language, c.language) << c.what;
    }
}

TEST(PreviewElapsed, LongestDecimalPrefixFiniteAndNotNegative) {
    struct Case {
        const wchar_t* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {L"", 0.54},           {L"2.5", 2.5},          {L"2.5s", 2.5},         {L"  7", 7.0},
        {L"0", 0.0},           {L"20.75", 20.75},      {L"1e3", 1000.0},       {L"abc", std::nullopt},
        {L"-1", std::nullopt}, {L"inf", std::nullopt}, {L"nan", std::nullopt}, {L"1e999", std::nullopt},
        {L"s2", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(previewElapsed(c.text), c.value) << std::wstring(c.text).size();
}

TEST(PreviewInstant, ABeijingWallClockTimeToTheMinuteOrTheSecond) {
    const auto beijing = [](CivilDate date, int secondOfDay) { return beijingFileTime(dayNumber(date), secondOfDay); };
    struct Case {
        const wchar_t* text;
        std::optional<std::uint64_t> instant;
    };
    const Case cases[] = {
        {L"2026-10-01 10:00", beijing({2026, 10, 1}, 36000)},
        {L"2026-10-01 10:00:07", beijing({2026, 10, 1}, 36007)},
        {L"1970-01-01 00:00", beijing({1970, 1, 1}, 0)},
        {L"9999-12-31 23:59:59", beijing({9999, 12, 31}, 86399)},
        {L"2028-02-29 12:00", beijing({2028, 2, 29}, 43200)},
        {L"1969-12-31 23:59", std::nullopt},
        {L"0000-01-01 00:00", std::nullopt},
        {L"2026-02-29 10:00", std::nullopt},
        {L"2026-13-01 10:00", std::nullopt},
        {L"2026-00-10 10:00", std::nullopt},
        {L"2026-10-01 24:00", std::nullopt},
        {L"2026-10-01 10:60", std::nullopt},
        {L"2026-10-01 10:00:60", std::nullopt},
        {L"2026-10-01T10:00", std::nullopt},
        {L"2026-10-01  10:00", std::nullopt},
        {L" 2026-10-01 10:00", std::nullopt},
        {L"2026-10-01 10:00 ", std::nullopt},
        {L"2026-1-01 10:00", std::nullopt},
        {L"2026-10-01 10:0", std::nullopt},
        {L"2026-10-01 10:00:0", std::nullopt},
        {L"2026-10-01 10:00.00", std::nullopt},
        {L"2026-10-01", std::nullopt},
        {L"", std::nullopt},
        {L"\uFF12026-10-01 10:00", std::nullopt}, // a full-width digit
        {L"+026-10-01 10:00", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(previewInstant(c.text), c.instant) << std::wstring(c.text).size();
}

TEST(PreviewDate, ARealDateOfThePreviewsYearsWrittenExactly) {
    struct Case {
        const wchar_t* text;
        std::optional<CivilDate> date;
    };
    const Case cases[] = {
        {L"2026-10-01", CivilDate{2026, 10, 1}}, {L"2028-02-29", CivilDate{2028, 2, 29}},
        {L"1970-01-01", CivilDate{1970, 1, 1}},  {L"9999-12-31", CivilDate{9999, 12, 31}},
        {L"2026-02-29", std::nullopt},           {L"2026-04-31", std::nullopt},
        {L"1969-12-31", std::nullopt},           {L"2026-1-01", std::nullopt},
        {L"2026/10/01", std::nullopt},           {L"2026-10-01 ", std::nullopt},
        {L"2026-10-01 10:00", std::nullopt},     {L"", std::nullopt},
        {L"+026-10-01", std::nullopt},           {L"\uFF12026-10-01", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(previewDate(c.text), c.date) << std::wstring(c.text).size();
    EXPECT_EQ(previewMonth(L"2026-12"), (CivilDate{2026, 12, 1}));
    EXPECT_EQ(previewMonth(L"1970-01"), (CivilDate{1970, 1, 1}));
    for (const wchar_t* text : {L"2026-13", L"2026-00", L"1969-12", L"2026-1", L"2026-12-01", L"", L"2026/12"})
        EXPECT_EQ(previewMonth(text), std::nullopt) << std::wstring(text).size();
}

TEST(TrayPreviewRequest, APictureASettingsFileAnInstantAndTheIconsSizeAndTheme) {
    const std::uint64_t noon = beijingFileTime(dayNumber({2026, 10, 12}), 43200);
    const Args needed = {L"p", L"--tray-preview", L"i.png", L"--settings", L"s.ini", L"--at", L"2026-10-12 12:00"};
    const auto with = [&](std::initializer_list<const wchar_t*> extra) {
        Args args = needed;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    struct Case {
        const char* what;
        Args args;
        std::optional<int> size;
        TaskbarTheme theme = TaskbarTheme::dark;
    };
    const Case cases[] = {
        {"16 pixels on a dark taskbar by default", needed, 16},
        {"a light taskbar", with({L"--light"}), 16, TaskbarTheme::light},
        {"the largest icon", with({L"--icon-size", L"256", L"--light"}), 256, TaskbarTheme::light},
        {"150 %", with({L"--icon-size", L"24"}), 24},
        {"below the smallest", with({L"--icon-size", L"15"}), std::nullopt},
        {"above the largest", with({L"--icon-size", L"257"}), std::nullopt},
        {"no size", with({L"--icon-size"}), std::nullopt},
        {"a size with a unit", with({L"--icon-size", L"32px"}), std::nullopt},
        {"a signed size", with({L"--icon-size", L"+32"}), std::nullopt},
        {"a blank before the size", with({L"--icon-size", L" 32"}), std::nullopt},
        {"a size beyond any int", with({L"--icon-size", L"99999999999999999999"}), std::nullopt},
        {"no picture", {L"p", L"--settings", L"s.ini", L"--at", L"2026-10-12 12:00", L"--tray-preview"}, std::nullopt},
        {"an empty picture path",
         {L"p", L"--tray-preview", L"", L"--settings", L"s.ini", L"--at", L"2026-10-12 12:00"},
         std::nullopt},
        {"no settings file", {L"p", L"--tray-preview", L"i.png", L"--at", L"2026-10-12 12:00"}, std::nullopt},
        {"no instant", {L"p", L"--tray-preview", L"i.png", L"--settings", L"s.ini"}, std::nullopt},
        {"a day that does not exist",
         {L"p", L"--tray-preview", L"i.png", L"--settings", L"s.ini", L"--at", L"2026-02-29 12:00"},
         std::nullopt},
    };
    for (const auto& c : cases) {
        const auto request = trayPreviewRequest(c.args);
        ASSERT_EQ(request.has_value(), c.size.has_value()) << c.what;
        if (!request) continue;
        EXPECT_EQ(request->picture, L"i.png") << c.what;
        EXPECT_EQ(request->settings, L"s.ini") << c.what;
        EXPECT_EQ(request->at, noon) << c.what;
        EXPECT_EQ(request->size, *c.size) << c.what;
        EXPECT_EQ(request->theme, c.theme) << c.what;
    }
}

TEST(ExitAfterDelay, ClampedToATenthOfASecondUpToAMinute) {
    struct Case {
        const wchar_t* text;
        std::optional<std::uint32_t> delay;
    };
    const Case cases[] = {
        {L"500", 500u},
        {L"5", 100u},
        {L"999999", 60000u},
        {L"-1", 60000u},
        {L" +250ms", 250u},
        {L"4294967295", 60000u},
        {L"-0", 100u},
        {L"0", 100u},
        {L"abc", std::nullopt},
        {L"", std::nullopt},
        {L"-", std::nullopt},
        {L"4294967296", std::nullopt},
        {L"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(exitAfterDelay(c.text), c.delay) << std::wstring(c.text).size();
}

TEST(InstanceKey, MurmurHash64AOverUtf16LittleEndianBytes) {
    // libstdc++ hashes the bytes of a string with the same function and seed.
    for (const std::u16string path :
         {u"", u"a", u"C:\\Users\\li\\AppData\\Local\\Quillmere\\settings.ini", u"D:\\测试\\配置.ini", u"1234567"}) {
        const std::wstring wide(path.begin(), path.end());
        EXPECT_EQ(instanceHash(wide), std::hash<std::u16string>{}(path));
    }
    EXPECT_EQ(instanceKey(L""), std::to_wstring(std::hash<std::u16string>{}(u"")));
    EXPECT_NE(instanceKey(L"a.ini"), instanceKey(L"A.ini"));
}

} // namespace
