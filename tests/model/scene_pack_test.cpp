/*
 * Feeds scene.ini texts to readSceneIni and compares the ScenePack and the list of problems it
 * returns. A line that is refused is skipped and listed with its number and reason, and the rest
 * of the file still counts; rules such as the need for a working clip, or coins that match their
 * clip, are settled once the lines are known together. Lists are compared whole, so the order of
 * problems counts too. The last tests take the problem texts and the check of file names on their
 * own.
 */
#include "model/scene_pack.h"

#include <gtest/gtest.h>

#include "model/texts.h"

namespace {

using Problems = std::vector<SceneProblem>;

// An expected clip; line is the number, from 1, of the line that gave it, and frameMs holds one
// time per frame. The coins come last here so that they can be left out, but before the line in
// SceneClip.
SceneClip clip(std::string file, std::vector<int> frameMs, int line, std::vector<int> coins = {}) {
    return {std::move(file), std::move(frameMs), std::move(coins), line};
}

SceneProblem atLine(int line, TextKey why, std::string detail = {}) {
    return {"scene.ini", line, why, std::move(detail)};
}

const SceneProblem noWorking = atLine(0, TextKey::noWorkingClip);

TEST(SceneIni, ReadsEveryKeyAndDefaultsWhatIsLeftOut) {
    // Only the working clip is required, so this one line reads without a problem. Its single time
    // goes to both frames: 2 100 gives {100, 100}.
    const SceneIniReading defaults = readSceneIni("working=walk.png 2 100\n", "office");
    EXPECT_EQ(defaults.problems, Problems{});
    EXPECT_EQ(defaults.pack.name, "office") << "the folder's name";
    EXPECT_EQ(defaults.pack.author, "");
    EXPECT_EQ(defaults.pack.scale, 3);
    EXPECT_EQ(defaults.pack.at, std::nullopt);
    EXPECT_EQ(defaults.pack.coin, std::nullopt);
    EXPECT_EQ(defaults.pack.clip(SceneState::working), clip("walk.png", {100, 100}, 1));
    EXPECT_EQ(defaults.pack.clip(SceneState::rest), std::nullopt);

    const SceneIniReading full = readSceneIni("\xEF\xBB\xBF# 办公室\r\n"
                                              "name = 小职员 \r\n"
                                              "author=阿明\r\n"
                                              "\r\n"
                                              "scale=2\r\n"
                                              "at=10, 50\r\n"
                                              "coin=200,60\r\n"
                                              "working=typing at desk.png 3 100,200,300\r\n"
                                              "working.coins=3,1\r\n"
                                              "lunch\t=\teat.png\t1\t10000\r\n"
                                              "overtime=lamp.png 64 40\r\n"
                                              "payday=pay.png 1 40\r\n"
                                              "before=a.png 1 40\r\n"
                                              "after=b.png 1 40\r\n"
                                              "rest=sleep.png 2 500",
                                              "office");
    EXPECT_EQ(full.problems, Problems{});
    const ScenePack& pack = full.pack;
    EXPECT_EQ(pack.name, "小职员");
    EXPECT_EQ(pack.author, "阿明");
    EXPECT_EQ(pack.scale, 2);
    EXPECT_EQ(pack.at, (ScenePoint{10, 50}));
    EXPECT_EQ(pack.coin, (ScenePoint{200, 60}));
    EXPECT_EQ(pack.coinLine, 7);
    EXPECT_EQ(pack.clip(SceneState::working), clip("typing at desk.png", {100, 200, 300}, 8, {1, 3}))
        << "the file's name holds blanks; the coins sorted";
    EXPECT_EQ(pack.clip(SceneState::lunch), clip("eat.png", {10000}, 10));
    EXPECT_EQ(pack.clip(SceneState::overtime), clip("lamp.png", std::vector<int>(64, 40), 11));
    EXPECT_EQ(pack.clip(SceneState::payday)->file, "pay.png");
    EXPECT_EQ(pack.clip(SceneState::before)->file, "a.png");
    EXPECT_EQ(pack.clip(SceneState::after)->file, "b.png");
    EXPECT_EQ(pack.clip(SceneState::rest), clip("sleep.png", {500, 500}, 15));
}

TEST(SceneIni, EachBadLineIsSkippedAndListedWithItsReason) {
    struct Case {
        const char* what;
        std::string line;
        Problems problems;
    };
    // Limits are tried on both sides: 40 and 41 characters, scale 0, 1, 6 and 7, 64 and 65 frames,
    // 39, 40, 10000 and 10001 ms. The name with a control character is written as two literals,
    // since \x01b in one would be read as a single escape.
    const Case cases[] = {
        {"no equals sign", "working walk.png 2 100", {atLine(2, TextKey::lineNotKeyValue)}},
        {"not UTF-8", "name=\xFF\xFE", {atLine(2, TextKey::lineNotUtf8)}},
        {"an unknown key", "colour=red", {atLine(2, TextKey::unknownSceneKey, "colour")}},
        {"a state's key in another case", "Working.coins=1", {atLine(2, TextKey::unknownSceneKey, "Working.coins")}},
        {"an unknown state's coins", "sleeping.coins=1", {atLine(2, TextKey::unknownSceneKey, "sleeping.coins")}},
        {"a clip given twice", "working=other.png 1 100", {atLine(2, TextKey::repeatedSceneKey, "working")}},
        {"an empty name", "name=", {atLine(2, TextKey::badPackName)}},
        {"a name of 40 characters", "name=" + std::string(40, 'x'), {}},
        {"a name of 41 characters", "name=" + std::string(41, 'x'), {atLine(2, TextKey::badPackName)}},
        {"a name of 40 Chinese characters",
         "name=" +
             [] {
                 std::string name;
                 // This character takes three bytes in UTF-8, so the name is 120 bytes long and
                 // still good: the limit counts characters.
                 for (int i = 0; i < 40; ++i) name += "字";
                 return name;
             }(),
         {}},
        {"a name with a control character",
         "name=a\x01"
         "b",
         {atLine(2, TextKey::badPackName)}},
        {"scale 1", "scale=1", {}},
        {"scale 6", "scale=6", {}},
        {"scale 0", "scale=0", {atLine(2, TextKey::badArtScale)}},
        {"scale 7", "scale=7", {atLine(2, TextKey::badArtScale)}},
        {"scale 2.5", "scale=2.5", {atLine(2, TextKey::badArtScale)}},
        {"scale blank", "scale=", {atLine(2, TextKey::badArtScale)}},
        {"at with one number", "at=10", {atLine(2, TextKey::badScenePoint)}},
        {"at below 0", "at=-1,0", {atLine(2, TextKey::badScenePoint)}},
        {"at with three numbers", "at=1,2,3", {atLine(2, TextKey::badScenePoint)}},
        {"coin not a number", "coin=x,1", {atLine(2, TextKey::badScenePoint)}},
        {"a clip without times", "rest=sleep.png 2", {atLine(2, TextKey::badClip)}},
        {"a clip of a file alone", "rest=sleep.png", {atLine(2, TextKey::badClip)}},
        {"a clip without a file", "rest= 2 100", {atLine(2, TextKey::badClip)}},
        {"no frames", "rest=sleep.png 0 100", {atLine(2, TextKey::badFrameCount)}},
        {"64 frames", "rest=sleep.png 64 100", {}},
        {"65 frames", "rest=sleep.png 65 100", {atLine(2, TextKey::badFrameCount)}},
        {"a count that is no number", "rest=sleep.png two 100", {atLine(2, TextKey::badFrameCount)}},
        {"40 ms", "rest=sleep.png 1 40", {}},
        {"39 ms", "rest=sleep.png 1 39", {atLine(2, TextKey::badFrameTimes)}},
        {"10000 ms", "rest=sleep.png 1 10000", {}},
        {"10001 ms", "rest=sleep.png 1 10001", {atLine(2, TextKey::badFrameTimes)}},
        {"a time for each frame", "rest=sleep.png 3 40,50,60", {}},
        {"too few times", "rest=sleep.png 3 40,50", {atLine(2, TextKey::badFrameTimes)}},
        {"too many times", "rest=sleep.png 2 40,50,60", {atLine(2, TextKey::badFrameTimes)}},
        {"an empty time", "rest=sleep.png 2 40,", {atLine(2, TextKey::badFrameTimes)}},
        {"one time out of range", "rest=sleep.png 2 40,39", {atLine(2, TextKey::badFrameTimes)}},
        {"a file in a folder above", "rest=../sleep.png 1 100", {atLine(2, TextKey::badPackFileName, "../sleep.png")}},
        {"a file in a folder below",
         "rest=frames/sleep.png 1 100",
         {atLine(2, TextKey::badPackFileName, "frames/sleep.png")}},
        {"a Windows path", "rest=frames\\sleep.png 1 100", {atLine(2, TextKey::badPackFileName, "frames\\sleep.png")}},
        {"an absolute path", "rest=/etc/sleep.png 1 100", {atLine(2, TextKey::badPackFileName, "/etc/sleep.png")}},
        {"a drive", "rest=C:sleep.png 1 100", {atLine(2, TextKey::badPackFileName, "C:sleep.png")}},
        {"the parent itself", "rest=.. 1 100", {atLine(2, TextKey::badPackFileName, "..")}},
        {"a device", "rest=NUL 1 100", {atLine(2, TextKey::badPackFileName, "NUL")}},
        {"a device with an extension", "rest=com1.png 1 100", {atLine(2, TextKey::badPackFileName, "com1.png")}},
        {"a name Windows cuts short", "rest=sleep.png. 1 100", {atLine(2, TextKey::badPackFileName, "sleep.png.")}},
        {"a wildcard", "rest=*.png 1 100", {atLine(2, TextKey::badPackFileName, "*.png")}},
        {"a device's letters in a longer name", "rest=console.png 1 100", {}},
        {"coins on frames past the last", "working.coins=3", {atLine(2, TextKey::badCoinFrames)}},
        {"coins on frame 0", "working.coins=0", {atLine(2, TextKey::badCoinFrames)}},
        {"coins of nothing", "working.coins=", {atLine(2, TextKey::badCoinFrames)}},
        {"coins with blanks", "working.coins=1, 2", {atLine(2, TextKey::badCoinFrames)}},
        {"coins twice", "working.coins=1,1,2", {}},
        {"coins of a state without a clip", "rest.coins=1", {atLine(2, TextKey::coinsWithoutClip)}},
        {"a comment", "  # name=x", {}},
        {"a blank line", " \t ", {}},
    };
    for (const Case& c : cases) {
        const SceneIniReading reading = readSceneIni("working=walk.png 2 100\n" + c.line + "\n", "pack");
        EXPECT_EQ(reading.problems, c.problems) << c.what;
        EXPECT_TRUE(reading.pack.clip(SceneState::working).has_value()) << c.what;
    }
}

TEST(SceneIni, WhatLinesSayOfEachOtherIsSettledWhateverTheirOrder) {
    const SceneIniReading reading =
        readSceneIni("working.coins=2\nname=a\nname=b\nworking=walk.png 2 100\nworking=w.png 1 100\n", "pack");
    EXPECT_EQ(reading.problems,
              (Problems{atLine(3, TextKey::repeatedSceneKey, "name"), atLine(5, TextKey::repeatedSceneKey, "working")}));
    EXPECT_EQ(reading.pack.name, "a") << "the first line of a key is the one used";
    EXPECT_EQ(reading.pack.clip(SceneState::working), clip("walk.png", {100, 100}, 4, {2}));

    EXPECT_EQ(readSceneIni("name=\nname=b\n", "pack").pack.name, "b") << "a refused line does not take the key";
}

TEST(SceneIni, WorkingIsRequiredAndTheFileIsHeldToItsLimit) {
    EXPECT_EQ(readSceneIni("", "pack").problems, Problems{noWorking});
    EXPECT_EQ(readSceneIni("rest=sleep.png 1 100\nworking=walk.png\n", "pack").problems,
              (Problems{atLine(2, TextKey::badClip), noWorking}))
        << "a refused working line leaves the pack without one";

    std::string atLimit = "working=walk.png 1 100\n";
    // Line ends fill the file to exactly largestSceneIni bytes; blank lines raise no problem, so
    // size alone decides. One more byte goes over.
    atLimit += std::string(largestSceneIni - atLimit.size(), '\n');
    EXPECT_EQ(readSceneIni(atLimit, "pack").problems, Problems{});
    const SceneIniReading over = readSceneIni(atLimit + "\n", "pack");
    // The size is the only problem told: a missing working clip is not added, since the file's
    // lines were not read.
    EXPECT_EQ(over.problems, Problems{atLine(0, TextKey::sceneIniTooLarge)});
    EXPECT_EQ(over.pack.clip(SceneState::working), std::nullopt) << "nothing of a file too large is read";
}

TEST(SceneIni, LineNumbersCountEveryLineWhateverItsEnd) {
    const std::string lines[] = {"# a\n\nname\n", "# a\r\n\r\nname\r\n", "\xEF\xBB\xBF# a\n\nname", "# a\r\n\nname\r"};
    for (const std::string& text : lines) {
        EXPECT_EQ(readSceneIni(text, "pack").problems, (Problems{atLine(3, TextKey::lineNotKeyValue), noWorking}))
            << text;
    }
}

TEST(SceneIni, ProblemTextsSayTheFileTheLineAndWhy) {
    EXPECT_EQ(sceneProblemText(atLine(3, TextKey::unknownSceneKey, "colour")),
              "scene.ini 第 3 行：不认识这个键（colour）");
    EXPECT_EQ(sceneProblemText({"walk.png", 0, TextKey::notPng}), "walk.png：不是 PNG 图片");
}

TEST(SceneIni, NamesInsideTheFolder) {
    // Device names are refused in either case, with an extension, and with a blank before the dot,
    // as in "aux .png". Leading dots are no fault by themselves: "...png" passes where ".." alone,
    // tried above, does not.
    const std::pair<const char*, bool> cases[] = {
        {"walk.png", true},  {"走路.png", true},  {"a b.png", true}, {"...png", true}, {"con", false},
        {"LPT9.png", false}, {"aux .png", false}, {"x\x7fy", false}, {"", false},
    };
    for (const auto& [name, inside] : cases) EXPECT_EQ(isNameInsideFolder(name), inside) << name;
}

} // namespace
