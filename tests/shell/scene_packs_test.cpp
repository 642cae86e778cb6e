// The scenes folder as the program follows it: the packs in the order of their folders' names, a
// pack read again only when its folder changed, the chosen pack's frames kept and no other's,
// what the pet shows when the chosen pack passes or fails, the one notification of a refusal, and
// the pet page's list.
#include "shell/scene_packs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "embedded_files.h"
#include "scratch_folder.h"

// Stands outside the unnamed namespace so that the linker can match it with its definition;
// declared inside, it would name another function, local to this test.
std::span<const EmbeddedFile> tinyPack();

namespace {

namespace fs = std::filesystem;

// gtest makes a new object for each test, so each starts with a scratch folder of its own and an
// empty `packs`. Within a test `packs` carries over from one refresh to the next, so the order of
// the calls matters.
class ScenePacksFolder : public testing::Test {
protected:
    void SetUp() override { fs::create_directory(scenes); }

    // Replaces a file already there. Binary mode keeps line ends and picture bytes as given, and
    // the temporary stream closes at the end of the statement, before a refresh can read the file.
    static void write(const fs::path& path, std::string_view bytes) {
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // The tests' own pack in the folder `name`, with `ini` for its scene.ini when given.
    void putPack(const std::string& name, std::string_view ini = {}) const {
        const fs::path folder = scenes / fs::u8path(name);
        // A folder already there is no error, so a test can call putPack again to put back a file
        // it spoiled.
        fs::create_directory(folder);
        for (const EmbeddedFile& file : tinyPack()) write(folder / file.name, file.bytes);
        // Written after the pack's own files, to replace their scene.ini. An empty `ini` counts as
        // none given, so an empty scene.ini cannot be made this way.
        if (!ini.empty()) write(folder / "scene.ini", ini);
    }

    bool refresh(std::string_view chosen) { return refreshScenePacks(packs, scenes.wstring(), chosen); }

    std::vector<std::string> folders() const {
        std::vector<std::string> names;
        for (const PackFolder& pack : packs.packs) names.push_back(pack.folder);
        return names;
    }

    // The reference points into `packs`, which a refresh may change, so the tests look a pack up
    // again after each refresh.
    const PackFolder& pack(std::string_view folder) const {
        for (const PackFolder& pack : packs.packs)
            if (pack.folder == folder) return pack;
        throw std::invalid_argument("no such pack");
    }

    static bool keepsPixels(const PackFolder& pack) {
        return std::ranges::any_of(pack.art().sheets, [](const ArtSheet& s) { return !s.pixels.empty(); });
    }

    ScratchFolder scratch;
    // Must stay below `scratch`: members are initialised in the order of their declaration, and
    // this one reads scratch.folder.
    fs::path scenes = scratch.folder / "scenes";
    ScenePacks packs;
};

Settings farmWith(std::string scene) {
    Settings settings;
    settings.scene = std::move(scene);
    return settings;
}

TEST_F(ScenePacksFolder, EveryFolderIsAPackInTheOrderOfTheirNamesWithOnlyTheChosenOnesFrames) {
    putPack("b-office");
    // Put after b-office though its name sorts first, so the order expected below cannot come from
    // the order of creation.
    putPack("A-farm");
    putPack("c-broken", "working=gone.png 1 100\n");
    fs::create_directory(scenes / "d-empty");
    write(scenes / "a-file.txt", "not a pack");
    EXPECT_TRUE(refresh("b-office"));
    EXPECT_EQ(folders(), (std::vector<std::string>{"A-farm", "b-office", "c-broken", "d-empty"}));
    EXPECT_TRUE(pack("A-farm").passes());
    EXPECT_FALSE(keepsPixels(pack("A-farm"))) << "a pack not chosen is only checked";
    EXPECT_TRUE(keepsPixels(pack("b-office")));
    EXPECT_FALSE(pack("c-broken").passes());
    EXPECT_EQ(pack("d-empty").shownName(), "d-empty") << "a folder without scene.ini goes by its name";
    EXPECT_EQ(pack("A-farm").shownName(), "测试方块");
}

TEST_F(ScenePacksFolder, APackIsReadAgainOnlyWhenItsFolderChanged) {
    putPack("office");
    putPack("farm");
    ASSERT_TRUE(refresh("office"));
    // The buffer's address stands for the decoding: if the next refresh decoded the sheet into a
    // new buffer, the comparison below would show it.
    const std::uint32_t* frames = pack("office").art().sheets[0].pixels.data();
    EXPECT_FALSE(refresh("office")) << "nothing changed, nothing read";
    EXPECT_EQ(pack("office").art().sheets[0].pixels.data(), frames) << "the decoded frames are kept";

    write(scenes / "office" / "scene.ini", "name=改过的\nworking=working.png 2 200\n");
    EXPECT_TRUE(refresh("office"));
    EXPECT_EQ(pack("office").shownName(), "改过的");
    EXPECT_TRUE(keepsPixels(pack("office")));

    // The 16 pixels gave 2 frames of 8 before; cut in 3 they leave 1 over, so a pack that passed
    // now fails and must also drop the frames it had.
    write(scenes / "office" / "scene.ini", "working=working.png 3 200\n");
    EXPECT_TRUE(refresh("office"));
    EXPECT_FALSE(pack("office").passes()) << "16 pixels do not make 3 frames";
    EXPECT_FALSE(keepsPixels(pack("office"))) << "no frames are kept of a pack that fails";

    // The chosen pack is untouched here: a folder that goes counts as a change even when its pack
    // was not chosen.
    fs::remove_all(scenes / "farm");
    EXPECT_TRUE(refresh("office"));
    EXPECT_EQ(folders(), std::vector<std::string>{"office"});
    fs::remove_all(scenes);
    EXPECT_TRUE(refresh("office"));
    EXPECT_TRUE(packs.packs.empty()) << "no scenes folder, no packs";
}

TEST_F(ScenePacksFolder, ChoosingAnotherPackLetsTheFirstOnesFramesGo) {
    putPack("one");
    putPack("two");
    refresh("one");
    // No file changed since the refresh before, so the new choice alone makes this true. The
    // frames of "two" were not kept then and have to be read now.
    EXPECT_TRUE(refresh("two"));
    EXPECT_FALSE(keepsPixels(pack("one")));
    EXPECT_TRUE(keepsPixels(pack("two")));
    EXPECT_TRUE(refresh(""));
    EXPECT_FALSE(keepsPixels(pack("two"))) << "a built-in scene keeps no pack's frames";
}

TEST_F(ScenePacksFolder, ThePetShowsTheChosenPackWhileItPassesElseItsStylesScene) {
    putPack("office");
    putPack("broken", "working=gone.png 1 100\n");
    Settings fishing = farmWith("office");
    fishing.style = "fishing";
    refresh("office");
    // The scene stays the style's even while a pack shows; the pack's art comes beside it, as a
    // pointer into `packs`.
    EXPECT_EQ(petSceneOf(fishing, packs), (PetScene{Scene::fishing, &pack("office").art()}));
    // `packs` still keeps the office's frames from the refresh above, yet the settings decide:
    // with no pack chosen there is no art.
    EXPECT_EQ(petSceneOf(farmWith(""), packs), PetScene{Scene::farm});
    refresh("broken");
    EXPECT_EQ(petSceneOf(farmWith("broken"), packs), PetScene{Scene::farm});
    EXPECT_EQ(petSceneOf(farmWith("gone"), packs), PetScene{Scene::farm});
}

TEST_F(ScenePacksFolder, ARefusalIsToldOnceEachTimeTheChosenPackFails) {
    putPack("office");
    const Settings chosen = farmWith("office");
    refresh("office");
    EXPECT_EQ(refusalToTell(packs, chosen), std::nullopt) << "the pack shows";

    write(scenes / "office" / "working.png", "not a picture");
    refresh("office");
    // Asking also marks the refusal as told, so the same call just below gives nothing. Only the
    // picture is spoiled, so scene.ini still gives the pack's name.
    EXPECT_EQ(refusalToTell(packs, chosen),
              L"场景“测试方块”无法显示：working.png：不是 PNG 图片。暂时显示“农民锄地”，修好后自动换回。"
              L"可在“工作周与更多设置”窗口中查看。");
    EXPECT_EQ(refusalToTell(packs, chosen), std::nullopt) << "told once";
    refresh("office");
    EXPECT_EQ(refusalToTell(packs, chosen), std::nullopt) << "still broken: told once";

    putPack("office");
    refresh("office");
    EXPECT_EQ(refusalToTell(packs, chosen), std::nullopt) << "mended";
    fs::remove_all(scenes / "office");
    refresh("office");
    Settings fishing = chosen;
    fishing.style = "fishing";
    // With the folder gone there is no scene.ini to take a name from, so the folder's name is
    // told, and the scene shown meanwhile follows the style. It is told at all because the pack
    // passed in between.
    EXPECT_EQ(refusalToTell(packs, fishing),
              L"场景“office”无法显示：没有这个场景文件夹。暂时显示“池塘钓鱼”，修好后自动换回。"
              L"可在“工作周与更多设置”窗口中查看。")
        << "broken again, told again";
    EXPECT_EQ(refusalToTell(packs, farmWith("")), std::nullopt) << "a built-in scene chosen";
}

TEST_F(ScenePacksFolder, ThePetPageListsEveryPackWithItsAuthorAndProblems) {
    EXPECT_EQ(packListText(packs), L"scenes 文件夹里还没有场景包：把场景包的文件夹放进去，即可在菜单中选用。");
    putPack("a");
    putPack("b", "name=坏的\ncolour=red\nworking=working.png 2 200\n");
    fs::create_directory(scenes / "c");
    refresh("");
    // Lines are parted by \r\n with none after the last, and a pack that gives no author has no
    // brackets after its name.
    EXPECT_EQ(packListText(packs),
              L"测试方块（作者：brindlework）：可在菜单中选用\r\n"
              L"坏的：有以下问题，未列入菜单\r\n"
              L"  · scene.ini 第 2 行：不认识这个键（colour）\r\n"
              L"c：有以下问题，未列入菜单\r\n"
              L"  · scene.ini：没有这个文件（每个场景都需要 scene.ini）");
}

} // namespace
