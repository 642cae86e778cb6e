// The preview export as a script sees it, from both programs: exit codes, and the PNG file read
// back with libpng at points the scenes fix.
#include "harness.h"
#include "image.h"

namespace e2e {
namespace {

constexpr std::uint32_t opaque(std::uint32_t colour) { return 0xFF000000u | colour; }

class PreviewExport : public ProgramTest {
protected:
    // The picture the program writes for `extra` switches, or an empty picture.
    Image preview(const std::vector<std::string>& extra) {
        const fs::path file = scratchFolder() / "pet.png";
        std::vector<std::string> args = {"--preview", path(file)};
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(run(args), 0);
        return readPng(file).value_or(Image{});
    }
};
BRINDLEWORK_FOR_BOTH_PROGRAMS(PreviewExport);

TEST_P(PreviewExport, DefaultIsTheFarmAtTheStrikeWithATransparentBackground) {
    const Image farm = preview({});
    ASSERT_EQ(farm.width, 260);
    ASSERT_EQ(farm.height, 250);
    for (const auto& [x, y] : {std::pair{0, 0}, {259, 0}, {0, 249}, {259, 249}, {130, 100}}) {
        EXPECT_EQ(alpha(farm.at(x, y)), 0u) << x << "," << y;
    }
    EXPECT_EQ(farm.at(64, 225), opaque(0x67402B)) << "the field";
    EXPECT_EQ(farm.at(180, 211), opaque(0x41291F)) << "soil flies at the strike";
    EXPECT_EQ(farm.at(178, 170), opaque(0xFFBA21)) << "the +1 coin, fully opaque at y 160";
    EXPECT_EQ(farm.at(55, 25), opaque(0xFFBA21)) << "the label's coin";
}

TEST_P(PreviewExport, FishingRestsBeforeTheFirstCatchAndDropsTheFishAtTwentyAndAHalf) {
    const Image resting = preview({"--style", "fishing"});
    EXPECT_EQ(resting.at(205, 192), opaque(0xF6E3A4)) << "the float";
    const Image catching = preview({"--style", "fishing", "--elapsed", "20.5"});
    EXPECT_NE(catching.at(205, 192), opaque(0xF6E3A4)) << "no float while the hook is out";
    EXPECT_EQ(catching.at(143, 153), opaque(0xD0D4C1)) << "the bare hook over the bucket";
}

TEST_P(PreviewExport, SceneNameIsCaseSensitive) {
    EXPECT_EQ(preview({"--style", "Fishing"}).at(64, 225), opaque(0x67402B));
}

TEST_P(PreviewExport, AnythingAfterTheElapsedNumberIsIgnored) {
    const Image withUnit = preview({"--elapsed", "2.5s"});
    EXPECT_EQ(withUnit.pixels, preview({"--elapsed", "2.5"}).pixels);
    EXPECT_FALSE(withUnit.pixels.empty());
}

TEST_P(PreviewExport, BadElapsedEndsWithTwoAndWritesNothing) {
    const fs::path file = scratchFolder() / "pet.png";
    for (const char* elapsed : {"abc", "-1", "inf", "1e999", ""}) {
        std::vector<std::string> args = {"--preview", path(file), "--elapsed", elapsed};
        if (*elapsed == '\0') args.pop_back(); // "--elapsed" last: the default
        EXPECT_EQ(run(args), *elapsed ? 2 : 0) << elapsed;
        EXPECT_EQ(fs::exists(file), *elapsed == '\0') << elapsed;
    }
}

TEST_P(PreviewExport, FileThatCannotBeWrittenEndsWithOne) {
    EXPECT_EQ(run({"--preview", path(scratchFolder() / "missing" / "pet.png")}), 1);
    EXPECT_EQ(run({"--preview"}), 1) << "an empty path";
}

} // namespace
} // namespace e2e
