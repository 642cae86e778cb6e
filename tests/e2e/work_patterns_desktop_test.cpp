// Work patterns on the desktop as their user meets them: the window's pages driven by the
// keyboard into the settings file's altweeks and hours lines, and overtime started and ended from
// the menu, written to overtime.txt and shown by the pet as the preview of the same files draws
// it; a program started while an overtime of today runs shows it running, and ending one leaves
// no copied line of its day running. The program runs on a test clock, so that no day ends under
// a test.
#include <cstdio>
#include <regex>

#include "desktop.h"

namespace e2e {
namespace {


// 800 yuan for 09:00-17:00, Monday to Friday: 100 yuan an hour; 200 on a rest day's overtime.
const std::string officeWeek = settingsFile("farm") + "workdays=12345\n";

// "2026-12-19 10:00:07" for seven seconds after 10:00 that day.
std::string instantAfter(const std::string& day, int hour, int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%s %02d:%02d:%02d", day.c_str(), hour + seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

class WorkPatternsDesktop : public PetDesktopTest {
protected:
    bool petShows(const std::string& instant, const std::string& name, const ScreenWindow& pet) {
        const auto picture = weekPreview(settings, folder / name, instant);
        return picture && petShowsLabelOf(*picture, pet.geometry);
    }
};

// A Friday of its own on the first page, and a big week (Monday to Saturday, this week) on the
// second: one Save writes both lines after the working weekdays.
TEST_F(WorkPatternsDesktop, TheWindowsPagesSetAFridayOfItsOwnAndBigWeeks) {
    const auto pet = startWithPet(officeWeek, {"--test-clock", "2026-12-16 12:00"});
    ASSERT_TRUE(pet);
    ASSERT_TRUE(openWorkingWeek(pet->geometry));
    ASSERT_EQ(probe("focus week"), std::to_string(wageField));
    // Past the pay basis, the shift, the night flag, the break and Monday to Thursday's own hours.
    pressKeys("Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab");
    typeText("09:00");
    pressKeys("Tab");
    typeText("15:00");
    pressKeys("ctrl+Tab");
    ASSERT_EQ(probe("focus week"), std::to_string(mondayBox));
    // Past the seven weekdays to the alternate weeks' switch; its big week and "this week is a big
    // week" are already chosen.
    pressKeys("Tab Tab Tab Tab Tab Tab Tab space Return");
    EXPECT_TRUE(waitUntil([&] {
        return readBytes(settings) == officeWeek + "altweeks=123456@2026-12-14\nhours=5@09:00-15:00\n";
    })) << readBytes(settings);
}

TEST_F(WorkPatternsDesktop, OvertimeStartedAndEndedFromTheMenu) {
    const std::string day = "2026-12-19"; // a Saturday
    const fs::path overtime = folder / "overtime.txt";
    const auto pet = startWithPet(officeWeek, {"--test-clock", day + " 10:00"});
    ASSERT_TRUE(pet);
    ASSERT_TRUE(petShows(day + " 10:00", "rest.png", *pet));

    chooseFromPetMenu(pet->geometry, overtimeItem);
    const std::regex running(day + " 10:0([0-9]):([0-9][0-9]) -\n");
    std::smatch started;
    std::string lines;
    ASSERT_TRUE(waitUntil([&] { return std::regex_match(lines = readBytes(overtime), started, running); })) << lines;
    const int startSecond = std::stoi(started[1]) * 60 + std::stoi(started[2]);
    const std::string startedLine = lines;
    // Running: the amount and "加班 H:MM:SS", as the preview draws them four seconds in.
    EXPECT_TRUE(petShows(instantAfter(day, 10, startSecond + 4), "running.png", *pet));

    chooseFromPetMenu(pet->geometry, overtimeItem); // now "结束加班"
    const std::regex ended(day + " 10:0[0-9]:[0-9][0-9] 10:0([0-9]):([0-9][0-9])\n");
    std::smatch end;
    ASSERT_TRUE(waitUntil([&] { return std::regex_match(lines = readBytes(overtime), end, ended); })) << lines;
    EXPECT_EQ(lines.substr(0, 19), startedLine.substr(0, 19)) << "the same period ended";
    EXPECT_GT(std::stoi(end[1]) * 60 + std::stoi(end[2]), startSecond);
    // Ended: its pay stays added for the rest of the day, and the time goes.
    EXPECT_TRUE(petShows(day + " 18:00", "ended.png", *pet));
}

// A day's running line copied by hand: "结束加班" ends the first and makes the copy a comment, so
// that the pet shows the ended overtime's pay and no overtime running, as the preview of the
// ended line alone draws it.
TEST_F(WorkPatternsDesktop, EndingOvertimeLeavesNoneRunning) {
    const std::string day = "2026-12-16"; // a Wednesday, after its shift
    const fs::path overtime = folder / "overtime.txt";
    const std::string copied = day + " 18:00:00 -\n";
    writeBytes(overtime, day + " 17:30:00 -\n" + copied);
    const auto pet = startWithPet(officeWeek, {"--test-clock", day + " 18:30"});
    ASSERT_TRUE(pet);

    chooseFromPetMenu(pet->geometry, overtimeItem); // "结束加班"
    const std::regex ended("(" + day + " 17:30:00 18:3[0-9]:[0-9][0-9]\n)([\\s\\S]*)");
    std::smatch end;
    std::string lines;
    ASSERT_TRUE(waitUntil([&] { return std::regex_match(lines = readBytes(overtime), end, ended); })) << lines;
    EXPECT_EQ(end[2].str(), "# " + copied);

    const fs::path alone = folder / "alone";
    fs::create_directories(alone);
    writeBytes(alone / settings.filename(), officeWeek);
    writeBytes(alone / "overtime.txt", end[1].str());
    const auto picture = weekPreview(alone / settings.filename(), folder / "ended.png", day + " 18:45");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(petShowsLabelOf(*picture, pet->geometry));
}

TEST_F(WorkPatternsDesktop, AProgramStartedWhileOvertimeRunsShowsItRunning) {
    const std::string day = "2026-12-16"; // a Wednesday, after its shift
    writeBytes(folder / "overtime.txt", day + " 17:30:00 -\n");
    const auto pet = startWithPet(officeWeek, {"--test-clock", day + " 18:00"});
    ASSERT_TRUE(pet);
    EXPECT_TRUE(petShows(day + " 18:00:04", "running.png", *pet));
}

} // namespace
} // namespace e2e
