// The notification-area icon's preview from both programs: the figure a settings file's week shows
// at a Beijing time, in whole glyphs of the taskbar's colours, or the program's own icon exactly as
// the icon file holds it; its exit codes; and the same pixels from both programs.
#include <cstring>
#include <set>

#include "harness.h"
#include "image.h"
#include "week_folder.h"

namespace e2e {
namespace {

// 350 yuan for 09:00-18:00, Monday to Friday, the amount in the icon: 175.00 at 13:30 on a Monday.
const std::string officeWeek = "version=1\nwage=350.00\nstart=09:00\nend=18:00\nstyle=farm\npinned=1\nx=100\ny=100\n"
                               "workdays=12345\ntrayamount=1\n";
const std::string monday = "2026-10-12 ";
const std::string sunday = "2026-10-18 ";

constexpr std::uint32_t white = 0xFFFFFFFFu;
constexpr std::uint32_t black = 0xFF000000u;

// The file's bit depth and colour type, from its header.
std::pair<int, int> depthAndColourType(const fs::path& png) {
    const std::string bytes = readBytes(png);
    if (bytes.size() < 26) return {0, 0};
    return {static_cast<unsigned char>(bytes[24]), static_cast<unsigned char>(bytes[25])};
}

// The glyphs of a picture: runs of columns holding the glyph colour.
int glyphCount(const Image& image, std::uint32_t glyph) {
    int count = 0;
    bool inGlyph = false;
    for (int x = 0; x < image.width; ++x) {
        bool used = false;
        for (int y = 0; y < image.height; ++y) used = used || image.at(x, y) == glyph;
        count += used && !inGlyph;
        inGlyph = used;
    }
    return count;
}

// The entry of `size` pixels in an icon file: a bitmap of bottom-up BGRA rows after its 40-byte
// header, or a PNG file.
std::optional<Image> iconFileEntry(const std::string& ico, int size, const fs::path& scratch) {
    const auto number = [&](std::size_t at, std::size_t bytes) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i)
            value |= std::uint32_t{static_cast<unsigned char>(ico[at + i])} << 8 * i;
        return value;
    };
    const std::uint32_t entries = number(4, 2);
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t entry = 6 + 16 * i;
        if ((number(entry, 1) == 0 ? 256 : static_cast<int>(number(entry, 1))) != size) continue;
        const std::string image = ico.substr(number(entry + 12, 4), number(entry + 8, 4));
        if (image.starts_with("\x89PNG")) {
            writeBytes(scratch / "entry.png", image);
            return readPng(scratch / "entry.png");
        }
        Image bitmap{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size * size))};
        for (int y = 0; y < size; ++y) {
            std::memcpy(&bitmap.pixels[static_cast<std::size_t>(y * size)],
                        image.data() + 40 + static_cast<std::size_t>((size - 1 - y) * size * 4),
                        static_cast<std::size_t>(size * 4));
        }
        return bitmap;
    }
    return std::nullopt;
}

// The program's icon file, as the build draws it.
std::string programIconFile(const fs::path& scratch) {
    const fs::path ico = scratch / "brindlework.ico";
    shellOutput("python3 '" + std::string(BRINDLEWORK_TOOLS) + "/make_icon.py' '" + ico.string() + "'");
    return readBytes(ico);
}

class TrayPreview : public WeekFolderTest {
protected:
    void SetUp() override {
        WeekFolderTest::SetUp();
        if (!IsSkipped()) plant(officeWeek);
    }

    void plant(const std::string& settings) { writeBytes(week / "settings.ini", settings); }

    // A preview into its own file; the exit code, or -1 when it did not end in time.
    int runPreview(const fs::path& picture, const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"--tray-preview", path(picture)};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    }

    // The icon at a Beijing time, or an empty picture.
    Image at(const std::string& instant, std::vector<std::string> extra = {}) {
        const fs::path picture = week.parent_path() / "icon.png";
        fs::remove(picture);
        extra.insert(extra.end(), {"--settings", path(week / "settings.ini"), "--at", instant});
        EXPECT_EQ(runPreview(picture, extra), 0) << instant;
        EXPECT_EQ(depthAndColourType(picture), std::pair(8, 6)) << instant << ": 8-bit RGBA";
        return readPng(picture).value_or(Image{});
    }
};
BRINDLEWORK_FOR_BOTH_PROGRAMS(TrayPreview);

TEST_P(TrayPreview, TheAmountsIntegerPartInWholeGlyphsChangingOnlyWithIt) {
    struct Case {
        const char* what;
        std::string instant;
        int glyphs;
    };
    const Case cases[] = {
        {"before the shift: 0", monday + "08:00", 1},
        {"a minute in: 0.65", monday + "09:01", 1},
        {"half the shift: 175.00", monday + "13:30", 3},
        {"after the shift: 350.00", monday + "20:00", 3},
    };
    for (const auto& c : cases) {
        const Image icon = at(c.instant);
        ASSERT_EQ(icon.width, 16) << c.what;
        ASSERT_EQ(icon.height, 16) << c.what;
        EXPECT_EQ(glyphCount(icon, white), c.glyphs) << c.what;
        const std::set<std::uint32_t> colours(icon.pixels.begin(), icon.pixels.end());
        EXPECT_EQ(colours, (std::set<std::uint32_t>{0, white, black})) << c.what << ": no smoothing, no other colour";
    }
    EXPECT_EQ(at(monday + "08:00").pixels, at(monday + "09:01").pixels) << "0 and 0.65 both show 0";
    EXPECT_EQ(at(monday + "13:30").pixels, at(monday + "13:31").pixels) << "175.00 and 175.65 both show 175";
    EXPECT_NE(at(monday + "13:30").pixels, at(monday + "13:32").pixels) << "176.30 shows 176";
}

TEST_P(TrayPreview, TheAskedSizeAndTheLightTaskbarsColours) {
    const Image dark = at(monday + "13:30", {"--icon-size", "32"});
    const Image light = at(monday + "13:30", {"--icon-size", "32", "--light"});
    ASSERT_EQ(dark.width, 32);
    ASSERT_EQ(dark.height, 32);
    ASSERT_EQ(light.pixels.size(), dark.pixels.size());
    EXPECT_EQ(glyphCount(light, black), 3);
    for (std::size_t i = 0; i < dark.pixels.size(); ++i) {
        const std::uint32_t swapped = dark.pixels[i] == white ? black : dark.pixels[i] == black ? white : 0;
        EXPECT_EQ(light.pixels[i], swapped) << "pixel " << i << ": dark glyphs outlined light";
    }
    EXPECT_EQ(at(monday + "13:30", {"--icon-size", "256"}).width, 256);
}

// On a day off, masked, switched off or beyond "999M", the icon is the program's own: at the icon
// file's sizes, the file's very pixels.
TEST_P(TrayPreview, TheProgramsOwnIconWhereNoFigureIsShown) {
    const std::string ico = programIconFile(week.parent_path());
    const auto own16 = iconFileEntry(ico, 16, week.parent_path());
    ASSERT_TRUE(own16);
    EXPECT_EQ(at(sunday + "13:30").pixels, own16->pixels) << "今日休息";
    plant(officeWeek + "mask=1\n");
    EXPECT_EQ(at(monday + "13:30").pixels, own16->pixels) << "masked";
    plant(officeWeek.substr(0, officeWeek.find("trayamount")));
    EXPECT_EQ(at(monday + "13:30").pixels, own16->pixels) << "switched off";
    std::string fortune = officeWeek;
    fortune.replace(fortune.find("350.00"), 6, "2000000000.00");
    plant(fortune);
    EXPECT_EQ(at(monday + "20:00").pixels, own16->pixels) << "2000M is beyond 999M";
    EXPECT_NE(at(monday + "09:30").pixels, own16->pixels) << "111M is not";
    for (const int size : {24, 32, 48, 64, 128, 256}) {
        const auto own = iconFileEntry(ico, size, week.parent_path());
        ASSERT_TRUE(own) << size;
        EXPECT_EQ(at(sunday + "13:30", {"--icon-size", std::to_string(size)}).pixels, own->pixels) << size;
    }
}

TEST_P(TrayPreview, SwitchErrorsComeBeforeAnyFileThenAnUnreadableFileOrPictureAndNoPicture) {
    const fs::path picture = week.parent_path() / "icon.png";
    const std::string settings = path(week / "settings.ini");
    const std::string missing = path(week / "missing.ini");
    const std::string noon = monday + "12:00";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
    };
    const Case cases[] = {
        {"no --settings", {"--at", noon}, 2},
        {"no --at", {"--settings", settings}, 2},
        {"a date that does not exist, before a missing file", {"--settings", missing, "--at", "2026-02-29 12:00"}, 2},
        {"an icon too small, before a missing file", {"--settings", missing, "--at", noon, "--icon-size", "15"}, 2},
        {"an icon too large", {"--settings", settings, "--at", noon, "--icon-size", "257"}, 2},
        {"an icon size in words", {"--settings", settings, "--at", noon, "--icon-size", "large"}, 2},
        {"no icon size", {"--settings", settings, "--at", noon, "--icon-size"}, 2},
        {"a missing settings file", {"--settings", missing, "--at", noon}, 1},
        {"a settings folder", {"--settings", path(week), "--at", noon}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runPreview(picture, c.args), c.exitCode) << c.what;
        EXPECT_FALSE(fs::exists(picture)) << c.what;
    }
    EXPECT_EQ(run({"--tray-preview"}), 2) << "no picture path";
    plant("version=1\nwage=350.00\n");
    EXPECT_EQ(runPreview(picture, {"--settings", settings, "--at", noon}), 1) << "a damaged settings file";
    EXPECT_FALSE(fs::exists(picture));
    plant(officeWeek);
    EXPECT_EQ(runPreview(week / "missing" / "icon.png", {"--settings", settings, "--at", noon}), 1)
        << "a picture in a missing folder";
    EXPECT_EQ(readBytes(week / "settings.ini"), officeWeek);
    EXPECT_EQ(namesIn(week), std::set<std::string>{"settings.ini"}) << "nothing written beside it";
}

// The figure and the program's own icon at several sizes and in both themes, the same to the pixel
// from brindlework.exe under Wine as from the native program.
class TrayPreviewBesideTheNativeOne : public ProgramTest {};
INSTANTIATE_TEST_SUITE_P(, TrayPreviewBesideTheNativeOne, testing::Values(Program::wine),
                         [](const auto& info) { return name(info.param); });

TEST_P(TrayPreviewBesideTheNativeOne, TheSamePixels) {
    const fs::path folder = scratchFolder();
    writeBytes(folder / "settings.ini", officeWeek);
    const std::vector<std::vector<std::string>> requests = {
        {"--at", monday + "13:30"},
        {"--at", monday + "13:30", "--icon-size", "20", "--light"},
        {"--at", monday + "20:00", "--icon-size", "48"},
        {"--at", sunday + "13:30", "--icon-size", "20"},
        {"--at", sunday + "13:30", "--icon-size", "200"},
    };
    for (const auto& request : requests) {
        std::vector<Image> icons;
        for (const Program each : {Program::native, program()}) {
            const fs::path picture = folder / (name(each) + ".png");
            std::vector<std::string> args = {"--tray-preview", programPath(each, picture), "--settings",
                                             programPath(each, folder / "settings.ini")};
            args.insert(args.end(), request.begin(), request.end());
            ASSERT_EQ(e2e::run(each, args), 0) << name(each) << " " << request[1];
            icons.push_back(readPng(picture).value_or(Image{}));
        }
        EXPECT_FALSE(icons[0].pixels.empty()) << request[1];
        EXPECT_EQ(icons[0].pixels, icons[1].pixels) << request[1] << ", " << request.size() << " switches";
    }
}

} // namespace
} // namespace e2e
