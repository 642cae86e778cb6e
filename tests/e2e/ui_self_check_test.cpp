// The scripted interface check and the settings-window capture, as a calling script sees them:
// exit codes, the report byte for byte, and the captured picture.
#include "desktop.h"

namespace e2e {
namespace {

const std::vector<std::string> stageChecks = {
    "RT_GROUP_ICON loads both 16 and 32 pixel icons",
    "fresh mandatory no pet no timer",
    "fresh all fields blank",
    "native initial keyboard focus",
    "native settings PNG",
    "invalid save inline error no pet",
    "valid save creates exactly one pet and timer",
    "save closes settings",
    "edit prefills saved valid values",
    "native Tab moves focus without pet covering settings",
    "native mouse click focuses wage field",
    "settings higher than pinned pet",
    "second native edit accepts focus",
    "native Escape cancels edit leaves salary unchanged",
    "cancel restores pinned pet band",
    "style menu persists fishing",
    "hide releases timer",
    "show only one timer",
    "restart simulation persisted salary style",
    "style switch resets elapsed",
    "zero save immediately applied",
    "GUI atomic failure inline does not fake save",
    "isolated corrupt payload",
    "corrupt restart goes mandatory blank",
    "closing mandatory setup exits without default wage",
};

std::string report(const std::string& failure, std::vector<std::string> checks, int petCreations, int timerStarts) {
    std::string text = R"({"status":")" + std::string(failure.empty() ? "PASS" : "FAIL") + R"(","failure":")" +
        failure + R"(","environment":"native Win32 under Wine; not a Windows physical-machine test","checks":[)";
    for (std::size_t i = 0; i < checks.size(); ++i) text += (i ? ",\"" : "\"") + checks[i] + "\"";
    return text + "],\"petCreations\":" + std::to_string(petCreations) +
        ",\"timerStarts\":" + std::to_string(timerStarts) + "}";
}

std::vector<std::string> checksWithoutPicture(std::size_t count) {
    std::vector<std::string> checks;
    for (const auto& name : stageChecks) {
        if (name != "native settings PNG" && checks.size() < count) checks.push_back(name);
    }
    return checks;
}

// Where a configured pet draws nothing and the settings window is plain face colour.
bool looksLikeTheSettingsWindow(const Image& picture) {
    return picture.width >= 480 && picture.height >= 345 &&
        alpha(picture.at(picture.width / 2, picture.height / 2)) == 255;
}

class UiSelfCheck : public DesktopTest {};

TEST_F(UiSelfCheck, PassesWithThePictureOfTheSettingsWindow) {
    EXPECT_EQ(run(Program::wine,
                  {"--ui-self-test", programPath(Program::wine, folder / "report.json"), "--settings-preview",
                   programPath(Program::wine, folder / "settings.png")}),
              0);
    EXPECT_EQ(readBytes(folder / "report.json"), report("", stageChecks, 2, 3));
    const auto picture = readPng(folder / "settings.png");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(looksLikeTheSettingsWindow(*picture));
}

TEST_F(UiSelfCheck, PassesWithoutAPicture) {
    EXPECT_EQ(run(Program::wine, {"--ui-self-test", programPath(Program::wine, folder / "report.json")}), 0);
    EXPECT_EQ(readBytes(folder / "report.json"), report("", checksWithoutPicture(24), 2, 3));
}

TEST_F(UiSelfCheck, FirstFailingCheckEndsTheRunWithItsNameAndTheChecksBeforeIt) {
    // A settings file below an existing file cannot be saved: the Enter of the first stage does nothing.
    writeBytes(folder / "a-file", "x");
    EXPECT_EQ(run(Program::wine,
                  {"--ui-self-test", programPath(Program::wine, folder / "report.json"), "--test-configpath",
                   programPath(Program::wine, folder / "a-file" / "settings.ini")}),
              1);
    EXPECT_EQ(readBytes(folder / "report.json"),
              report("valid save creates exactly one pet and timer", checksWithoutPicture(5), 0, 0));
}

TEST_F(UiSelfCheck, ReportThatCannotBeWrittenIsAFailureNotAHang) {
    EXPECT_EQ(run(Program::wine,
                  {"--ui-self-test", programPath(Program::wine, folder / "missing" / "report.json"),
                   "--test-configpath", programPath(Program::wine, settings)},
                  60s),
              1);
    EXPECT_FALSE(fs::exists(settings)) << "the scratch settings file is deleted at the end";
}

TEST_F(UiSelfCheck, SettingsCaptureWritesThePictureAndItsStatus) {
    EXPECT_EQ(run(Program::wine,
                  {"--preview", programPath(Program::wine, folder / "settings.png"), "--settings-preview", "unused"}),
              0);
    EXPECT_EQ(readBytes(folder / "settings.png.json"), R"({"status":"PASS"})");
    const auto picture = readPng(folder / "settings.png");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(looksLikeTheSettingsWindow(*picture));
}

// The check and the capture speak Chinese on every system, and English only when asked: the
// capture on an English system is the Chinese one to the pixel, "--lang en" draws the English
// window, taller for its two-line notes, and the interface check passes in English as in Chinese.
TEST_F(UiSelfCheck, ChineseOnEverySystemEnglishWhenAsked) {
    const auto capture = [&](const std::string& name, const std::vector<std::string>& extra, const char* locale) {
        std::vector<std::string> args = {"--preview", programPath(Program::wine, folder / name), "--settings-preview",
                                         "unused"};
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(runWith(Program::wine, args, inLocale(locale)).exitCode, 0) << name;
        return readPng(folder / name).value_or(Image{});
    };
    const Image chinese = capture("zh.png", {}, "zh_CN.UTF-8");
    ASSERT_TRUE(looksLikeTheSettingsWindow(chinese));
    EXPECT_EQ(capture("on-english.png", {}, "en_US.UTF-8").pixels, chinese.pixels);
    EXPECT_EQ(capture("asked-zh.png", {"--lang", "zh"}, "en_US.UTF-8").pixels, chinese.pixels);
    const Image english = capture("en.png", {"--lang", "en"}, "zh_CN.UTF-8");
    EXPECT_TRUE(looksLikeTheSettingsWindow(english));
    EXPECT_EQ(english.width, chinese.width);
    EXPECT_GT(english.height, chinese.height);

    const Outcome check = runWith(
        Program::wine, {"--ui-self-test", programPath(Program::wine, folder / "report.json"), "--lang", "en"},
        inLocale("en_US.UTF-8"));
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_EQ(readBytes(folder / "report.json"), report("", checksWithoutPicture(24), 2, 3));
}

TEST_F(UiSelfCheck, SettingsCaptureThatCannotBeSavedSaysFailAndStillEndsWithZero) {
    EXPECT_EQ(run(Program::wine,
                  {"--preview", programPath(Program::wine, folder / "missing" / "settings.png"), "--settings-preview",
                   "unused"}),
              0);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

} // namespace
} // namespace e2e
