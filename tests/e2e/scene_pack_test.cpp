// A scene pack as its artist tries it from both programs: "--check-scene" saying what each clip
// holds or every problem, and "--preview --scene" drawing the pack as the pet would, the same pixels
// natively and under Wine; nothing written anywhere but the picture asked for.
#include <algorithm>

#include "harness.h"
#include "image.h"

namespace e2e {
namespace {

const fs::path testPacks = BRINDLEWORK_TEST_PACKS;

// The tests' own pack (tests/scenes/tiny): 8 x 8 frames at scale 3, centred on the pet's bottom at
// (118, 226); a blue square whose white eyes blink shut on the second of two frames (200 and
// 300 ms, a "+1" on the second), and a grey half-transparent one at rest.
constexpr std::uint32_t body = 0xFF3070C0;
constexpr std::uint32_t eye = 0xFFFFFFFF;
constexpr std::uint32_t restingBody = 0x80606060;
constexpr int packLeft = 118;
constexpr int packTop = 226;
// Device pixels of art pixels at scale 3: the body's (1, 1) and the left eye's (2, 3).
constexpr int bodyX = packLeft + 4;
constexpr int bodyY = packTop + 4;
constexpr int eyeX = packLeft + 7;
constexpr int eyeY = packTop + 10;

std::string withoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// A straight pixel as the pet draws it, premultiplied and rounded: the two programs' PNG writers
// round the straight colours of partly transparent pixels each its own way.
std::uint32_t premultipliedPixel(std::uint32_t pixel) {
    const std::uint32_t a = alpha(pixel);
    std::uint32_t result = a << 24;
    for (int shift = 0; shift < 24; shift += 8) result |= ((((pixel >> shift) & 0xFF) * a + 127) / 255) << shift;
    return result;
}

class ScenePackRun : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        folder = scratchFolder();
    }

    // A copy of the tests' own pack, or of it with `ini` for its scene.ini and `files` besides.
    fs::path pack(const std::string& name, const std::string& ini = {},
                  const std::vector<std::pair<std::string, std::string>>& files = {}) {
        const fs::path copy = folder / name;
        fs::create_directories(copy);
        for (const auto& entry : fs::directory_iterator(testPacks / "tiny"))
            fs::copy_file(entry.path(), copy / entry.path().filename());
        if (!ini.empty()) writeBytes(copy / "scene.ini", ini);
        for (const auto& [file, bytes] : files) writeBytes(copy / file, bytes);
        return copy;
    }

    Outcome check(const fs::path& pack) { return runWith(program(), {"--check-scene", path(pack)}, {}); }

    fs::path folder;
};
BRINDLEWORK_FOR_BOTH_PROGRAMS(ScenePackRun);

TEST_P(ScenePackRun, APackThatPassesIsSaidClipByClipAndNothingIsWritten) {
    const fs::path tiny = pack("tiny");
    const fs::path settingsFolder = userSettingsFolder(program());
    const bool hadSettings = fs::exists(settingsFolder);
    FolderWatch watch(folder);
    const Outcome outcome = check(tiny);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(withoutCarriageReturns(outcome.output),
              "working：working.png，2 帧，8 × 8 像素，共 500 毫秒，金币：2\n"
              "rest：rest.png，1 帧，8 × 8 像素，共 1000 毫秒，无金币\n");
    EXPECT_EQ(outcome.errors.find("brindlework"), std::string::npos) << outcome.errors;
    EXPECT_EQ(watch.changes(), std::vector<std::string>{});
    EXPECT_EQ(fs::exists(settingsFolder), hadSettings) << "no settings folder made";
}

// An artist who asks for English gets the same lines in English.
TEST_P(ScenePackRun, InEnglishWhenAsked) {
    const Outcome passes = runWith(program(), {"--check-scene", path(pack("tiny")), "--lang", "en"}, {});
    EXPECT_EQ(passes.exitCode, 0) << passes.errors;
    EXPECT_EQ(withoutCarriageReturns(passes.output),
              "working: working.png, frames: 2, 8 × 8 pixels, 500 ms in all, coins: 2\n"
              "rest: rest.png, frames: 1, 8 × 8 pixels, 1000 ms in all, no coins\n");
    const Outcome broken =
        runWith(program(), {"--check-scene", path(pack("broken", "rest=rest.png 1 100\n")), "--lang", "en"}, {});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.errors.find("scene.ini: "), std::string::npos) << broken.errors;
    EXPECT_EQ(broken.errors.find("缺少"), std::string::npos) << broken.errors;
}

TEST_P(ScenePackRun, EveryProblemIsSaidWithItsFileAndLine) {
    struct Case {
        const char* what;
        std::string ini;
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<std::string> messages;
    };
    const std::string working = readBytes(testPacks / "tiny" / "working.png");
    const Case cases[] = {
        {"bad lines and a missing file",
         "scale=9\nworking=working.png 2 100\nrest=gone.png 1 100\nlunch=eat.png 1 5\n",
         {},
         {"scene.ini 第 1 行：scale 应为 1 到 6 的整数", "scene.ini 第 4 行：每帧毫秒应为 40 到 10000",
          "gone.png：没有这个文件"}},
        {"a width that does not divide",
         "working=working.png 3 100\n",
         {},
         {"scene.ini 第 1 行：图片宽度不能被帧数整除（16 / 3）"}},
        {"a damaged picture",
         "working=cut.png 1 100\n",
         {{"cut.png", working.substr(0, 60)}},
         {"cut.png：PNG 文件不完整"}},
        {"no working clip", "rest=rest.png 1 100\n", {}, {"scene.ini：缺少 working= 一行"}},
        {"a file out of the folder",
         "working=../tiny/working.png 2 100\n",
         {},
         {"scene.ini 第 1 行：文件应在场景文件夹里"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const Outcome outcome = check(pack("broken" + std::to_string(n++), c.ini, c.files));
        EXPECT_EQ(outcome.exitCode, 1) << c.what;
        EXPECT_EQ(outcome.output, "") << c.what;
        for (const std::string& message : c.messages)
            EXPECT_NE(outcome.errors.find(message), std::string::npos) << c.what << ": " << outcome.errors;
    }
    const Outcome missing = check(folder / "missing");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.errors.find("没有这个场景文件夹"), std::string::npos) << missing.errors;
}

TEST_P(ScenePackRun, WithoutAFolderTheCheckEndsWithTwo) {
    EXPECT_EQ(run({"--check-scene"}), 2);
    EXPECT_EQ(run({"--check-scene", ""}), 2);
}

TEST_P(ScenePackRun, ThePreviewDrawsTheWorkingClipAtTheMomentWithTheAmount) {
    const fs::path tiny = pack("tiny");
    const auto preview = [&](const std::string& elapsed) {
        const fs::path file = folder / ("pet-" + elapsed + ".png");
        EXPECT_EQ(run({"--preview", path(file), "--scene", path(tiny), "--elapsed", elapsed}), 0) << elapsed;
        return readPng(file).value_or(Image{});
    };
    const Image start = preview("0");
    ASSERT_EQ(start.width, 260);
    ASSERT_EQ(start.height, 250);
    EXPECT_EQ(start.at(bodyX, bodyY), body);
    EXPECT_EQ(start.at(eyeX, eyeY), eye) << "eyes open on the first frame";
    EXPECT_EQ(start.at(packLeft - 1, bodyY), 0u) << "nothing beside the frame";
    EXPECT_EQ(start.at(55, 25), 0xFFFFBA21) << "the label's coin";
    const Image blinking = preview("0.25");
    EXPECT_EQ(blinking.at(eyeX, eyeY), body) << "shut on the second";
    // The "+1" rose from the frame's top right at 0.2 s: 0.05 s later it is 10 units up.
    EXPECT_EQ(blinking.at(packLeft + 24 - 20 + 8, packTop - 10 + 9), 0xFFFFBA21) << "the +1 coin";
    EXPECT_EQ(preview("0.5").at(eyeX, eyeY), eye) << "the loop again";
}

TEST_P(ScenePackRun, APackThatFailsGivesOneAndNoPicture) {
    const fs::path file = folder / "pet.png";
    const fs::path broken = pack("broken", "working=working.png 3 100\n");
    EXPECT_EQ(run({"--preview", path(file), "--scene", path(broken)}), 1);
    EXPECT_EQ(run({"--preview", path(file), "--scene", path(folder / "missing")}), 1);
    EXPECT_EQ(run({"--preview", path(file), "--scene"}), 2);
    EXPECT_EQ(run({"--preview", path(file), "--scene", "", "--settings", path(folder / "s.ini")}), 2);
    EXPECT_FALSE(fs::exists(file));
}

// Monday to Friday, 09:00-18:00 with lunch 12:00-13:00; 2026-05-13 is a Wednesday, 05-16 a Saturday.
const std::string officeWeek = "version=1\nwage=350.00\nstart=09:00\nend=18:00\nstyle=farm\npinned=1\nx=100\ny=100\n"
                               "workdays=12345\nholidays=cn\nlunch=12:00-13:00\n";

TEST_P(ScenePackRun, TheWeekPreviewShowsTheStateOfTheInstant) {
    const fs::path tiny = pack("tiny");
    writeBytes(folder / "settings.ini", officeWeek);
    struct Case {
        const char* what;
        const char* at;
        std::uint32_t pixel;
    };
    const Case cases[] = {
        {"working", "2026-05-13 10:00", body},
        {"a day off: rest", "2026-05-16 10:00", restingBody},
        {"lunch without a clip of its own: rest", "2026-05-13 12:30", restingBody},
        {"before the shift: rest", "2026-05-13 08:00", restingBody},
        {"after the shift: rest", "2026-05-13 19:00", restingBody},
    };
    for (const Case& c : cases) {
        const fs::path file = folder / "week.png";
        EXPECT_EQ(run({"--preview", path(file), "--scene", path(tiny), "--settings", path(folder / "settings.ini"),
                       "--at", c.at, "--elapsed", "0"}),
                  0)
            << c.what;
        EXPECT_EQ(premultipliedPixel(readPng(file).value_or(Image{}).at(bodyX, bodyY)), premultipliedPixel(c.pixel))
            << c.what;
    }
    EXPECT_EQ(readBytes(folder / "settings.ini"), officeWeek) << "only read";
}

// The same pack's pictures from both programs, pixel for pixel where no text is drawn (the label,
// and the "+1" right of its coin, come from each platform's own text renderer): the frame, the
// coin and everything transparent around them.
TEST(ScenePreviewBothWays, TheSamePixelsNativelyAndUnderWine) {
    if (!available(Program::wine)) GTEST_SKIP() << "brindlework.exe not built";
    ensureWine();
    const fs::path folder = scratchFolder();
    writeBytes(folder / "settings.ini", officeWeek);
    const std::vector<std::vector<std::string>> runs = {
        {"--elapsed", "0"},
        {"--elapsed", "0.25"},
        {"--elapsed", "7.3"},
        {"--at", "2026-05-16 10:00", "--elapsed", "0.54"},
    };
    for (const auto& extra : runs) {
        std::vector<Image> pictures;
        for (const Program program : {Program::native, Program::wine}) {
            const fs::path file = folder / (name(program) + ".png");
            std::vector<std::string> args = {"--preview", programPath(program, file), "--scene",
                                             programPath(program, testPacks / "tiny")};
            if (extra.front() == "--at")
                args.insert(args.end(), {"--settings", programPath(program, folder / "settings.ini")});
            args.insert(args.end(), extra.begin(), extra.end());
            ASSERT_EQ(run(program, args), 0) << name(program) << " " << extra.back();
            pictures.push_back(readPng(file).value_or(Image{}));
        }
        ASSERT_EQ(pictures[0].width, pictures[1].width);
        ASSERT_EQ(pictures[0].height, pictures[1].height);
        int differing = 0;
        for (int y = 60; y < pictures[0].height; ++y)
            for (int x = 0; x < packLeft + 24 + 4; ++x)
                differing += premultipliedPixel(pictures[0].at(x, y)) != premultipliedPixel(pictures[1].at(x, y));
        EXPECT_EQ(differing, 0) << extra.back();
        EXPECT_EQ(alpha(pictures[1].at(bodyX, bodyY)), extra.front() == "--at" ? 0x80u : 0xFFu) << extra.back();
    }
}

} // namespace
} // namespace e2e
