// The pack loader. What it may allocate is known before it allocates it: scene.ini and each PNG
// are read only up to their limits, and a PNG's pixels only once its header has said how many
// there are and the pack's budget has room for them.
#include "render/scene_art.h"

#include <algorithm>

#include "base/file_io.h"
#include "base/unicode_text.h"
#include "model/texts.h"
#include "render/blend.h"
#include "render/canvas.h"
#include "render/png_check.h"
#include "render/png_pixels.h"
#include "render/sprites.h"

namespace {

constexpr int coinSize = static_cast<int>(coinRows.size()) * 2;

std::wstring withoutTrailingSeparators(std::wstring folder) {
    while (folder.size() > 1 && folderEnds.find(folder.back()) != std::wstring_view::npos) folder.pop_back();
    return folder;
}

class Loader {
public:
    Loader(std::wstring folder, ArtKept kept) : folder_(withoutTrailingSeparators(std::move(folder))), kept_(kept) {}

    SceneLoading load() {
        const std::string folderName = utf8OfWide(splitPath(folder_).name);
        if (entryKind(folder_) == EntryKind::nothing)
            return fileProblem(utf8OfWide(folder_), TextKey::packFolderMissing), done();
        const PackFile ini = readPackFile(sceneIniName, largestSceneIni, TextKey::sceneIniMissing, TextKey::sceneIniTooLarge);
        if (ini.problem) return fileProblem(std::string(sceneIniName), *ini.problem), done();
        SceneIniReading reading = readSceneIni(ini.bytes, folderName);
        loading_.art.pack = std::move(reading.pack);
        loading_.problems = std::move(reading.problems);
        for (std::size_t state = 0; state < sceneStateCount; ++state) {
            if (const auto& clip = loading_.art.pack.clips[state]) loadClip(*clip, loading_.art.clips[state]);
        }
        checkCoin();
        if (decodedAny_ && !visible_ && loading_.problems.empty())
            loading_.problems.push_back({std::string(sceneIniName), 0, TextKey::allTransparent});
        return done();
    }

private:
    SceneLoading done() { return std::move(loading_); }

    void fileProblem(const std::string& file, TextKey why) { loading_.problems.push_back({file, 0, why}); }

    // A file of the pack of at most `limit` bytes, or why it cannot be read.
    struct PackFile {
        std::string bytes;
        std::optional<TextKey> problem;
    };
    PackFile readPackFile(std::string_view name, std::size_t limit, TextKey missing, TextKey tooLarge) const {
        const std::wstring path = folder_ + pathSeparator + wideOfUtf8(name);
        const EntryKind kind = entryKind(path);
        if (kind == EntryKind::nothing) return {{}, missing};
        if (kind != EntryKind::plainFile) return {{}, TextKey::packFileNotPlain};
        auto bytes = readSmallFile(path, limit);
        if (!bytes) return {{}, tooLarge};
        return {std::move(*bytes), std::nullopt};
    }

    void loadClip(const SceneClip& clip, ClipArt& art) {
        const auto known = std::ranges::find(loading_.art.sheets, clip.file, &ArtSheet::file);
        art.sheet = static_cast<int>(known - loading_.art.sheets.begin());
        if (known == loading_.art.sheets.end()) {
            loading_.art.sheets.push_back({clip.file, 0, 0, {}});
            loadSheet(loading_.art.sheets.back());
        }
        const ArtSheet& sheet = loading_.art.sheets[static_cast<std::size_t>(art.sheet)];
        if (sheet.width == 0) return;
        const int count = static_cast<int>(clip.frameMs.size());
        if (sheet.width % count != 0) {
            return clipProblem(clip, TextKey::widthNotDivisible,
                               std::to_string(sheet.width) + " / " + std::to_string(count));
        }
        art.frameWidth = sheet.width / count;
        art.frameHeight = sheet.height;
        const int scale = loading_.art.pack.scale;
        const int width = art.frameWidth * scale;
        const int height = art.frameHeight * scale;
        if (width > widestFrame || height > tallestFrame)
            return clipProblem(clip, TextKey::frameTooLarge, std::to_string(width) + " × " + std::to_string(height));
        const ScenePoint corner = frameCorner(loading_.art.pack, art);
        if (corner.x + width > petWidth || corner.y + height > petHeight) clipProblem(clip, TextKey::frameOutside);
    }

    void clipProblem(const SceneClip& clip, TextKey why, std::string detail = {}) {
        loading_.problems.push_back({std::string(sceneIniName), clip.line, why, std::move(detail)});
    }

    // The sheet's size and, when they are kept, its pixels, when its file is a PNG the pack can
    // show; else its size stays 0.
    void loadSheet(ArtSheet& sheet) {
        const PackFile file = readPackFile(sheet.file, largestPackPng, TextKey::packFileMissing, TextKey::pngTooLarge);
        if (file.problem) return fileProblem(sheet.file, *file.problem);
        ArtPicture picture = decodeArt(file.bytes, largestPackPixels - pixelBytes_);
        if (picture.problem) return fileProblem(sheet.file, *picture.problem);
        pixelBytes_ += 4 * picture.pixels.size();
        decodedAny_ = true;
        visible_ =
            visible_ || std::ranges::any_of(picture.pixels, [](std::uint32_t pixel) { return pixel >> 24 != 0; });
        sheet.width = picture.width;
        sheet.height = picture.height;
        if (kept_ == ArtKept::pixels) sheet.pixels = std::move(picture.pixels);
    }

    void checkCoin() {
        const auto& coin = loading_.art.pack.coin;
        if (coin && (coin->x > petWidth - coinSize || coin->y > petHeight - coinSize))
            loading_.problems.push_back(
                {std::string(sceneIniName), loading_.art.pack.coinLine, TextKey::coinOutside});
    }

    std::wstring folder_;
    ArtKept kept_;
    SceneLoading loading_;
    std::size_t pixelBytes_ = 0;
    bool decodedAny_ = false;
    bool visible_ = false;
};

} // namespace

ArtPicture decodeArt(std::string_view file, std::size_t room) {
    const PngCheck png = checkPng(file);
    if (png.problem) return {0, 0, {}, png.problem};
    const std::size_t count = static_cast<std::size_t>(png.header.width) * static_cast<std::size_t>(png.header.height);
    if (count > room / 4) return {0, 0, {}, TextKey::packTooLarge};
    auto pixels = decodePngPixels(png.bytes, png.header.width, png.header.height);
    if (!pixels) return {0, 0, {}, TextKey::pngUndecodable};
    for (std::uint32_t& pixel : *pixels) pixel = premultiplied(pixel);
    return {png.header.width, png.header.height, std::move(*pixels), std::nullopt};
}

SceneLoading loadScenePack(const std::wstring& folder, ArtKept kept) { return Loader(folder, kept).load(); }

ScenePoint frameCorner(const ScenePack& pack, const ClipArt& clip) {
    if (pack.at) return *pack.at;
    const int width = clip.frameWidth * pack.scale;
    const int height = clip.frameHeight * pack.scale;
    return {(petWidth - width) / 2, petHeight - height};
}

ScenePoint coinStart(const ScenePack& pack, const ClipArt& clip) {
    if (pack.coin) return *pack.coin;
    const ScenePoint corner = frameCorner(pack, clip);
    return {std::max(0, corner.x + clip.frameWidth * pack.scale - coinSize), corner.y};
}
