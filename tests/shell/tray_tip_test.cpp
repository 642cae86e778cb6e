#include "shell/tray_tip.h"

#include <gtest/gtest.h>

namespace {

std::wstring tipOf(const PayShown& shown, const TipLines& lines) {
    return std::wstring(trayTipText(L"brindlework", shown, lines).view());
}

TipLines all(double month, std::optional<int> paydayIn, bool mask = false) {
    TipLines lines;
    lines.month = true;
    lines.monthEarned = month;
    lines.payday = true;
    lines.paydayIn = paydayIn;
    lines.mask = mask;
    return lines;
}

struct TipCase {
    const char* what;
    PayShown shown;
    TipLines lines;
    std::wstring tip;
};

// Each case's tip in `language`.
template <std::size_t count> void expectTips(Language language, const TipCase (&cases)[count]) {
    showLanguage(language);
    for (const TipCase& c : cases) EXPECT_EQ(tipOf(c.shown, c.lines), c.tip) << c.what;
    showLanguage(Language::zh);
}

TEST(TrayTip, TheNameThenWhatThePetShows) {
    const TipCase cases[] = {
        {"the amount alone", {12.5, {}, {}}, {}, L"brindlework\n已赚 12.50 rmb"},
        {"a day off", {}, {}, L"brindlework\n今日休息"},
        {"the countdown to the minute, rounded up",
         {100.0, 3601, {}},
         {},
         L"brindlework\n已赚 100.00 rmb\n距下班 1:01"},
        {"the last second", {100.0, 1, {}}, {}, L"brindlework\n已赚 100.00 rmb\n距下班 0:01"},
        {"overtime in the countdown's place", {5.0, {}, 3725}, {}, L"brindlework\n已赚 5.00 rmb\n加班 1:02"},
        {"every line",
         {100.0, 600, {}},
         all(4152.81, 23),
         L"brindlework\n已赚 100.00 rmb\n距下班 0:10\n本月已赚 4152.81 rmb\n距发薪 23 天"},
        {"payday itself, masked money",
         {100.0, {}, {}},
         all(4152.81, 0, true),
         L"brindlework\n已赚 **** rmb\n本月已赚 **** rmb\n今天发薪"},
        {"a day off masked", {}, all(1, 3, true), L"brindlework\n今日休息\n本月已赚 **** rmb\n距发薪 3 天"},
        {"one day to payday", {}, all(1, 1), L"brindlework\n今日休息\n本月已赚 1.00 rmb\n距发薪 1 天"},
    };
    expectTips(Language::zh, cases);
}

// The tip in English: the same lines, each in its English words.
TEST(TrayTip, InEnglish) {
    const TipCase cases[] = {
        {"every line",
         {100.0, 600, {}},
         all(4152.81, 23),
         L"brindlework\nEarned 100.00 rmb\nOff in 0:10\nThis month 4152.81 rmb\nPayday in 23 days"},
        {"a day off, one day to payday", {}, all(1, 1), L"brindlework\nDay off\nThis month 1.00 rmb\nPayday in 1 day"},
        {"overtime, masked, payday itself",
         {5.0, {}, 3725},
         all(4152.81, 0, true),
         L"brindlework\nEarned **** rmb\nOvertime 1:02\nThis month **** rmb\nPayday today"},
    };
    expectTips(Language::en, cases);
}

// An amount too long for the tip leaves it and every line after it out; what is left fits.
TEST(TrayTip, NeverPassesItsLength) {
    const std::wstring tip = tipOf({1e300, {}, {}}, all(1, 3));
    EXPECT_EQ(tip, L"brindlework");
    const std::wstring month = tipOf({1.0, {}, {}}, all(1e100, 3));
    EXPECT_EQ(month, L"brindlework\n已赚 1.00 rmb") << "the month's line would pass the length";
    for (const double amount : {1e80, 1e90, 1e100, 1e110}) {
        EXPECT_LE(tipOf({amount, 60, {}}, all(amount, 1)).size(), trayTipLength) << amount;
    }
    EXPECT_EQ(trayTipName(L"brindlework\n已赚 1.00 rmb"), L"brindlework");
    EXPECT_EQ(trayTipName(L"brindlework"), L"brindlework");
}

} // namespace
