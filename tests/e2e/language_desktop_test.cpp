// The language chosen from the menu, on the desktop: the menu, an open window, the pet and the
// tray tip follow at once, and the choice is the settings file's "lang" line. The program runs on
// a test clock.
#include "desktop.h"

namespace e2e {
namespace {

const std::string officeWeek = settingsFile("farm") + "workdays=12345\nholidays=cn\n";
const std::string saturday = "2026-12-19 12:00"; // a day off: the figures stand still

class LanguageDesktop : public PetDesktopTest {
protected:
    // The items of the program menu opened on the pet, a line each, a submenu's indented; the
    // menu is closed again.
    std::string menuTexts(const Geometry& pet) {
        if (!openMenu(pet.x + 130, pet.y + 220)) return "the menu did not open";
        std::string texts = probe("menu '" + programPath(Program::wine, settings) + "'");
        std::erase(texts, '\r');
        if (const auto window = windowSized(pet.width, pet.height)) pressKeysIn(window->id, "Escape");
        waitUntil([&] { return !menuAt(pet.x + 130, pet.y + 220); });
        return texts;
    }

    std::string tip() {
        std::string text = probe("tray-tip '" + programPath(Program::wine, settings) + "'");
        std::erase(text, '\r');
        return text;
    }

    // The pet on the screen shows what the preview draws of the settings file as it is now.
    bool petShowsTheFilesLabel(const Geometry& pet, const std::string& name) {
        const auto picture = weekPreview(settings, folder / name, saturday);
        return picture && petShowsLabelOf(*picture, pet);
    }
};

bool has(const std::string& texts, const std::string& line) {
    return ("\n" + texts).find("\n" + line + "\n") != std::string::npos;
}

TEST_F(LanguageDesktop, TheMenusLanguageChangesTheMenuAnOpenWindowThePetAndTheTipAtOnce) {
    const auto pet = startWithPet(officeWeek, {"--test-clock", saturday});
    ASSERT_TRUE(pet);
    ASSERT_TRUE(openWorkingWeek(pet->geometry));
    ASSERT_FALSE(windowsTitled("工作周与更多设置").empty());
    const std::string chinese = menuTexts(pet->geometry);
    for (const char* line : {"隐藏", "工作周与更多设置…", "语言 / Language", "  中文", "  English", "开机启动"})
        EXPECT_TRUE(has(chinese, line)) << line << " in\n" << chinese;

    chooseFromPetMenu(pet->geometry, languageItem, "Right Down");
    ASSERT_TRUE(waitUntil([&] { return readBytes(settings) == officeWeek + "lang=en\n"; })) << readBytes(settings);
    EXPECT_TRUE(waitUntil([] { return !windowsTitled("Working week and more").empty(); }))
        << "the open window's title: " << programWindowsText();
    EXPECT_EQ(controlText("week", wageField), "800.00") << "the wage field keeps what it holds";
    std::string controls;
    for (const auto& [id, control] : formControls("week")) controls += control.text + "\n";
    for (const char* line : {"Workdays", "Save", "Cancel"}) EXPECT_TRUE(has(controls, line)) << line << " in\n" << controls;
    EXPECT_TRUE(petShowsTheFilesLabel(pet->geometry, "english.png")) << "the pet says Day off";
    std::string shown;
    EXPECT_TRUE(waitUntil([&] { return (shown = tip()) == "brindlework\nDay off"; })) << shown;
    const std::string english = menuTexts(pet->geometry);
    for (const char* line : {"Hide", "Working week and more…", "语言 / Language", "  中文", "  English"})
        EXPECT_TRUE(has(english, line)) << line << " in\n" << english;
    EXPECT_FALSE(has(english, "隐藏")) << english;

    chooseFromPetMenu(pet->geometry, languageItem, "Right");
    ASSERT_TRUE(waitUntil([&] { return readBytes(settings) == officeWeek; })) << "Chinese writes no line";
    EXPECT_TRUE(waitUntil([] { return !windowsTitled("工作周与更多设置").empty(); }));
    EXPECT_TRUE(petShowsTheFilesLabel(pet->geometry, "chinese.png")) << "the pet says 今日休息";
    EXPECT_TRUE(waitUntil([&] { return (shown = tip()) == "brindlework\n今日休息"; })) << shown;
}

// A configuration saved without a language speaks Chinese on an English system too.
TEST_F(LanguageDesktop, AConfigurationWithoutTheKeyStaysChineseOnAnEnglishSystem) {
    writeBytes(settings, officeWeek);
    program = startOn(settings, {"--test-exit-after", "60000", "--test-clock", saturday}, inLocale("en_US.UTF-8"));
    const auto pet = waitForPet();
    ASSERT_TRUE(pet);
    EXPECT_TRUE(petShowsTheFilesLabel(pet->geometry, "chinese.png")) << "the pet says 今日休息";
    EXPECT_TRUE(has(menuTexts(pet->geometry), "隐藏"));
    EXPECT_EQ(readBytes(settings), officeWeek);
}

// At first use the window speaks the system's language: on an English system it is English with
// a choice of language, and saving in English writes "lang=en"; 中文 chosen there, or a Chinese
// system, saves what first use always saved.
TEST_F(LanguageDesktop, TheFirstUseWindowSpeaksTheSystemsLanguageAndSavesTheOneItShows) {
    constexpr int hintLine = 20;
    const std::string firstWeek = settingsFile("farm") + "workdays=12345\nholidays=cn\n";
    struct Case {
        const char* what;
        const char* locale;
        const char* hintFirst;  // the hint as the window opens
        const char* chooseKeys; // in the language box, which Shift+Tab reaches from the wage field
        const char* hintSaved;  // the hint when the wage is typed
        std::string saved;
    };
    const Case cases[] = {
        {"an English system", "en_US.UTF-8", "First use: please set your daily pay and working hours", "",
         "First use: please set your daily pay and working hours", firstWeek + "lang=en\n"},
        {"an English system, 中文 chosen", "en_US.UTF-8", "First use: please set your daily pay and working hours",
         "Up", "首次使用，请先设置日薪与上下班时间", firstWeek},
        {"a Chinese system", "zh_CN.UTF-8", "首次使用，请先设置日薪与上下班时间", "", "首次使用，请先设置日薪与上下班时间",
         firstWeek},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder / (std::string(c.locale) + (*c.chooseKeys ? "-chosen" : "") + ".ini");
        program = startOn(file, {"--test-exit-after", "30000"}, inLocale(c.locale));
        const auto window = waitFor(settingsWindow);
        ASSERT_TRUE(window);
        EXPECT_EQ(controlText("settings", hintLine), c.hintFirst);
        giveKeyboardFocus(*window);
        if (*c.chooseKeys) onDisplay(std::string("xdotool key --delay 60 shift+Tab ") + c.chooseKeys + " Tab");
        EXPECT_TRUE(waitUntil([&] { return controlText("settings", hintLine) == c.hintSaved; }))
            << controlText("settings", hintLine);
        onDisplay("xdotool type --delay 40 '800' && xdotool key --delay 60 Tab && xdotool type --delay 40 '09:00' && "
                  "xdotool key Tab && xdotool type --delay 40 '17:00' && xdotool key Return");
        EXPECT_TRUE(waitUntil([&] { return readBytes(file) == c.saved; })) << readBytes(file);
        EXPECT_TRUE(waitForPet());
        program.reset();
        waitUntil([] { return !petWindow() && !settingsWindow(); }, 5s);
    }
}

} // namespace
} // namespace e2e
