// The program menu's scenes, read from the desktop program itself under Wine: after 农民锄地 and
// 池塘钓鱼, each pack that passes by its name in the folders' order, the one shown marked, then
// 打开场景文件夹; a pack that fails is left out, and a chosen pack that fails leaves its style's
// scene marked. Built in English, every item is the English text of its key.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "base/unicode_text.h"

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

// The texts of the menu's items and of its submenus' items.
void collectTexts(HMENU menu, std::vector<std::wstring>& texts) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[128] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        if (text[0]) texts.emplace_back(text);
        if (const HMENU submenu = GetSubMenu(menu, i)) collectTexts(submenu, texts);
    }
}

// Whether `text` is `pattern` with each "{}" filled.
bool fills(const std::wstring& text, std::wstring_view pattern) {
    std::wstring expression;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, 2) == L"{}") {
            expression += L".+";
            ++i;
        } else {
            if (std::wstring_view(L"\\^$.|?*+()[]{}").find(pattern[i]) != std::wstring_view::npos) expression += L'\\';
            expression += pattern[i];
        }
    }
    return std::regex_match(text, std::wregex(expression));
}

bool hasHan(std::wstring_view text) {
    return std::ranges::any_of(text, [](wchar_t c) { return c >= 0x3000 && c <= 0x9FFF; });
}

class ProgramMenuInEnglish : public testing::Test {
protected:
    void SetUp() override {
        shell.current = Settings{};
        showLanguage(Language::en);
    }
    void TearDown() override {
        showLanguage(Language::zh);
        shell.current.reset();
    }
};

// The system lays the menu out; what the program gives it is the words, each in English but for
// the languages' own names.
TEST_F(ProgramMenuInEnglish, EveryItemIsTheEnglishTextOfItsKey) {
    const UniqueMenu menu = buildProgramMenu();
    std::vector<std::wstring> texts;
    collectTexts(menu.get(), texts);
    EXPECT_GT(texts.size(), 20u);
    for (const std::wstring& text : texts) {
        bool english = fills(text, shownText(TextKey::menuPercent, Language::en)) ||
            fills(text, shownText(TextKey::menuExit, Language::en));
        bool sameInBoth = false;
        for (std::size_t key = 0; key < static_cast<std::size_t>(TextKey::count); ++key) {
            const std::wstring_view en = shownText(static_cast<TextKey>(key), Language::en);
            english = english || en == text;
            sameInBoth = sameInBoth || (en == text && shownText(static_cast<TextKey>(key), Language::zh) == text);
        }
        EXPECT_TRUE(english) << utf8OfWide(text) << " is no English text of the table";
        EXPECT_TRUE(!hasHan(text) || sameInBoth) << utf8OfWide(text) << " is Chinese in the English menu";
    }
}

} // namespace
