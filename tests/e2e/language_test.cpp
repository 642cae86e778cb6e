// The language of the previews and of the modes that are not the user's: "--lang" where it is
// taken, its refusal everywhere else, and the pet's English lines.
#include "harness.h"
#include "image.h"
#include "week_folder.h"

namespace e2e {
namespace {

const std::string officeWeek = "version=1\nwage=350.00\nstart=09:00\nend=18:00\nstyle=farm\npinned=1\nx=100\ny=100\n"
                               "workdays=12345\nholidays=cn\n";

class Language : public WeekFolderTest {
protected:
    // The preview of the planted week at a Beijing time, with `extra` switches; empty when it failed.
    Image preview(const std::string& settings, const std::string& instant, std::vector<std::string> extra = {}) {
        writeBytes(week / "settings.ini", settings);
        const fs::path picture = week.parent_path() / "pet.png";
        fs::remove(picture);
        std::vector<std::string> args = {"--preview", path(picture), "--settings", path(week / "settings.ini"), "--at",
                                         instant};
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(run(args), 0) << instant;
        return readPng(picture).value_or(Image{});
    }
};
BRINDLEWORK_FOR_BOTH_PROGRAMS(Language);

// Rows of the picture that differ between two pictures of one size.
std::vector<int> differingRows(const Image& a, const Image& b) {
    std::vector<int> rows;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.at(x, y) != b.at(x, y)) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

// Each of the pet's lines in English changes the label's rows and nothing of the scene beneath;
// a settings file's "lang=en" draws what "--lang en" draws, and "--lang zh" wins over it.
TEST_P(Language, ThePetsEnglishLinesChangeOnlyTheLabel) {
    struct Case {
        const char* what;
        std::string settings;
        const char* instant;
    };
    const Case cases[] = {
        {"the amount", officeWeek, "2026-10-09 13:30"},
        {"a day off", officeWeek, "2026-10-01 10:00"},
        {"the countdown", officeWeek + "countdown=1\n", "2026-10-09 16:47:12"},
        {"the month's line", officeWeek + "month=1\n", "2026-10-09 13:30"},
        {"payday in days", officeWeek + "payday=15\n", "2026-10-09 13:30"},
        {"payday in one day", officeWeek + "payday=15\n", "2026-10-14 13:30"},
        {"payday today", officeWeek + "payday=15\n", "2026-10-15 13:30"},
        {"every figure masked", officeWeek + "countdown=1\nmonth=1\nmask=1\n", "2026-10-09 13:30"},
    };
    // The label and its lines stand above the scene's top.
    constexpr int sceneTop = 100;
    for (const Case& c : cases) {
        const Image chinese = preview(c.settings, c.instant);
        const Image english = preview(c.settings, c.instant, {"--lang", "en"});
        ASSERT_FALSE(chinese.pixels.empty()) << c.what;
        ASSERT_EQ(english.width, chinese.width) << c.what;
        ASSERT_EQ(english.height, chinese.height) << c.what;
        const std::vector<int> rows = differingRows(chinese, english);
        EXPECT_FALSE(rows.empty()) << c.what << ": the English label looks Chinese";
        if (!rows.empty()) {
            EXPECT_LT(rows.back(), sceneTop) << c.what << ": the scene changed";
        }
        EXPECT_EQ(preview(c.settings + "lang=en\n", c.instant).pixels, english.pixels) << c.what << ", lang=en";
        EXPECT_EQ(preview(c.settings + "lang=en\n", c.instant, {"--lang", "zh"}).pixels, chinese.pixels)
            << c.what << ", --lang zh over lang=en";
    }
}

// Outside the previews, the capture and the checks the language is the user's: "--lang" ends the
// run with 2 before anything is read or written, and so does a language the program does not have.
TEST_P(Language, RefusedWhereTheLanguageIsTheUsersAndForAnUnknownOne) {
    writeBytes(week / "settings.ini", officeWeek);
    writeBytes(week / "notice.txt", "一、元旦：1月1日放假，共1天。\n");
    const fs::path picture = week.parent_path() / "pet.png";
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"the desktop", {"--test-configpath", path(week / "new.ini"), "--lang", "en"}},
        {"the notice import", {"--import-notice", path(week / "notice.txt"), "--settings", path(week / "settings.ini"),
                               "--lang", "en"}},
        {"the export",
         {"--history-csv", path(week / "days.csv"), "--settings", path(week / "settings.ini"), "--from", "2026-10-01",
          "--to", "2026-10-09", "--lang", "en"}},
        {"French in a preview", {"--preview", path(picture), "--lang", "fr"}},
        {"no language in a preview", {"--preview", path(picture), "--lang"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), 2) << c.what;
        EXPECT_EQ(namesIn(week), (std::set<std::string>{"notice.txt", "settings.ini"})) << c.what;
        EXPECT_FALSE(fs::exists(picture)) << c.what;
    }
    EXPECT_EQ(readBytes(week / "settings.ini"), officeWeek);
}

} // namespace
} // namespace e2e
