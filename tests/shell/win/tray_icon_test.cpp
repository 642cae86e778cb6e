// The notification-area icon's figure through the program's own code under Wine, with a window of
// the test's own as its host: however often the figure changes, the icons the program drew and
// destroyed stay equal but the one the system shows, also when the system refuses one.
#include <windows.h>

#include <gtest/gtest.h>

#include "model/calendar.h"
#include "shell/win/check_state.h"
#include "shell/win/notify_icon.h"
#include "shell/win/shell_state.h"
#include "shell/win/wall_clock.h"

namespace {

// 09:00 to 18:00, the amount in the icon.
Settings inTheIcon(double wage) {
    Settings settings;
    settings.wage = wage;
    settings.start = 9 * 60;
    settings.end = 18 * 60;
    settings.trayAmount = true;
    return settings;
}

// The icon has not been destroyed.
bool stillThere(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return false;
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return true;
}

class TrayIcon : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // After the shift of Monday 2026-10-12: the day's amount is the wage.
        startWallClockAt(beijingFileTime(dayNumber({2026, 10, 12}), 20 * 3600));
    }
    void SetUp() override {
        shell.host = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(shell.host);
        shell.iconSmall.reset(CopyIcon(LoadIconW(nullptr, IDI_APPLICATION)));
        shell.current = inTheIcon(0);
        addTrayIcon();
        readTaskbarLook(true);
    }
    void TearDown() override {
        shell.current.reset();
        refreshTrayIcon();
        removeTrayIcon();
        DestroyWindow(shell.host);
        shell.host = nullptr;
    }
    // The amount of this moment is `amount`.
    static void earn(int amount) {
        shell.current->wage = amount;
        refreshTrayIcon();
    }
};

TEST_F(TrayIcon, TheIconsMadeAndDestroyedStayEqualButOneOverTenThousandChanges) {
    const std::uint64_t made = checks.iconsMade;
    for (int amount = 1; amount <= 10000; ++amount) {
        earn(amount);
        ASSERT_EQ(checks.iconsMade, checks.iconsDestroyed + 1) << amount;
    }
    EXPECT_EQ(checks.iconsMade - made, 10000u) << "one icon for each figure";
    earn(10500); // "10k" still
    EXPECT_EQ(checks.iconsMade - made, 10000u) << "none for a figure that did not change";
    shell.current->trayAmount = false;
    refreshTrayIcon();
    EXPECT_EQ(checks.iconsMade, checks.iconsDestroyed) << "switched off: the program's own icon again";
    EXPECT_EQ(shell.tray.hIcon, shell.iconSmall.get());
}

// Without its icon in the notification area, the system refuses the change: the icon it had stays
// with the program, and the one drawn for the change is destroyed.
TEST_F(TrayIcon, AnIconTheSystemRefusesIsDestroyedAndTheOldOneKept) {
    earn(12);
    const HICON shown = shell.tray.hIcon;
    ASSERT_NE(shown, shell.iconSmall.get());
    removeTrayIcon();
    const std::uint64_t made = checks.iconsMade;
    earn(13);
    EXPECT_EQ(checks.iconsMade, made + 1) << "drawn for the change";
    EXPECT_EQ(checks.iconsMade, checks.iconsDestroyed + 1);
    EXPECT_EQ(shell.tray.hIcon, shown);
    EXPECT_TRUE(stillThere(shown));
    addTrayIcon();
    earn(14);
    EXPECT_EQ(checks.iconsMade, checks.iconsDestroyed + 1);
    EXPECT_NE(shell.tray.hIcon, shown);
}

} // namespace
