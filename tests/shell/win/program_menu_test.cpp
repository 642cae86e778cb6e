// The program menu's scenes, read from the desktop program itself under Wine: after 农民锄地 and
// 池塘钓鱼, each pack that passes by its name in the folders' order, the one shown marked, then
// 打开场景文件夹; a pack that fails is left out, and a chosen pack that fails leaves its style's
// scene marked.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/win/program_menu.h"
#include "shell/win/shell_state.h"

namespace {

PackFolder packOf(std::string folder, std::string name, bool passes) {
    PackFolder pack{std::move(folder), 0, std::make_unique<SceneLoading>(), passes};
    pack.loading->art.pack.name = std::move(name);
    if (!passes) pack.loading->problems.push_back({"scene.ini", 0, TextKey::noWorkingClip});
    return pack;
}

// The items from 农民锄地 to 打开场景文件夹, each as its text with "*" after it when it is marked.
std::vector<std::wstring> sceneItems() {
    const UniqueMenu menu = buildProgramMenu();
    std::vector<std::wstring> items;
    bool inScenes = false;
    for (int i = 0; i < GetMenuItemCount(menu.get()); ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(menu.get(), static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        const UINT id = GetMenuItemID(menu.get(), i);
        inScenes = inScenes || id == farmScene;
        if (!inScenes) continue;
        const bool marked = GetMenuState(menu.get(), static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED;
        items.push_back(std::wstring(text) + (marked ? L"*" : L""));
        if (id == openScenesFolder) break;
    }
    return items;
}

class ProgramMenuScenes : public testing::Test {
protected:
    void SetUp() override {
        shell.current = Settings{};
        shell.packs.packs.clear();
        shell.packs.packs.push_back(packOf("a-office", "办公室", true));
        shell.packs.packs.push_back(packOf("b-broken", "坏的", false));
        shell.packs.packs.push_back(packOf("C-cats", "Tom & Jerry", true));
    }
    void TearDown() override {
        shell.current.reset();
        shell.packs = {};
    }
};

TEST_F(ProgramMenuScenes, EachPackThatPassesFollowsTheBuiltInScenesByNameThenTheFolder) {
    EXPECT_EQ(sceneItems(),
              (std::vector<std::wstring>{L"农民锄地*", L"池塘钓鱼", L"办公室", L"Tom && Jerry", L"打开场景文件夹"}));
}

TEST_F(ProgramMenuScenes, ThePackShownIsMarkedElseTheStylesScene) {
    shell.current->scene = "C-cats";
    EXPECT_EQ(sceneItems(),
              (std::vector<std::wstring>{L"农民锄地", L"池塘钓鱼", L"办公室", L"Tom && Jerry*", L"打开场景文件夹"}));
    shell.current->scene = "b-broken";
    shell.current->style = "fishing";
    EXPECT_EQ(sceneItems(),
              (std::vector<std::wstring>{L"农民锄地", L"池塘钓鱼*", L"办公室", L"Tom && Jerry", L"打开场景文件夹"}))
        << "a chosen pack that fails is not shown";
}

} // namespace
