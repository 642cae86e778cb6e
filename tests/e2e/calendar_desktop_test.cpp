// China's calendar on the desktop as its user keeps it right: the notice pasted into "导入放假通知"
// from the working-week window, read back before it is kept and saved into calendar.txt, and the
// day files changed by hand while the pet runs, picked up without a restart.
#include "desktop.h"

namespace e2e {
namespace {

constexpr int importButton = 72;
constexpr int calendarFileNote = 73;
constexpr int pasteBox = 81;
constexpr int yearField = 83;
constexpr int readBackBox = 86;
constexpr int importErrorLine = 87;
constexpr int saveButton = 1;

// Monday to Friday with the calendar, every day's shift ended at one past midnight: a working day
// shows its whole pay, 175 yuan, a day off the rest label.
const std::string officeWeek =
    settingsFile("farm", 100, 100, "175.00", "00:00", "00:01") + "workdays=12345\nholidays=cn\n";

// The notice of 2028 as a page copies from a browser: title, number, greeting, items, signature.
const std::string notice2028 =
    "国务院办公厅关于2028年部分节假日安排的通知\n"
    "国办发明电〔2027〕9号\n"
    "各省、自治区、直辖市人民政府，国务院各部委、各直属机构：\n"
    "\u3000\u3000一、元旦：1月1日（周六）至3日（周一）放假，共3天。2027年12月26日（周日）上班。\n"
    "\u3000\u3000二、春节：1月25日（周二）放假，共1天。1月29日（周六）上班。\n"
    "\u3000\u3000三、清明节：4月4日（周二）放假，共1天。\n"
    "\u3000\u3000四、劳动节：5月1日（周一）放假，共1天。\n"
    "\u3000\u3000五、端午节：5月28日（周日）放假，共1天。\n"
    "\u3000\u3000六、中秋节、国庆节：10月1日（周日）至3日（周二）放假，共3天。\n"
    "国务院办公厅\n2027年11月1日\n";

const std::string section2028 = "# 2028 国办发明电〔2027〕9号\n"
                                "2027-12-26 work # 元旦\n"
                                "2028-01-01 rest # 元旦\n2028-01-02 rest # 元旦\n2028-01-03 rest # 元旦\n"
                                "2028-01-25 rest # 春节\n2028-01-29 work # 春节\n"
                                "2028-04-04 rest # 清明节\n2028-05-01 rest # 劳动节\n2028-05-28 rest # 端午节\n"
                                "2028-10-01 rest # 中秋节、国庆节\n2028-10-02 rest # 中秋节、国庆节\n"
                                "2028-10-03 rest # 中秋节、国庆节\n";

const std::string readBack2028 = "2028 年（国办发明电〔2027〕9号） | "
                                 "元旦：放假 1月1日（周六）至1月3日（周一），共 3 天；上班 2027年12月26日（周日） | "
                                 "春节：放假 1月25日（周二），共 1 天；上班 1月29日（周六） | "
                                 "清明节：放假 4月4日（周二），共 1 天 | 劳动节：放假 5月1日（周一），共 1 天 | "
                                 "端午节：放假 5月28日（周日），共 1 天 | "
                                 "中秋节、国庆节：放假 10月1日（周日）至10月3日（周二），共 3 天";

std::optional<ScreenWindow> importWindow() {
    const auto windows = windowsTitled("导入放假通知");
    if (windows.empty()) return std::nullopt;
    return windows.front();
}

class CalendarDesktop : public PetDesktopTest {
protected:
    // The working week's page, and from its first field back round past the buttons to its import
    // button, which is pressed.
    std::optional<ScreenWindow> openImport(const ScreenWindow& week) {
        pressKeysIn(week.id, "ctrl+Tab shift+Tab shift+Tab shift+Tab");
        EXPECT_EQ(probe("focus week"), std::to_string(importButton));
        pressKeys("space");
        return waitFor(importWindow);
    }

    // The text on the clipboard, as a user's copy puts it there, pasted into the import's box.
    void paste(const ScreenWindow& window, const std::string& text) {
        writeBytes(folder / "clipboard.txt", text);
        ASSERT_EQ(probe("clipboard '" + programPath(Program::wine, folder / "clipboard.txt") + "'"), "");
        pressKeysIn(window.id, "ctrl+v");
    }
};

// On a Monday of 2028, which nothing knows yet, the pet goes by the weekdays; the notice imported,
// the day is New Year's Day off, as the preview of the same files draws it.
TEST_F(CalendarDesktop, ANoticePastedIsReadBackThenSavedIntoCalendarTxt) {
    const std::string instant = "2028-01-03 10:00";
    const auto pet = startWithPet(officeWeek, {"--test-clock", instant});
    ASSERT_TRUE(pet);
    const auto amount = weekPreview(settings, folder / "amount.png", instant);
    ASSERT_TRUE(amount);
    EXPECT_TRUE(petShowsLabelOf(*amount, pet->geometry)) << "a working Monday";
    const auto week = openWorkingWeek(pet->geometry);
    ASSERT_TRUE(week);
    EXPECT_EQ(controlText("week", calendarYearsNote),
              "内置法定节假日：2020–2027 年；其他年份只按所选工作日 | 今年（2028 年）的放假安排尚未内置或导入");
    EXPECT_EQ(controlText("week", calendarFileNote), "");
    const auto window = openImport(*week);
    ASSERT_TRUE(window);
    EXPECT_EQ(probe("focus import"), std::to_string(pasteBox));
    EXPECT_EQ(formControls("import")[saveButton].check, "-");

    paste(*window, notice2028);
    EXPECT_TRUE(waitUntil([] { return controlText("import", readBackBox) == readBack2028; }))
        << controlText("import", readBackBox);
    EXPECT_EQ(controlText("import", importErrorLine), "");
    EXPECT_FALSE(fs::exists(folder / "calendar.txt")) << "nothing is kept before Save";

    // Shift+Tab from the first field reaches Save, which Enter presses.
    pressKeys("shift+Tab");
    EXPECT_EQ(probe("focus import"), std::to_string(saveButton));
    pressKeys("Return");
    EXPECT_TRUE(waitUntil([&] { return readBytes(folder / "calendar.txt") == section2028; }))
        << readBytes(folder / "calendar.txt");
    EXPECT_TRUE(waitUntil([] { return !importWindow(); }));
    const auto rest = weekPreview(settings, folder / "rest.png", instant);
    ASSERT_TRUE(rest);
    EXPECT_TRUE(petShowsLabelOf(*rest, pet->geometry)) << "New Year's Day off, from the imported notice";
    EXPECT_TRUE(waitUntil([] {
        return controlText("week", calendarYearsNote) ==
            "内置法定节假日：2020–2027 年；已导入：2028 年；其他年份只按所选工作日";
    })) << controlText("week", calendarYearsNote);
    EXPECT_EQ(controlText("week", calendarFileNote), "导入的放假安排保存在 calendar.txt（与设置文件在同一文件夹）。");
    EXPECT_EQ(readBytes(settings), officeWeek) << "the settings file is not touched";
}

// The numbered lines alone do not tell their year: the window asks for it. A notice in part, or a
// line that fails a check, is named in red and nothing can be saved; Escape keeps nothing.
TEST_F(CalendarDesktop, ItAsksForTheYearAndNamesALineThatFailsACheck) {
    const auto pet = startWithPet(officeWeek);
    ASSERT_TRUE(pet);
    const auto week = openWorkingWeek(pet->geometry);
    ASSERT_TRUE(week);
    const auto window = openImport(*week);
    ASSERT_TRUE(window);

    paste(*window,
          "一、元旦：1月1日（周六）至3日（周一）放假，共3天。\n二、春节：1月25日（周二）放假，共1天。1月29日（周六）上"
          "班。");
    EXPECT_TRUE(waitUntil([] {
        return controlText("import", importErrorLine) == "看不出是哪一年的安排：请在“年份”中填写。";
    })) << controlText("import", importErrorLine);
    EXPECT_EQ(controlText("import", readBackBox), "");
    pressKeys("Tab");
    EXPECT_EQ(probe("focus import"), std::to_string(yearField)) << "the year field is open now";
    typeText("2028");
    EXPECT_TRUE(waitUntil([] {
        return controlText("import", importErrorLine) == "通知缺少节日：清明节、劳动节、端午节、中秋节、国庆节。";
    })) << controlText("import", importErrorLine);
    EXPECT_EQ(controlText("import", readBackBox), "");
    pressKeys("Return");
    EXPECT_FALSE(waitUntil([&] { return fs::exists(folder / "calendar.txt") || !importWindow(); }, 2s))
        << "Enter keeps nothing of a notice in part";

    pressKeys("shift+Tab ctrl+End");
    paste(*window,
          "\n三、清明节：4月4日（周二）放假，共1天。\n四、劳动节：5月1日（周一）放假，共1天。\n五、端午节：5月28日（周日）"
          "放假，共1天。\n六、中秋节、国庆节：10月1日（周日）至3日（周二）放假，共3天。");
    EXPECT_TRUE(waitUntil([] { return controlText("import", readBackBox).starts_with("2028 年 | 元旦："); }))
        << controlText("import", readBackBox);
    EXPECT_EQ(controlText("import", importErrorLine), "");

    paste(*window, "\n三、清明节：4月3日（周日）放假。");
    EXPECT_TRUE(waitUntil([] {
        return controlText("import", importErrorLine) == "第 7 行：2028年4月3日是周一，括号中写的是周日。";
    })) << controlText("import", importErrorLine);
    EXPECT_EQ(controlText("import", readBackBox), "");
    pressKeys("Escape");
    EXPECT_TRUE(waitUntil([] { return !importWindow(); }));
    EXPECT_TRUE(workingWeekWindow()) << "the working-week window stays";
    EXPECT_FALSE(fs::exists(folder / "calendar.txt"));
}

// Edited by hand while the pet runs: the pet shows the change within two seconds; lines that
// cannot be read are told once, in a notice, and listed in the working-week window.
TEST_F(CalendarDesktop, AHandEditIsPickedUpWithoutARestart) {
    const std::string today = "2026-06-10";
    const std::string instant = today + " 12:00";
    const auto pet =
        startWithPet(settingsFile("farm", 100, 100, "175.00", "00:00", "00:01"), {"--test-clock", instant});
    ASSERT_TRUE(pet);
    const auto drawn = [&](const std::string& name) { return weekPreview(settings, folder / name, instant); };
    const auto showsLabelOf = [&](const Image& picture) { return petShowsLabelOf(picture, pet->geometry, 2500ms); };
    const auto amount = drawn("amount.png");
    ASSERT_TRUE(amount);
    ASSERT_TRUE(showsLabelOf(*amount));

    // Replaced as an editor saving atomically replaces it, then written over in place.
    writeBytes(folder / "holidays.tmp", today + " Rest # 请假\n");
    fs::rename(folder / "holidays.tmp", folder / "holidays.txt");
    const auto rest = drawn("rest.png");
    ASSERT_TRUE(rest);
    EXPECT_TRUE(showsLabelOf(*rest)) << "the day taken off, in any letter case";

    writeBytes(folder / "holidays.txt", today + " Rest # 请假\n2026-13-01 rest\n");
    std::string notice;
    EXPECT_TRUE(waitUntil([&] { return (notice = probe("balloons")).find("holidays.txt") != std::string::npos; }, 5s));
    EXPECT_NE(notice.find("holidays.txt 中有 1 行无法识别，已跳过。可在“工作周与更多设置”窗口中查看。"),
              std::string::npos)
        << notice;
    EXPECT_TRUE(showsLabelOf(*rest)) << "the readable line still counts";

    fs::remove(folder / "holidays.txt");
    EXPECT_TRUE(showsLabelOf(*amount)) << "a removed file counts no more";
}

} // namespace
} // namespace e2e
