// Scene packs on the desktop as their user and their artist meet them: the project's own pack
// (res/scenes/office) copied into the scenes folder while the pet runs is in the menu at once, and
// chosen it is written to the settings file and drawn as its preview draws each instant, state by
// state through the test clock; a picture saved again is on the pet within two seconds; a pack
// broken while it is shown gives way to the style's scene with one notification, and comes back
// once it is mended.
#include <algorithm>
#include <thread>

#include "desktop.h"

namespace e2e {
namespace {

const fs::path samplePack = BRINDLEWORK_SAMPLE_PACK;

// Monday to Friday, 09:00 to 17:00 with lunch from 12:00, standing still: every picture of the
// pet is its scene's first frame, as the previews below draw it at 0 s.
const std::string stillWeek = settingsFile("farm") + "workdays=12345\nlunch=12:00-13:00\npace=still\n";
const std::string wednesday = "2026-06-10";

class SceneDesktop : public PetDesktopTest {
protected:
    fs::path pack(const std::string& name = "office") const { return folder / "scenes" / name; }

    void copyPack(const std::string& name = "office") const {
        fs::create_directories(pack(name).parent_path());
        fs::copy(samplePack, pack(name), fs::copy_options::recursive);
    }

    // The pet as the preview draws the settings file at `instant`, with the pack in the scenes
    // folder, or with the file's built-in scene.
    std::optional<Image> preview(const std::string& instant, bool withPack = true, const std::string& name = "office") {
        const fs::path picture = folder / ("preview-" + std::to_string(++previews) + ".png");
        std::vector<std::string> args = {"--preview",  programPath(Program::wine, picture),
                                         "--settings", programPath(Program::wine, settings),
                                         "--at",       instant,
                                         "--elapsed",  "0"};
        if (withPack) args.insert(args.end(), {"--scene", programPath(Program::wine, pack(name))});
        if (run(Program::wine, args) != 0) return std::nullopt;
        return readPng(picture);
    }

    // The pet on the screen comes to show the picture's scene: every opaque pixel below the label
    // the same.
    static bool showsScene(const Image& picture, const Geometry& pet, std::chrono::milliseconds timeout = 2500ms) {
        return waitUntil(
            [&] {
                const Image screen = screenshot();
                int compared = 0;
                for (int y = labelRows; y < 250; ++y) {
                    for (int x = 0; x < 260; ++x) {
                        const std::uint32_t expected = picture.at(x, y);
                        if (alpha(expected) != 255) continue;
                        ++compared;
                        if (rgb(screenPixel(screen, pet, x, y)) != rgb(expected)) return false;
                    }
                }
                return compared > 1000;
            },
            timeout);
    }

    // Where a right click opens the menu: on the farm's soil, or on the pack's desk (transparent
    // pixels let clicks through).
    struct Spot {
        int x;
        int y;
    };
    static constexpr Spot soil{130, 220};
    static constexpr Spot desk{130, 204};

    // The menu opened there, and the item `downs` steps from its top chosen.
    static void chooseFromMenu(const ScreenWindow& pet, Spot at, int downs) {
        ASSERT_TRUE(openMenu(pet.geometry.x + at.x, pet.geometry.y + at.y)) << "the menu did not open";
        std::string keys;
        for (int i = 0; i < downs; ++i) keys += "Down ";
        pressKeysIn(pet.id, keys + "Return");
    }

    // The menu's height on the screen, opened there and closed again.
    static int menuHeight(const ScreenWindow& pet, Spot at) {
        const int x = pet.geometry.x + at.x;
        const int y = pet.geometry.y + at.y;
        const auto menu = openMenu(x, y);
        pressKeysIn(pet.id, "Escape");
        waitUntil([&] { return !menuAt(x, y); }, 2s);
        return menu ? menu->height : 0;
    }

    bool settingsBecome(const std::string& bytes) {
        return waitUntil([&] { return readBytes(settings) == bytes; });
    }

    int previews = 0;
};

TEST_F(SceneDesktop, APackCopiedInIsOfferedChosenAndDrawnAsItsPreviewStateByState) {
    auto pet = startWithPet(stillWeek, {"--test-clock", wednesday + " 10:00"});
    ASSERT_TRUE(pet);
    const int before = menuHeight(*pet, soil);
    ASSERT_GT(before, 0);

    copyPack(); // into a scenes folder that was not there when the program started
    std::this_thread::sleep_for(2s);
    EXPECT_GT(menuHeight(*pet, soil), before) << "one item more: 办公室";
    chooseFromMenu(*pet, soil, openScenesItem); // the first pack's place, before 打开场景文件夹
    ASSERT_TRUE(settingsBecome(stillWeek + "scene=office\n")) << readBytes(settings);
    const auto working = preview(wednesday + " 10:00");
    ASSERT_TRUE(working);
    EXPECT_TRUE(showsScene(*working, pet->geometry)) << "working: typing";

    // Each state as the test clock meets it; "after" the shift the pack has no clip of its own and
    // shows its rest clip.
    writeBytes(folder / "overtime.txt", wednesday + " 18:00:00 -\n");
    const std::pair<const char*, std::string> instants[] = {
        {"lunch", wednesday + " 12:30"},
        {"overtime", wednesday + " 18:30"},
        {"rest", "2026-06-13 10:00"},
        {"after, as rest", "2026-06-11 20:00"},
    };
    for (const auto& [state, instant] : instants) {
        program.reset();
        ASSERT_TRUE(waitUntil([] { return !petWindow(); })) << state;
        pet = startWithPet(readBytes(settings), {"--test-clock", instant});
        ASSERT_TRUE(pet) << state;
        const auto drawn = preview(instant);
        ASSERT_TRUE(drawn) << state;
        EXPECT_TRUE(showsScene(*drawn, pet->geometry)) << state;
    }
    const auto after = preview("2026-06-11 20:00");
    const auto rest = preview("2026-06-13 10:00");
    ASSERT_TRUE(after && rest);
    EXPECT_TRUE(std::equal(after->pixels.begin() + labelRows * 260, after->pixels.end(),
                           rest->pixels.begin() + labelRows * 260, rest->pixels.end()))
        << "a pack without an \"after\" clip shows its rest clip below the label";

    chooseFromMenu(*pet, desk, fishingItem);
    EXPECT_TRUE(settingsBecome(settingsFile("fishing") + "workdays=12345\nlunch=12:00-13:00\npace=still\n"))
        << "a built-in scene chosen, the pack's line goes: " << readBytes(settings);
}

TEST_F(SceneDesktop, APictureSavedAgainIsRedrawnAndABrokenPackGivesWayUntilMended) {
    copyPack();
    const std::string chosen = stillWeek + "scene=office\n";
    const std::string instant = wednesday + " 10:00";
    const auto pet = startWithPet(chosen, {"--test-clock", instant});
    ASSERT_TRUE(pet);
    const auto typing = preview(instant);
    ASSERT_TRUE(typing);
    ASSERT_TRUE(showsScene(*typing, pet->geometry));

    // Saved again as an editor saves it: the working clip now has the lamp on.
    const std::string working = readBytes(pack() / "working.png");
    writeBytes(pack() / "working.png", readBytes(pack() / "overtime.png"));
    const auto lamp = preview(instant);
    ASSERT_TRUE(lamp);
    EXPECT_NE(lamp->pixels, typing->pixels);
    EXPECT_TRUE(showsScene(*lamp, pet->geometry)) << "redrawn within two seconds";

    writeBytes(pack() / "working.png", "not a picture");
    std::string notice;
    EXPECT_TRUE(waitUntil([&] { return (notice = probe("balloons")).find("办公室") != std::string::npos; }, 5s));
    EXPECT_NE(notice.find("场景“办公室”无法显示：working.png：不是 PNG 图片。暂时显示“农民锄地”，修好后自动换回。"
                          "可在“工作周与更多设置”窗口中查看。"),
              std::string::npos)
        << notice;
    const auto farm = preview(instant, false);
    ASSERT_TRUE(farm);
    EXPECT_TRUE(showsScene(*farm, pet->geometry)) << "the style's scene in its place";
    EXPECT_EQ(readBytes(settings), chosen) << "the choice is kept for the mended pack";
    ASSERT_TRUE(openWorkingWeek(pet->geometry));
    EXPECT_EQ(controlText("week", packList),
              "办公室（作者：brindlework）：有以下问题，未列入菜单 | "
              "  · working.png：不是 PNG 图片");
    pressKeys("Escape");

    writeBytes(pack() / "working.png", working);
    EXPECT_TRUE(showsScene(*typing, pet->geometry)) << "mended, it is back by itself";
}

// Chosen in the file but not in the scenes folder when the program starts: the farm, and a
// notification that says so; the pack copied in under that name shows by itself, and a picture
// saved in that new folder is redrawn as in any other.
TEST_F(SceneDesktop, APackMissingAtTheStartIsToldAndShownOnceItComes) {
    fs::create_directories(folder / "scenes");
    const std::string chosen = stillWeek + "scene=gone\n";
    const std::string instant = wednesday + " 10:00";
    const auto pet = startWithPet(chosen, {"--test-clock", instant});
    ASSERT_TRUE(pet);
    std::string notice;
    EXPECT_TRUE(waitUntil([&] { return (notice = probe("balloons")).find("gone") != std::string::npos; }, 5s));
    EXPECT_NE(notice.find("场景“gone”无法显示：没有这个场景文件夹。暂时显示“农民锄地”"), std::string::npos) << notice;
    const auto farm = preview(instant, false);
    ASSERT_TRUE(farm);
    EXPECT_TRUE(showsScene(*farm, pet->geometry));

    copyPack("gone");
    const auto typing = preview(instant, true, "gone");
    ASSERT_TRUE(typing);
    EXPECT_TRUE(showsScene(*typing, pet->geometry)) << "within two seconds of its coming";
    writeBytes(pack("gone") / "working.png", readBytes(pack("gone") / "overtime.png"));
    const auto lamp = preview(instant, true, "gone");
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(showsScene(*lamp, pet->geometry)) << "a folder that came is followed too";
    EXPECT_EQ(readBytes(settings), chosen);
}

} // namespace
} // namespace e2e
