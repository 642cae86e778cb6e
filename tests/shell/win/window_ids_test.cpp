// Every control of a window and every item of the program menu numbered once: of two equal ids,
// GetDlgItem finds one control for both and the menu runs one command for both.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <vector>

#include "shell/win/history_window.h"
#include "shell/win/notice_import_window.h"
#include "shell/win/program_menu.h"
#include "shell/win/settings_window.h"
#include "shell/win/working_week_window.h"

namespace {

// Each id given more than once, with how often.
std::map<int, int> repeated(const std::vector<int>& ids) {
    std::map<int, int> counts;
    for (const int id : ids) ++counts[id];
    std::erase_if(counts, [](const auto& count) { return count.second == 1; });
    return counts;
}

TEST(WindowIds, EveryControlOfAWindowHasAnIdOfItsOwn) {
    const std::pair<const char*, std::span<const ControlLayout>> windows[] = {
        {"settings", settingsControls()},
        {"working week", workingWeekControls()},
        {"notice import", noticeImportControls()},
        {"history", historyControls()},
    };
    for (const auto& [window, controls] : windows) {
        std::vector<int> ids;
        for (const ControlLayout& control : controls) ids.push_back(control.id);
        EXPECT_EQ(repeated(ids), (std::map<int, int>{})) << window;
    }
}

// The commands of the menu's items and of its submenus' items.
void collectCommands(HMENU menu, std::vector<int>& ids) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
        ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item));
        if (item.hSubMenu) {
            collectCommands(item.hSubMenu, ids);
        } else if (!(item.fType & MFT_SEPARATOR)) {
            ids.push_back(static_cast<int>(item.wID));
        }
    }
}

TEST(WindowIds, EveryItemOfTheMenuHasACommandOfItsOwn) {
    const UniqueMenu menu = buildProgramMenu();
    ASSERT_TRUE(menu);
    std::vector<int> ids;
    collectCommands(menu.get(), ids);
    EXPECT_GT(ids.size(), 20u);
    EXPECT_EQ(repeated(ids), (std::map<int, int>{}));
}

} // namespace
