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
    EXPECT_EQ(controlText("week", 40), "800.00") << "the wage field keeps what it holds";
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

} // namespace
} // namespace e2e
