#include "model/settings_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <locale>

#include "base/file_io.h"
#include "model/calendar.h"
#include "scratch_folder.h"

namespace {

const std::string example = "version=1\nwage=800.00\nstart=09:00\nend=17:00\nstyle=fishing\npinned=1\nx=231\ny=100\n";
const std::string legacy = "version=1\nwage=0\nstart=09:00\nend=17:00\nstyle=mining\n";

Settings settings(double wage, int start, int end, std::string style = "farm", bool pinned = true, int x = 100,
                  int y = 100) {
    return Settings{wage, start, end, std::move(style), pinned, x, y};
}

const Settings exampleSettings = settings(800, 540, 1020, "fishing", true, 231, 100);

// The example file with one line replaced (or removed, for an empty replacement).
std::string exampleWith(std::string_view key, std::string_view line) {
    std::string text;
    std::string_view rest = example;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n') + 1;
        const std::string_view current = rest.substr(0, end);
        rest.remove_prefix(end);
        if (current.substr(0, key.size() + 1) == std::string(key) + "=") {
            if (!line.empty()) text += std::string(line) + "\n";
        } else {
            text += current;
        }
    }
    return text;
}

struct Fixture {
    const char* what;
    std::string bytes;
    std::optional<Settings> expected;
};

TEST(SettingsFromFileText, ReadsStrictlyWithTheDocumentedTolerances) {
    using namespace std::string_literals;
    const Fixture fixtures[] = {
        {"empty", "", std::nullopt},
        {"no line feed", "bad", std::nullopt},
        {"the example", example, exampleSettings},
        {"legacy file, unknown style", legacy, settings(0, 540, 1020)},
        {"lines in any order",
         "y=100\nx=231\npinned=1\nstyle=fishing\nend=17:00\nstart=09:00\nwage=800.00\nversion=1\n", exampleSettings},
        {"last line without line feed", example.substr(0, example.size() - 1), exampleSettings},
        {"blank and comment lines", "\n\n# note\n" + example + "\n", exampleSettings},
        {"carriage returns and line feeds", "version=1\r\nwage=800.00\r\nstart=09:00\r\nend=17:00\r\n", std::nullopt},
        {"blanks around the wage", exampleWith("wage", "wage= \t800.00 \t"), exampleSettings},
        {"carriage return after the wage", exampleWith("wage", "wage=800.00\r"), exampleSettings},
        {"two wage lines", example + "wage=800.00\n", std::nullopt},
        {"a second wage line with two equals signs", example + "wage=800.00=x\n", std::nullopt},
        {"unknown key twice", "color=red\n" + example + "color=red\n", std::nullopt},
        {"empty key twice", "=a\n" + example + "=b\n", std::nullopt},
        {"no version", exampleWith("version", ""), std::nullopt},
        {"version 2", exampleWith("version", "version=2"), std::nullopt},
        {"version with a blank", exampleWith("version", "version= 1"), std::nullopt},
        {"version with a capital", exampleWith("version", "Version=1"), std::nullopt},
        {"no wage", exampleWith("wage", ""), std::nullopt},
        {"no end", exampleWith("end", ""), std::nullopt},
        {"three decimals", exampleWith("wage", "wage=800.125"), std::nullopt},
        {"value up to the first equals sign only", exampleWith("wage", "wage=800=00"), std::nullopt},
        {"blank in the key", exampleWith("wage", "wage =800.00"), std::nullopt},
        {"no-break space byte before the wage",
         exampleWith("wage",
                     "wage=\xA0"
                     "800.00"),
         std::nullopt},
        {"NUL byte after the wage", exampleWith("wage", "wage=800.00\0"s), std::nullopt},
        {"end before start", exampleWith("end", "end=08:00"), std::nullopt},
        {"bad time", exampleWith("start", "start=9:00"), std::nullopt},
        {"style in capitals", exampleWith("style", "style=Fishing"), settings(800, 540, 1020, "farm", true, 231, 100)},
        {"no style", exampleWith("style", ""), settings(800, 540, 1020, "farm", true, 231, 100)},
        {"pinned=0", exampleWith("pinned", "pinned=0"), settings(800, 540, 1020, "fishing", false, 231, 100)},
        {"pinned=false", exampleWith("pinned", "pinned=false"), exampleSettings},
        {"pinned=0 and a blank", exampleWith("pinned", "pinned=0 "), exampleSettings},
        {"no pinned", exampleWith("pinned", ""), exampleSettings},
    };
    for (const auto& f : fixtures) EXPECT_EQ(settingsFromFileText(f.bytes), f.expected) << f.what;
}

TEST(SettingsFromFileText, PositionNeedsBothCoordinatesComplete) {
    const std::string withoutPosition = "version=1\nwage=800.00\nstart=09:00\nend=17:00\nstyle=fishing\npinned=1\n";
    struct Case {
        std::string x, y;
        int expectedX, expectedY;
    };
    const Case cases[] = {
        {"x=231", "y=100", 231, 100},
        {"x=-40", "y=+7", -40, 7},
        {"x= \t12", "y=0", 12, 0},
        {"x=2147483647", "y=-2147483648", INT_MAX, INT_MIN},
        {"x=2147483648", "y=5", 100, 100},
        {"x=-2147483649", "y=5", 100, 100},
        {"x=99999999999999999999", "y=5", 100, 100},
        {"x=12", "y=abc", 100, 100},
        {"x=12", "", 100, 100},
        {"", "y=12", 100, 100},
        {"x=12 ", "y=5", 100, 100},
        {"x=12\r", "y=5", 100, 100},
        {"x=", "y=5", 100, 100},
        {"x=5", "y=", 100, 100},
        {"x=+", "y=5", 100, 100},
        {"x=-", "y=5", 100, 100},
        {"x=0x10", "y=5", 100, 100},
        {"x=1e3", "y=5", 100, 100},
        {"x=12.0", "y=5", 100, 100},
        {"x=\xEF\xBC\x91", "y=5", 100, 100}, // a full-width digit in UTF-8
    };
    for (const auto& c : cases) {
        std::string text = withoutPosition;
        if (!c.x.empty()) text += c.x + "\n";
        if (!c.y.empty()) text += c.y + "\n";
        const auto loaded = settingsFromFileText(text);
        ASSERT_TRUE(loaded) << c.x << " " << c.y;
        EXPECT_EQ(loaded->x, c.expectedX) << c.x << " " << c.y;
        EXPECT_EQ(loaded->y, c.expectedY) << c.x << " " << c.y;
        EXPECT_EQ(loaded->wage, 800) << c.x << " " << c.y;
        EXPECT_EQ(loaded->style, "fishing") << c.x << " " << c.y;
    }
}

TEST(SettingsFileText, TheEightLinesByteForByte) {
    EXPECT_EQ(settingsFileText(exampleSettings), example);
    EXPECT_EQ(example.size(), 79u);
    EXPECT_EQ(settingsFileText(settings(0.29, 0, 1439, "meadow", false, -40, INT_MIN)),
              "version=1\nwage=0.29\nstart=00:00\nend=23:59\nstyle=farm\npinned=0\nx=-40\n"
              "y=-2147483648\n");
    EXPECT_EQ(settingsFromFileText(settingsFileText(exampleSettings)), exampleSettings);
}

// A global locale that groups digits must not reach the file.
class GroupingPunctuation : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(SettingsFileText, IgnoresTheGlobalLocale) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GroupingPunctuation));
    const std::string text = settingsFileText(settings(350, 600, 1200, "farm", true, 123456, -7890));
    std::locale::global(previous);
    EXPECT_EQ(text,
              "version=1\nwage=350.00\nstart=10:00\nend=20:00\nstyle=farm\npinned=1\n"
              "x=123456\ny=-7890\n");
}

class SettingsFile : public ::testing::Test {
protected:
    ScratchFolder scratch;
    const std::wstring path = scratch.path(L"settings.ini");
};

TEST_F(SettingsFile, MissingFileLoadsNothing) {
    EXPECT_FALSE(loadSettings(path));
    EXPECT_FALSE(loadSettings(scratch.path(L"missing") + pathSeparator + L"settings.ini"));
    EXPECT_EQ(scratch.names(), std::set<std::string>{});
}

TEST_F(SettingsFile, LoadsAFileWithoutTouchingIt) {
    scratch.put(u8"settings.ini", legacy);
    EXPECT_EQ(legacy.size(), 52u);
    EXPECT_EQ(loadSettings(path), settings(0, 540, 1020));
    scratch.put(u8"settings.ini", "bad");
    EXPECT_FALSE(loadSettings(path));
    EXPECT_EQ(scratch.bytes(u8"settings.ini"), "bad"); // a damaged file stays as it is
    EXPECT_EQ(scratch.names(), std::set<std::string>{"settings.ini"});
}

TEST_F(SettingsFile, ReadsUpTo65535Bytes) {
    // The example padded with a line that has no "=" to the given size.
    const auto padded = [](std::size_t size) { return example + std::string(size - example.size() - 1, '#') + "\n"; };
    scratch.put(u8"settings.ini", padded(65535));
    EXPECT_EQ(loadSettings(path), exampleSettings);
    scratch.put(u8"settings.ini", padded(65536));
    EXPECT_FALSE(loadSettings(path));
}

TEST_F(SettingsFile, SaveWritesTheEightLinesAndLoadsThemBack) {
    ASSERT_TRUE(saveSettings(path, exampleSettings));
    EXPECT_EQ(scratch.bytes(u8"settings.ini"), example);
    EXPECT_EQ(loadSettings(path), exampleSettings);
    EXPECT_EQ(scratch.names(), std::set<std::string>{"settings.ini"}); // no temporary file left

    Settings changed = exampleSettings;
    changed.wage = 999; // changed in memory only
    EXPECT_EQ(loadSettings(path)->wage, 800);
    ASSERT_TRUE(saveSettings(path, changed));
    EXPECT_EQ(loadSettings(path), changed);
    EXPECT_EQ(scratch.names(), std::set<std::string>{"settings.ini"});
}

TEST_F(SettingsFile, SavedWagesReadBackExactly) {
    std::wstring error;
    for (const wchar_t* wage :
         {L"0", L"0.29", L"0.1", L"12.34", L"99999999.99", L"1000000000000", L"123456789012345678"}) {
        const auto parsed = parseSettings(wage, L"09:00", L"17:00", error);
        ASSERT_TRUE(parsed) << wage;
        ASSERT_TRUE(saveSettings(path, *parsed)) << wage;
        const auto loaded = loadSettings(path);
        ASSERT_TRUE(loaded) << wage;
        EXPECT_EQ(loaded->wage, parsed->wage) << wage;
    }
}

TEST_F(SettingsFile, ATemporaryFileLeftByACrashIsReplaced) {
    const std::string stale = "settings.ini.tmp." + std::to_string(currentProcessId());
    scratch.put(std::u8string(stale.begin(), stale.end()), std::string(500, 'x'));
    ASSERT_TRUE(saveSettings(path, exampleSettings));
    EXPECT_EQ(scratch.bytes(u8"settings.ini"), example);
    EXPECT_EQ(scratch.names(), std::set<std::string>{"settings.ini"});
}

TEST_F(SettingsFile, InvalidSettingsAreRefusedBeforeTheDiskIsTouched) {
    const Settings refused[] = {
        settings(0.129, 540, 1020),
        settings(12.345, 540, 1020),
        settings(-1, 540, 1020),
        settings(std::numeric_limits<double>::quiet_NaN(), 540, 1020),
        settings(std::numeric_limits<double>::infinity(), 540, 1020),
        settings(1e307, 540, 1020),
        settings(800, 540, 540),
        settings(800, 1020, 540),
        settings(800, -1, 540),
        settings(800, 540, 1440),
        Settings{},
    };
    for (const auto& s : refused) {
        EXPECT_FALSE(saveSettings(path, s)) << s.wage << " " << s.start << "-" << s.end;
        EXPECT_EQ(scratch.names(), std::set<std::string>{}) << s.wage;
    }
    ASSERT_TRUE(saveSettings(path, exampleSettings));
    for (const auto& s : refused) EXPECT_FALSE(saveSettings(path, s));
    EXPECT_EQ(scratch.bytes(u8"settings.ini"), example);
    EXPECT_EQ(scratch.names(), std::set<std::string>{"settings.ini"});
}

TEST_F(SettingsFile, AFailedSaveLeavesTheRealFileAsItWas) {
    ASSERT_TRUE(saveSettings(path, exampleSettings));
    Settings changed = exampleSettings;
    changed.wage = 999;
    // The parent of this path is the settings file itself.
    EXPECT_FALSE(saveSettings(path + pathSeparator + L"unwritable.ini", changed));
    EXPECT_FALSE(saveSettings(scratch.path(L"missing") + pathSeparator + L"settings.ini", changed));
    EXPECT_EQ(loadSettings(path)->wage, 800);
    EXPECT_EQ(scratch.bytes(u8"settings.ini"), example);
    EXPECT_EQ(scratch.names(), std::set<std::string>{"settings.ini"});
}

TEST_F(SettingsFile, AFolderInTheWayOfTheRenameFailsCleanly) {
    std::filesystem::create_directory(scratch.folder / "settings.ini");
    std::filesystem::create_directory(scratch.folder / "settings.ini" / "inside");
    EXPECT_FALSE(saveSettings(path, exampleSettings));
    EXPECT_FALSE(loadSettings(path));
    EXPECT_EQ(scratch.names(), std::set<std::string>{"settings.ini"});
}

TEST_F(SettingsFile, NonAsciiPaths) {
    const std::wstring chinese = scratch.path(L"设置.ini");
    ASSERT_TRUE(saveSettings(chinese, exampleSettings));
    EXPECT_EQ(scratch.bytes(u8"设置.ini"), example);
    EXPECT_EQ(loadSettings(chinese), exampleSettings);
    EXPECT_EQ(scratch.names(), std::set<std::string>{"设置.ini"});
}

} // namespace

namespace {

// The example, then optional lines.
std::string exampleAnd(std::string_view optionalLines) { return example + std::string(optionalLines); }

// The example's eight lines for a shift from 22:00 to 06:00.
const std::string nightLines =
    "version=1\nwage=800.00\nstart=22:00\nend=06:00\nstyle=fishing\npinned=1\nx=231\ny=100\n";

Settings exampleWith(void (*change)(Settings&)) {
    Settings settings = exampleSettings;
    change(settings);
    return settings;
}

TEST(SettingsFileText, OptionalLinesFollowTheEightInOneOrderOnlyWhenNotDefault) {
    struct Case {
        const char* what;
        Settings settings;
        std::string bytes;
    };
    const Settings firstUse = withFirstUseWeek(exampleSettings);
    Settings everything = firstUse;
    everything.pay = PayBasis::monthly;
    everything.lunch = LunchBreak{720, 780};
    everything.countdown = true;
    Settings night = exampleSettings;
    night.start = 1320;
    night.end = 360;
    night.overnight = true;
    night.lunch = LunchBreak{1410, 30};
    Settings comforts = firstUse;
    comforts.countdown = true;
    comforts.opacity = 80;
    comforts.clickThrough = true;
    comforts.hotkey = Hotkey{Hotkey::win, 0, 12};
    Settings paced = comforts;
    paced.pace = Pace::eco;
    const Case cases[] = {
        {"nothing new", exampleSettings, example},
        {"every day written out", exampleWith([](Settings& s) { s.workdays = Weekdays{0x7F}; }), example},
        {"first use", firstUse, exampleAnd("workdays=12345\nholidays=cn\n")},
        {"everything of a day shift", everything,
         exampleAnd("pay=monthly\nworkdays=12345\nholidays=cn\nlunch=12:00-13:00\ncountdown=1\n")},
        {"night shift with a break across midnight", night, nightLines + "lunch=23:30-00:30\novernight=1\n"},
        {"weekends", exampleWith([](Settings& s) { s.workdays = Weekdays{0x60}; }), exampleAnd("workdays=67\n")},
        {"countdown only", exampleWith([](Settings& s) { s.countdown = true; }), exampleAnd("countdown=1\n")},
        {"eco pace", exampleWith([](Settings& s) { s.pace = Pace::eco; }), exampleAnd("pace=eco\n")},
        {"still pace", exampleWith([](Settings& s) { s.pace = Pace::still; }), exampleAnd("pace=still\n")},
        {"smooth pace is the default", exampleWith([](Settings& s) { s.pace = Pace::smooth; }), example},
        {"pace after the countdown", exampleWith([](Settings& s) {
             s.countdown = true;
             s.pace = Pace::still;
         }),
         exampleAnd("countdown=1\npace=still\n")},
        {"full opacity", exampleWith([](Settings& s) { s.opacity = 100; }), example},
        {"opacity 40", exampleWith([](Settings& s) { s.opacity = 40; }), exampleAnd("opacity=40\n")},
        {"click-through", exampleWith([](Settings& s) { s.clickThrough = true; }), exampleAnd("clickthrough=1\n")},
        {"hide key", exampleWith([](Settings& s) {
             s.hotkey = Hotkey{Hotkey::ctrl | Hotkey::alt | Hotkey::shift, 'b'};
         }),
         exampleAnd("hotkey=ctrl+alt+shift+b\n")},
        {"the working week and the desktop's comforts", comforts,
         exampleAnd("workdays=12345\nholidays=cn\ncountdown=1\nopacity=80\nclickthrough=1\nhotkey=win+f12\n")},
        {"the pace between the countdown and the opacity", paced,
         exampleAnd(
             "workdays=12345\nholidays=cn\ncountdown=1\npace=eco\nopacity=80\nclickthrough=1\nhotkey=win+f12\n")},
        {"alternate weeks", exampleWith([](Settings& s) {
             s.altWeeks = AlternateWeeks{Weekdays{0x3F}, dayNumber({2026, 12, 14})};
         }),
         exampleAnd("altweeks=123456@2026-12-14\n")},
        {"hours of two weekdays' own", exampleWith([](Settings& s) {
             s.hours[4] = Shift{540, 960};
             s.hours[5] = Shift{540, 720};
         }),
         exampleAnd("hours=5@09:00-16:00,6@09:00-12:00\n")},
        {"overtime paid otherwise", exampleWith([](Settings& s) {
             s.overtime = {125, 150, 305};
         }),
         exampleAnd("overtime=1.25/1.5/3.05\n")},
        {"unpaid overtime", exampleWith([](Settings& s) {
             s.overtime = {0, 0, 0};
         }),
         exampleAnd("overtime=0/0/0\n")},
        {"the law's rates are the default", exampleWith([](Settings& s) {
             s.overtime = {150, 200, 300};
         }),
         example},
        {"the patterns after the hide key, in their order",
         [&] {
             Settings s = paced;
             s.altWeeks = AlternateWeeks{Weekdays{0x1F}, dayNumber({2027, 1, 4})};
             s.hours[0] = Shift{600, 1020};
             s.overtime = {150, 200, 1000};
             return s;
         }(),
         exampleAnd("workdays=12345\nholidays=cn\ncountdown=1\npace=eco\nopacity=80\nclickthrough=1\nhotkey=win+f12\n"
                    "altweeks=12345@2027-01-04\nhours=1@10:00-17:00\novertime=1.5/2/10\n")},
        {"a monthly pay divided by each month's working days",
         exampleWith([](Settings& s) { s.pay = PayBasis::monthlyActual; }), exampleAnd("pay=monthly-actual\n")},
        {"the month's line", exampleWith([](Settings& s) { s.month = true; }), exampleAnd("month=1\n")},
        {"payday", exampleWith([](Settings& s) { s.payday = 5; }), exampleAnd("payday=5\n")},
        {"the amount masked", exampleWith([](Settings& s) { s.mask = true; }), exampleAnd("mask=1\n")},
        {"out of captures", exampleWith([](Settings& s) { s.noCapture = true; }), exampleAnd("nocapture=1\n")},
        {"twice the size", exampleWith([](Settings& s) { s.size = 200; }), exampleAnd("size=200\n")},
        {"the normal size", exampleWith([](Settings& s) { s.size = 100; }), example},
        {"the month's keys after the patterns, in their order",
         [&] {
             Settings s = exampleSettings;
             s.hours[0] = Shift{600, 1020};
             s.month = true;
             s.payday = 31;
             s.mask = true;
             s.noCapture = true;
             s.size = 150;
             return s;
         }(),
         exampleAnd("hours=1@10:00-17:00\nmonth=1\npayday=31\nmask=1\nnocapture=1\nsize=150\n")},
        {"the amount in the icon", exampleWith([](Settings& s) { s.trayAmount = true; }), exampleAnd("trayamount=1\n")},
        {"the shift's end reminded", exampleWith([](Settings& s) {
             s.remind = Reminders{true, false};
         }),
         exampleAnd("remind=end\n")},
        {"payday reminded", exampleWith([](Settings& s) {
             s.remind = Reminders{false, true};
         }),
         exampleAnd("remind=payday\n")},
        {"both reminded", exampleWith([](Settings& s) {
             s.remind = Reminders{true, true};
         }),
         exampleAnd("remind=end,payday\n")},
        {"the icon and the reminders after the size, in their order",
         [&] {
             Settings s = exampleSettings;
             s.mask = true;
             s.size = 200;
             s.trayAmount = true;
             s.remind = Reminders{true, true};
             return s;
         }(),
         exampleAnd("mask=1\nsize=200\ntrayamount=1\nremind=end,payday\n")},
        {"English", exampleWith([](Settings& s) { s.lang = Language::en; }), exampleAnd("lang=en\n")},
        {"English last, after the reminders",
         exampleWith([](Settings& s) {
             s.remind = Reminders{false, true};
             s.lang = Language::en;
         }),
         exampleAnd("remind=payday\nlang=en\n")},
        {"a scene pack, its folder named in UTF-8",
         exampleWith([](Settings& s) { s.scene = "办公室 2"; }),
         exampleAnd("scene=办公室 2\n")},
        {"the pack after the size and before the icon",
         exampleWith([](Settings& s) {
             s.size = 150;
             s.scene = "office";
             s.trayAmount = true;
         }),
         exampleAnd("size=150\nscene=office\ntrayamount=1\n")},
        {"a night shift's own hours",
         [&] {
             Settings s = night;
             s.hours[6] = Shift{1200, 240};
             return s;
         }(),
         nightLines + "lunch=23:30-00:30\novernight=1\nhours=7@20:00-04:00\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settingsFileText(c.settings), c.bytes) << c.what;
        EXPECT_EQ(settingsFromFileText(c.bytes), c.settings) << c.what;
    }
}

TEST(SettingsFromFileText, BadOptionalValuesReadAsTheirDefaults) {
    const std::pair<const char*, const char*> cases[] = {
        {"pay=Monthly", "capitals"},
        {"pay=weekly", "unknown basis"},
        {"pay=", "empty pay"},
        {"pay=daily", "the default said out loud"},
        {"workdays=", "no digit"},
        {"workdays=54321", "descending"},
        {"workdays=1123", "repeated"},
        {"workdays=0123", "a day 0"},
        {"workdays=1238", "a day 8"},
        {"workdays=1 2", "a blank"},
        {"workdays=12345\r", "a carriage return"},
        {"workdays=1234567", "every day"},
        {"holidays=CN", "capitals"},
        {"holidays=1", "not cn"},
        {"lunch=12:00-13:0", "ten characters"},
        {"lunch=12:00 -13:00", "twelve characters"},
        {"lunch=12:00~13:00", "no hyphen"},
        {"lunch=24:00-13:00", "no such time"},
        {"lunch= 2:00-13:00", "a blank in the time"},
        {"lunch=13:00-12:00", "ending before it starts"},
        {"lunch=08:00-10:00", "beginning before the shift"},
        {"lunch=09:00-17:00", "the whole shift"},
        {"overnight=0", "explicitly a day shift"},
        {"countdown=yes", "not 1"},
        {"countdown=0", "explicitly off"},
        {"pace=smooth", "the default said out loud"},
        {"pace=Eco", "capitals"},
        {"pace=fast", "unknown pace"},
        {"pace=", "empty pace"},
        {"pace=eco ", "a trailing blank"},
        {"opacity=100", "full opacity said out loud"},
        {"opacity=50", "not a choice"},
        {"opacity=080", "a leading zero"},
        {"opacity=80%", "a percent sign"},
        {"opacity=0", "invisible"},
        {"opacity=", "empty opacity"},
        {"clickthrough=yes", "not 1"},
        {"clickthrough=0", "explicitly off"},
        {"hotkey=", "no combination"},
        {"hotkey=b", "no modifier"},
        {"hotkey=shift+ctrl+b", "modifiers out of order"},
        {"hotkey=ctrl+alt+shift+b ", "a blank"},
        {"hotkey=ctrl+alt+space", "a key outside the set"},
        {"altweeks=123456@2026-12-15", "a Tuesday"},
        {"altweeks=123456@2026-02-30", "no such date"},
        {"altweeks=123456", "no date"},
        {"altweeks=@2026-12-14", "no weekday"},
        {"altweeks=654321@2026-12-14", "descending"},
        {"altweeks=123456@2026-12-14 ", "a trailing blank"},
        {"altweeks=123456@26-12-14", "a short year"},
        {"hours=", "no entry"},
        {"hours=5@09:00-16:00,", "a trailing comma"},
        {"hours=6@09:00-12:00,5@09:00-16:00", "weekdays descending"},
        {"hours=5@09:00-16:00,5@09:00-15:00", "a weekday twice"},
        {"hours=8@09:00-16:00", "a weekday 8"},
        {"hours=5@16:00-09:00", "ending before it starts on a day shift"},
        {"hours=5@09:00-16:00,6@12:00-12:00", "one entry broken spoils the key"},
        {"hours=5@9:00-16:00", "a short hour"},
        {"hours=5 09:00-16:00", "no at sign"},
        {"hours=5@09:00-17:00", "the main shift is no shift of its own"},
        {"overtime=1.5/2/3", "the law's rates said out loud"},
        {"overtime=1.5", "one rate"},
        {"overtime=1.5/2/3/4", "four rates"},
        {"overtime=10.01/2/3", "over ten"},
        {"overtime=1.505/2/3", "three decimals"},
        {"overtime=-1/2/3", "negative"},
        {"overtime=1,5/2/3", "a decimal comma"},
        {"overtime=1./2/3", "a point without decimals"},
        {"overtime=/2/3", "an empty rate"},
        {"overtime=1.5/2/3 ", "a trailing blank"},
        {"pay=monthly_actual", "an underscore"},
        {"month=0", "explicitly off"},
        {"month=yes", "not 1"},
        {"payday=0", "no day 0"},
        {"payday=32", "no day 32"},
        {"payday=05", "a leading zero"},
        {"payday=", "no day"},
        {"mask=true", "not 1"},
        {"nocapture=0", "explicitly off"},
        {"size=100", "the normal size said out loud"},
        {"size=120", "not a choice"},
        {"size=150%", "a percent sign"},
        {"trayamount=0", "explicitly off"},
        {"trayamount=yes", "not 1"},
        {"trayamount=1 ", "a trailing blank"},
        {"scene=", "no folder"},
        {"scene=packs\\office", "a backslash"},
        {"scene=packs/office", "a slash"},
        {"scene=C:office", "a drive"},
        {"scene=.", "the scenes folder itself"},
        {"scene=..", "the folder above"},
        {"scene=CON", "a device"},
        {"scene=nul.txt", "a device with an extension"},
        {"scene=com1", "a numbered device"},
        {"scene=office.", "a trailing dot, which Windows drops"},
        {"scene=\xFF", "not UTF-8"},
        {"remind=", "nothing to remind"},
        {"remind=End", "capitals"},
        {"remind=start", "an unknown reminder"},
        {"remind=end,", "a trailing comma"},
        {"remind=,payday", "a leading comma"},
        {"remind=end,end", "one reminder twice"},
        {"remind=end, payday", "a blank after the comma"},
        {"remind=end;payday", "a semicolon"},
        {"remind=end,payday,end", "three names"},
        {"remind=payday ", "a trailing blank"},
        {"lang=zh", "Chinese, the default, named"},
        {"lang=EN", "capitals"},
        {"lang=en ", "a trailing blank"},
        {"lang=fr", "a language the program does not have"},
        {"lang=", "no language"},
    };
    for (const auto& [line, what] : cases) {
        EXPECT_EQ(settingsFromFileText(exampleAnd(std::string(line) + "\n")), exampleSettings) << what;
    }
}

TEST(SettingsFromFileText, AShiftThatDoesNotFitItsNightFlagRefusesTheFile) {
    EXPECT_FALSE(settingsFromFileText(nightLines)) << "a night shift without the flag, as ever";
    EXPECT_FALSE(settingsFromFileText(nightLines + "overnight=yes\n")) << "a bad flag is no flag";
    EXPECT_FALSE(settingsFromFileText(exampleAnd("overnight=1\n"))) << "a day shift with the flag";
    EXPECT_FALSE(settingsFromFileText(exampleWith("end", "end=09:00") + "overnight=1\n")) << "a whole day";
    const auto read = settingsFromFileText(nightLines + "overnight=1\n");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->start, 1320);
    EXPECT_EQ(read->end, 360);
    EXPECT_TRUE(read->overnight);
    EXPECT_FALSE(settingsFromFileText(exampleAnd("countdown=1\ncountdown=1\n"))) << "a key twice, as ever";
}

TEST(SettingsFromFileText, WorkPatternsReadAsTheyAreMeant) {
    struct Case {
        const char* what;
        std::string bytes;
        Settings expected;
    };
    const Case cases[] = {
        {"two rates keep the holiday's at the law's", exampleAnd("overtime=2/3\n"), exampleWith([](Settings& s) {
             s.overtime = {200, 300, 300};
         })},
        {"a leading zero and a trailing one", exampleAnd("overtime=01.50/2.0/3.00\n"), exampleWith([](Settings& s) {
             s.overtime = {150, 200, 300};
         })},
        {"ten at most", exampleAnd("overtime=10/10/10.00\n"), exampleWith([](Settings& s) {
             s.overtime = {1000, 1000, 1000};
         })},
        {"a weekday's own equal to the main shift is dropped, the rest kept",
         exampleAnd("hours=4@09:00-17:00,5@09:00-16:00\n"), exampleWith([](Settings& s) {
             s.hours[4] = Shift{540, 960};
         })},
        {"a day shift's own hours under the night flag spoil the key",
         nightLines + "overnight=1\nhours=5@09:00-16:00\n",
         [] {
             Settings s = exampleSettings;
             s.start = 1320;
             s.end = 360;
             s.overnight = true;
             return s;
         }()},
        {"a Monday long ago", exampleAnd("altweeks=7@1970-01-05\n"), exampleWith([](Settings& s) {
             s.altWeeks = AlternateWeeks{Weekdays{0x40}, 4};
         })},
    };
    for (const auto& c : cases) EXPECT_EQ(settingsFromFileText(c.bytes), c.expected) << c.what;
}

TEST(SettingsFromFileText, BothRemindersReadInEitherOrderAndAreWrittenEndFirst) {
    const auto read = settingsFromFileText(exampleAnd("remind=payday,end\n"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->remind, (Reminders{true, true}));
    EXPECT_EQ(settingsFileText(*read), exampleAnd("remind=end,payday\n"));
}

TEST(SettingsFromFileText, TheHideKeyIsReadWithoutRegardToCaseAndWrittenInLowercase) {
    const auto read = settingsFromFileText(exampleAnd("hotkey=Ctrl+Alt+Shift+B\n"));
    ASSERT_TRUE(read);
    EXPECT_EQ(settingsFileText(*read), exampleAnd("hotkey=ctrl+alt+shift+b\n"));
}

TEST_F(SettingsFile, SavesAndLoadsAWholeWorkingWeek) {
    Settings week = exampleSettings;
    week.pay = PayBasis::monthly;
    week.wage = 8700;
    week.workdays = Weekdays{0x3F};
    week.holidays = true;
    week.start = 1320;
    week.end = 360;
    week.overnight = true;
    week.lunch = LunchBreak{120, 150};
    week.countdown = true;
    ASSERT_TRUE(saveSettings(path, week));
    EXPECT_EQ(scratch.bytes(u8"settings.ini"),
              "version=1\nwage=8700.00\nstart=22:00\nend=06:00\nstyle=fishing\npinned=1\nx=231\ny=100\n"
              "pay=monthly\nworkdays=123456\nholidays=cn\nlunch=02:00-02:30\novernight=1\ncountdown=1\n");
    EXPECT_EQ(loadSettings(path), week);
}

TEST_F(SettingsFile, AWeekThatCannotBeReadBackIsRefusedBeforeTheDiskIsTouched) {
    ASSERT_TRUE(saveSettings(path, exampleSettings));
    const Settings refused[] = {
        exampleWith([](Settings& s) { s.overnight = true; }),
        exampleWith([](Settings& s) {
            s.lunch = LunchBreak{600, 500};
        }),
        exampleWith([](Settings& s) { s.workdays = Weekdays{0}; }),
        exampleWith([](Settings& s) {
            s.pay = PayBasis::monthly;
            s.wage = 0.125;
        }),
        exampleWith([](Settings& s) { s.opacity = 50; }),
        exampleWith([](Settings& s) {
            s.hotkey = Hotkey{0, 'b'};
        }),
    };
    for (const auto& s : refused) EXPECT_FALSE(saveSettings(path, s)) << settingsFileText(s);
    EXPECT_EQ(scratch.bytes(u8"settings.ini"), example);
    EXPECT_EQ(scratch.names(), std::set<std::string>{"settings.ini"});
}

} // namespace
