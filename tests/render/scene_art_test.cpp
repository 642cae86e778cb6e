// A pack's PNGs decoded by the platform (libpng natively, the Imaging Component under Wine) to the
// same pixels, written out here by hand; damaged and refused files; and whole packs loaded from a
// folder, at every limit and past it.
#include "render/scene_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "embedded_files.h"
#include "model/texts.h"
#include "render/png_check.h"
#include "scratch_folder.h"

// Declared outside the unnamed namespace below, since a declaration inside it would name a
// different function, local to this file.
std::span<const EmbeddedFile> scenePngs();

// A problem in a failure's message as the user reads it.
void PrintTo(const SceneProblem& problem, std::ostream* out) { *out << sceneProblemText(problem); }
std::span<const EmbeddedFile> tinyPack();

namespace {

namespace fs = std::filesystem;
using Pixels = std::vector<std::uint32_t>;
using Problems = std::vector<SceneProblem>;
using Files = std::vector<std::pair<std::string, std::string_view>>;

// An unknown name is recorded as a failure and gives an empty view, so the test goes on and
// decodes nothing. ADD_FAILURE is used because a fatal assertion cannot stand in a function that
// returns a value.
std::string_view fixture(std::string_view name) {
    for (const EmbeddedFile& file : scenePngs())
        if (file.name == name) return file.bytes;
    ADD_FAILURE() << "no fixture " << name;
    return {};
}

// The height is not stored but follows from the pixels: 8 of them at width 4 make 2 rows. A pixel
// left out of a table therefore shows up as a wrong height or a wrong picture.
struct Decoded {
    const char* file;
    int width;
    Pixels pixels; // premultiplied 0xAARRGGBB, row after row
};

TEST(ScenePng, EveryKindAPackMayHoldDecodesToTheSamePixels) {
    const Pixels rgb = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF102030, 0xFF123456, 0xFFFEDCBA, 0xFF000000, 0xFFFFFFFF};
    // The keyed file makes one exact colour transparent, here that of the fourth pixel, 0x102030.
    // Premultiplied, a transparent pixel holds no colour, so the whole value becomes 0.
    Pixels rgbKeyed = rgb;
    rgbKeyed[3] = 0;
    // Small grey depths are stretched to the full range: a 2-bit step is worth 0x55 and a 4-bit
    // step 0x11, so the 4-bit value 5 and the 2-bit value 1 both give 0xFF555555. Some widths,
    // such as 5 pixels of 1 bit, end a row inside a byte, and since PNG starts each row on a new
    // byte, a decoder that ran on through the spare bits would get the second row wrong.
    const Decoded cases[] = {
        {"grey1.png",
         5,
         {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000, //
          0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF}},
        {"grey2.png",
         4,
         {0xFF000000, 0xFF555555, 0xFFAAAAAA, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFAAAAAA, 0xFF555555, 0xFF000000}},
        {"grey4.png",
         4,
         {0xFF000000, 0xFF555555, 0xFFAAAAAA, 0xFFFFFFFF, 0xFF111111, 0xFF222222, 0xFF333333, 0xFF444444}},
        {"grey8.png",
         4,
         {0xFF000000, 0xFF404040, 0xFF808080, 0xFFFFFFFF, 0xFF010101, 0xFF020202, 0xFFFEFEFE, 0xFFC8C8C8}},
        {"grey2-trns.png", 4, {0xFF000000, 0, 0xFFAAAAAA, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFAAAAAA, 0, 0xFF000000}},
        {"grey8-trns.png", 4, {0xFF000000, 0xFF404040, 0, 0xFFFFFFFF, 0, 0xFF020202, 0xFFFEFEFE, 0xFFC8C8C8}},
        {"rgb8.png", 4, rgb},
        {"rgb8-trns.png", 4, rgbKeyed},
        {"rgb8-colour-chunks.png", 4, rgb},
        {"rgb8-linear.png", 4, rgb},
        {"palette1.png", 3, {0, 0xFF0080FF, 0xFF0080FF, 0xFF0080FF, 0, 0}},
        {"palette2.png", 4, {0x80808080, 0xFF112233, 0, 0xFF804020, 0xFF804020, 0xFF804020, 0x80808080, 0xFF112233}},
        {"palette4.png",
         4,
         {0xFF00FF00, 0xFF708F07, 0xFF807F08, 0xFFF00F0F, 0xFF10EF01, 0xFF20DF02, 0xFF30CF03, 0xFF40BF04}},
        {"palette8.png",
         4,
         {0x40000040, 0xC00101BF, 0xFF0202FD, 0xFFC8C837, 0xFFC8C837, 0xFF0202FD, 0xC00101BF, 0x40000040}},
        {"grey-alpha8.png", 3, {0xFF202020, 0x80808080, 0, 0, 0xFFFFFFFF, 0x33030303}},
        {"rgba8-filters.png",
         3,
         {0xFFFF0000, 0x80008000, 0, 0x4004080C, 0x80283038, 0xC06C7885, 0xFFFFFFFF, 0x80404040, 0xFF000000, 0x04000000,
          0xFBFAF9F8, 0x82414142}},
    };
    for (const Decoded& c : cases) {
        const ArtPicture picture = decodeArt(fixture(c.file), largestPackPixels);
        EXPECT_EQ(picture.problem, std::nullopt) << c.file;
        EXPECT_EQ(picture.width, c.width) << c.file;
        EXPECT_EQ(picture.height, static_cast<int>(c.pixels.size()) / c.width) << c.file;
        EXPECT_EQ(picture.pixels, c.pixels) << c.file;
    }
}

TEST(ScenePng, DamagedAndUnsupportedFilesAreRefusedWithTheirReason) {
    // Each file is expected to give one particular reason, so the order of the checks matters
    // where a file could be refused on more than one ground.
    const std::pair<const char*, TextKey> cases[] = {
        {"not-png.png", TextKey::notPng},
        {"truncated.png", TextKey::pngTruncated},
        {"no-iend.png", TextKey::pngTruncated},
        {"bad-crc.png", TextKey::pngBadCrc},
        {"huge.png", TextKey::pngTooWide},
        {"wide.png", TextKey::pngTooWide},
        {"sixteen-bits.png", TextKey::pngSixteenBits},
        {"interlaced.png", TextKey::pngInterlaced},
        {"rgb4.png", TextKey::pngUnsupported},
        {"bad-data.png", TextKey::pngUndecodable},
    };
    for (const auto& [file, why] : cases) {
        const ArtPicture picture = decodeArt(fixture(file), largestPackPixels);
        EXPECT_EQ(picture.problem, why) << file;
        // A refused picture must hold no pixels, not even rows decoded before the damage was met.
        EXPECT_TRUE(picture.pixels.empty()) << file;
    }
    EXPECT_EQ(decodeArt("", largestPackPixels).problem, TextKey::notPng);
    const std::string_view good = fixture("rgb8.png");
    // Cuts the good file at each length from the 8 bytes of the PNG signature to one byte short of
    // the whole. No prefix may pass, whether the cut falls between chunks or inside one.
    for (std::size_t size = 8; size < good.size(); ++size)
        EXPECT_NE(decodeArt(good.substr(0, size), largestPackPixels).problem, std::nullopt) << "cut at " << size;
}

TEST(ScenePng, TheHeaderSaysHowManyPixelsBeforeAnyIsDecoded) {
    const std::string_view grey = fixture("grey8.png"); // 4 x 2
    // The limit counts bytes, not pixels: 4 x 2 pixels at 4 bytes each need 32, so 32 is enough
    // and 31 is not.
    EXPECT_EQ(decodeArt(grey, 32).problem, std::nullopt);
    EXPECT_EQ(decodeArt(grey, 31).problem, TextKey::packTooLarge);
    // With a limit this high the byte count cannot be what refuses the file; the width has a bound
    // of its own.
    EXPECT_EQ(decodeArt(fixture("huge.png"), std::size_t{1} << 62).problem, TextKey::pngTooWide);
}

// A decoder may adjust colours by such chunks, which would make the pixels depend on the platform.
// With the chunks removed, the files that carry them become byte for byte the plain one.
TEST(ScenePng, OnlyTheColourChunksAreTakenOut) {
    const PngCheck plain = checkPng(fixture("rgb8.png"));
    EXPECT_EQ(plain.bytes, fixture("rgb8.png"));
    // Width, height, bits per channel and PNG colour type, where 2 is RGB without alpha.
    EXPECT_EQ(plain.header, (PngHeader{4, 2, 8, 2}));
    EXPECT_EQ(checkPng(fixture("rgb8-colour-chunks.png")).bytes, fixture("rgb8.png"));
    EXPECT_EQ(checkPng(fixture("rgb8-linear.png")).bytes, fixture("rgb8.png"));
    // Bytes after the PNG's closing chunk are dropped and do not make the file invalid.
    EXPECT_EQ(checkPng(std::string(fixture("rgb8.png")) + "trailing bytes").bytes, fixture("rgb8.png"));
}

// A pack written into a scratch folder: scene.ini and the named fixtures.
class ScenePackFolder : public testing::Test {
protected:
    // Each call empties and refills the same folder, so a path returned earlier then leads to the
    // new pack. Anything a test adds by hand must be added after this call.
    fs::path pack(const std::string& ini, const Files& files = {}) {
        // The folder's name matters: a pack whose scene.ini gives no name takes this one.
        const fs::path folder = scratch.folder / "pack";
        fs::remove_all(folder);
        fs::create_directory(folder);
        write(folder / "scene.ini", ini);
        for (const auto& [name, bytes] : files) write(folder / name, bytes);
        return folder;
    }

    static void write(const fs::path& path, std::string_view bytes) {
        // Binary mode keeps the bytes as they are; text mode on Windows would turn each \n into
        // \r\n and damage a PNG. The temporary stream closes at the end of the statement, so the
        // file is complete before anything loads it.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // By default a load checks the pack and keeps only the sizes of its sheets; a test that reads
    // pixels has to ask for ArtKept::pixels.
    static SceneLoading load(const fs::path& folder, ArtKept kept = ArtKept::sizes) {
        return loadScenePack(folder.wstring(), kept);
    }

    // GoogleTest builds a new fixture object for each test, so each test works with its own
    // ScratchFolder.
    ScratchFolder scratch;
};

SceneProblem atLine(int line, TextKey why, std::string detail = {}) {
    return {"scene.ini", line, why, std::move(detail)};
}

SceneProblem ofFile(std::string file, TextKey why) { return {std::move(file), 0, why}; }

TEST_F(ScenePackFolder, TheTestsOwnPackPassesAndKeepsItsFramesWhenAsked) {
    const fs::path folder = scratch.folder / "tiny";
    fs::create_directory(folder);
    for (const EmbeddedFile& file : tinyPack()) write(folder / file.name, file.bytes);
    const SceneLoading checked = load(folder);
    EXPECT_EQ(checked.problems, Problems{});
    EXPECT_EQ(checked.art.pack.name, "测试方块");
    // Fatal, because the lines below index both sheets.
    ASSERT_EQ(checked.art.sheets.size(), 2u);
    EXPECT_EQ(checked.art.sheets[0].file, "working.png");
    EXPECT_EQ(checked.art.sheets[0].width, 16);
    EXPECT_TRUE(checked.art.sheets[0].pixels.empty()) << "a check keeps no pixels";
    EXPECT_EQ(checked.art.clip(SceneState::working), (ClipArt{0, 8, 8}));
    EXPECT_EQ(checked.art.clip(SceneState::rest), (ClipArt{1, 8, 8}));
    // A state without a clip gives an empty ClipArt here. The fallback to another state's clip
    // happens when the pet is drawn, not in this lookup.
    EXPECT_EQ(checked.art.clip(SceneState::lunch), ClipArt{});

    const SceneLoading kept = load(folder, ArtKept::pixels);
    EXPECT_EQ(kept.problems, Problems{});
    ASSERT_EQ(kept.art.sheets[0].pixels.size(), 16u * 8u);
    EXPECT_EQ(kept.art.sheets[0].pixels[0], 0u) << "the frame's transparent border";
    // Row 1, column 1 of a sheet 16 pixels wide: the first pixel inside the transparent border.
    // The second sheet is 8 wide, so the same place there is 8 + 1.
    EXPECT_EQ(kept.art.sheets[0].pixels[16 + 1], 0xFF3070C0u);
    EXPECT_EQ(kept.art.sheets[1].pixels[8 + 1], 0x80303030u) << "premultiplied";
    EXPECT_EQ(kept.art.sheets[1].pixels.size(), 8u * 8u);
}

TEST_F(ScenePackFolder, WhatKeepsAPackFromBeingShownIsListed) {
    const std::string_view dot = fixture("dot.png");
    const std::string_view frame = fixture("frame-240x200.png");
    // One byte over the limit and not a PNG at all. The expected reason is the size, so the size
    // has to be judged before the contents.
    const std::string overLimit(largestPackPng + 1, 'x');
    // `problems` is compared as an ordered list: where scene.ini and a file are both at fault, the
    // problem of the line comes first.
    struct Case {
        const char* what;
        std::string ini;
        Files files;
        Problems problems;
    };
    // A frame is measured after scaling: 240 x 200 cut into 2 frames at scale 2 gives 120 x 2 =
    // 240 by 400, which is too tall. It must also end inside the pet's 260 x 250: 20 + 240 just
    // fits, 21 + 240 does not. A coin takes 20 x 20, so (240, 230) is its last place. The pixel
    // limit is shared by the pack's sheets: 4096 x 1024 x 4 bytes is exactly 16 MB, so the single
    // dot after it is refused.
    const Case cases[] = {
        {"a frame of 240 x 200, centred on the bottom", "scale=1\nworking=f.png 1 100\n", {{"f.png", frame}}, {}},
        {"a file that is not there", "working=gone.png 1 100\n", {}, {ofFile("gone.png", TextKey::packFileMissing)}},
        {"a damaged file",
         "working=f.png 1 100\n",
         {{"f.png", fixture("truncated.png")}},
         {ofFile("f.png", TextKey::pngTruncated)}},
        {"a file over 4 MB",
         "working=f.png 1 100\n",
         {{"f.png", overLimit}},
         {ofFile("f.png", TextKey::pngTooLarge)}},
        {"a width that does not divide",
         "working=f.png 7 100\n",
         {{"f.png", frame}},
         {atLine(1, TextKey::widthNotDivisible, "240 / 7")}},
        {"frames narrower than a pixel",
         "working=d.png 2 100\n",
         {{"d.png", dot}},
         {atLine(1, TextKey::widthNotDivisible, "1 / 2")}},
        {"a frame over 240 wide",
         "scale=1\nworking=f.png 1 100\n",
         {{"f.png", fixture("frame-241x200.png")}},
         {atLine(2, TextKey::frameTooLarge, "241 × 200")}},
        {"a frame over 200 tall",
         "scale=1\nworking=f.png 1 100\n",
         {{"f.png", fixture("frame-240x201.png")}},
         {atLine(2, TextKey::frameTooLarge, "240 × 201")}},
        {"a frame over 240 wide once scaled",
         "scale=2\nworking=f.png 2 100\n",
         {{"f.png", frame}},
         {atLine(2, TextKey::frameTooLarge, "240 × 400")}},
        {"a frame at the pet's bottom right", "scale=1\nat=20,50\nworking=f.png 1 100\n", {{"f.png", frame}}, {}},
        {"a frame past the pet's right",
         "scale=1\nat=21,50\nworking=f.png 1 100\n",
         {{"f.png", frame}},
         {atLine(3, TextKey::frameOutside)}},
        {"a frame past the pet's bottom",
         "scale=1\nat=0,51\nworking=f.png 1 100\n",
         {{"f.png", frame}},
         {atLine(3, TextKey::frameOutside)}},
        {"a coin at the pet's bottom right", "coin=240,230\nworking=d.png 1 100\n", {{"d.png", dot}}, {}},
        {"a coin past the pet's right",
         "coin=241,0\nworking=d.png 1 100\n",
         {{"d.png", dot}},
         {atLine(1, TextKey::coinOutside)}},
        {"every pixel transparent",
         "working=c.png 1 100\n",
         {{"c.png", fixture("clear.png")}},
         {atLine(0, TextKey::allTransparent)}},
        {"one sheet transparent, another not",
         "working=c.png 1 100\nrest=d.png 1 100\n",
         {{"c.png", fixture("clear.png")}, {"d.png", dot}},
         {}},
        {"16 MB of pixels and one more",
         "scale=1\nworking=big.png 64 100\nrest=d.png 1 100\n",
         {{"big.png", fixture("sheet-4096x1024.png")}, {"d.png", dot}},
         {atLine(2, TextKey::frameTooLarge, "64 × 1024"), ofFile("d.png", TextKey::packTooLarge)}},
        {"one file for two states, read once", "working=d.png 1 100\nrest=d.png 1 100\n", {{"d.png", dot}}, {}},
        {"bad lines and bad files together",
         "name=\nworking=gone.png 1 100\n",
         {},
         {atLine(1, TextKey::badPackName), ofFile("gone.png", TextKey::packFileMissing)}},
        {"a scene.ini over 64 KB",
         std::string(largestSceneIni + 1, '#'),
         {},
         {ofFile("scene.ini", TextKey::sceneIniTooLarge)}},
    };
    for (const Case& c : cases) {
        // The folder is rebuilt for each case, so a file left by one case cannot satisfy the next.
        const SceneLoading loading = load(pack(c.ini, c.files));
        EXPECT_EQ(loading.problems, c.problems) << c.what;
    }
}

TEST_F(ScenePackFolder, OnlyPlainFilesInsideTheFolderAreRead) {
    EXPECT_EQ(load(scratch.folder / "missing").problems,
              Problems{ofFile((scratch.folder / "missing").string(), TextKey::packFolderMissing)});
    fs::create_directory(scratch.folder / "empty");
    EXPECT_EQ(load(scratch.folder / "empty").problems, Problems{ofFile("scene.ini", TextKey::sceneIniMissing)});

    const fs::path folder = pack("working=sub 1 100\n");
    // A directory under a name that scene.ini gives as a picture: it exists, so the reason is that
    // it is not a plain file, not that it is missing.
    fs::create_directory(folder / "sub");
    EXPECT_EQ(load(folder).problems, Problems{ofFile("sub", TextKey::packFileNotPlain)});
    // The file has to go first, since a directory cannot be created under a name already taken by
    // a file. With scene.ini unreadable, its own problem is the only one expected, and `sub` is no
    // longer reported.
    fs::remove(folder / "scene.ini");
    fs::create_directory(folder / "scene.ini");
    EXPECT_EQ(load(folder).problems, Problems{ofFile("scene.ini", TextKey::packFileNotPlain)});

    // What scene.ini does not name is never read, however much there is.
    const fs::path crowded = pack("working=d.png 1 100\n", {{"d.png", fixture("dot.png")}});
    // Reading one of these would give a problem, as none is a PNG, so an empty list shows they
    // were left alone.
    for (int i = 0; i < 1000; ++i) write(crowded / ("junk" + std::to_string(i) + ".png"), "not a picture");
    EXPECT_EQ(load(crowded).problems, Problems{});
    // A path that ends in a separator has an empty last part, so taking the pack's name directly
    // from filename() would give nothing.
    EXPECT_EQ(load(fs::path(crowded.string() + std::string(1, fs::path::preferred_separator))).art.pack.name, "pack")
        << "a folder's name with a separator after it";
}

TEST_F(ScenePackFolder, ALinkIsRefusedWhereverItLeads) {
    const fs::path folder = pack("working=link.png 1 100\n");
    // The link's target is a good picture outside the pack, so the refusal can come only from its
    // being a link.
    write(scratch.folder / "outside.png", fixture("dot.png"));
    std::error_code error;
    // The overload with an error code does not throw where links cannot be made, which leaves the
    // check below to skip the test.
    fs::create_symlink(scratch.folder / "outside.png", folder / "link.png", error);
    // symlink_status describes the link itself; status would follow it and report the plain file
    // it leads to.
    if (!fs::is_symlink(fs::symlink_status(folder / "link.png")))
        GTEST_SKIP() << "this system made no symbolic link (Wine 8 makes none; Windows needs a privilege)";
    EXPECT_EQ(load(folder).problems, Problems{ofFile("link.png", TextKey::packFileNotPlain)});
}

TEST(SceneArtPlace, FramesCentredOnTheBottomAndTheCoinAtTheirTopRight) {
    ScenePack pack;
    const ClipArt clip{0, 10, 8}; // 30 x 24 logical
    // With no place set and the default scale of 3, x is (260 - 30) / 2 = 115 and y is 250 - 24 =
    // 226.
    EXPECT_EQ(frameCorner(pack, clip), (ScenePoint{115, 226}));
    // The coin is 20 wide and ends at the frame's right edge: 115 + 30 - 20 = 125, level with the
    // frame's top.
    EXPECT_EQ(coinStart(pack, clip), (ScenePoint{125, 226}));
    // The steps build on one another: from here on the pack has a place, then a scale of 1, then a
    // coin of its own.
    pack.at = ScenePoint{0, 10};
    pack.scale = 1;
    EXPECT_EQ(frameCorner(pack, clip), (ScenePoint{0, 10}));
    // 0 + 10 - 20 would be -10, so x is held at 0.
    EXPECT_EQ(coinStart(pack, clip), (ScenePoint{0, 10})) << "never left of the pet";
    pack.coin = ScenePoint{7, 9};
    // A place given for the coin is used as it stands, whatever the frame's corner.
    EXPECT_EQ(coinStart(pack, clip), (ScenePoint{7, 9}));
}

} // namespace
