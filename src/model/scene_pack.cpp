// The scene.ini reader. A line's meaning depends on its own bytes only; what lines say about each
// other (a clip's coins, a key given twice, the required working clip) is settled after the last
// line, so that the order of the lines never matters.
#include "model/scene_pack.h"

#include <algorithm>
#include <bit>

#include "base/ascii_text.h"
#include "base/decimal_text.h"
#include "base/unicode_text.h"
#include "model/day_lines.h"

namespace {

constexpr std::string_view coinsSuffix = ".coins";

// The largest coordinate read before the pet's own bounds are checked, far above them.
constexpr std::uint64_t largestCoordinate = 100000;

enum class Key : std::uint8_t { name, author, scale, at, coin, clip, coins };

struct KeyOf {
    Key key;
    SceneState state = SceneState::working;
};

std::optional<KeyOf> keyOf(std::string_view text) {
    if (text == "name") return KeyOf{Key::name};
    if (text == "author") return KeyOf{Key::author};
    if (text == "scale") return KeyOf{Key::scale};
    if (text == "at") return KeyOf{Key::at};
    if (text == "coin") return KeyOf{Key::coin};
    const bool coins = text.ends_with(coinsSuffix);
    if (coins) text.remove_suffix(coinsSuffix.size());
    const auto state = std::ranges::find(sceneStateKeys, text);
    if (state == sceneStateKeys.end()) return std::nullopt;
    return KeyOf{coins ? Key::coins : Key::clip, static_cast<SceneState>(state - sceneStateKeys.begin())};
}

// The comma-separated whole numbers of `text`, each from `least` to `most`, added to `numbers`;
// false when any is not one.
bool readNumbers(std::string_view text, int least, int most, std::vector<int>& numbers) {
    for (;;) {
        const std::size_t comma = text.find(',');
        const auto value = digitsValue(text.substr(0, comma), static_cast<std::uint64_t>(most));
        if (!value || static_cast<int>(*value) < least) return false;
        numbers.push_back(static_cast<int>(*value));
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

std::optional<ScenePoint> pointOf(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = digitsValue(trimmed(text.substr(0, comma)), largestCoordinate);
    const auto y = digitsValue(trimmed(text.substr(comma + 1)), largestCoordinate);
    if (!x || !y) return std::nullopt;
    return ScenePoint{static_cast<int>(*x), static_cast<int>(*y)};
}

bool isNameOfLength(std::string_view name) {
    const std::u32string characters = codePointsOfUtf8(name);
    return !characters.empty() && characters.size() <= static_cast<std::size_t>(mostNameCharacters) &&
        std::ranges::none_of(characters, [](char32_t c) { return c < 0x20 || c == 0x7F; });
}

// CON, PRN, AUX, NUL, COM0-9 and LPT0-9, which Windows opens as devices whatever follows a dot.
bool isDeviceName(std::string_view name) {
    name = name.substr(0, name.find('.'));
    while (name.ends_with(' ')) name.remove_suffix(1);
    if (name.size() != 3 && name.size() != 4) return false;
    char base[4] = {};
    for (std::size_t i = 0; i < name.size(); ++i)
        base[i] = name[i] >= 'a' && name[i] <= 'z' ? name[i] - 'a' + 'A' : name[i];
    const std::string_view word(base, 3);
    if (name.size() == 4) return (word == "COM" || word == "LPT") && isAsciiDigit(base[3]);
    return word == "CON" || word == "PRN" || word == "AUX" || word == "NUL";
}

struct Reader {
    SceneIniReading reading;
    std::array<bool, 5> settingSeen{}; // name, author, scale, at, coin
    std::array<int, sceneStateCount> coinsLine{};
    std::array<std::uint64_t, sceneStateCount> coins{}; // bit f - 1 for frame f

    void problem(int line, TextKey why, std::string_view detail = {}) {
        reading.problems.push_back({std::string(sceneIniName), line, why, std::string(detail)});
    }

    void readLine(int number, std::string_view line) {
        line = trimmed(line);
        if (line.empty() || line.front() == '#') return;
        if (!isWellFormedUtf8(line)) return problem(number, TextKey::lineNotUtf8);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return problem(number, TextKey::lineNotKeyValue);
        const std::string_view keyText = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        const auto key = keyOf(keyText);
        if (!key) return problem(number, TextKey::unknownSceneKey, keyText);
        if (key->key == Key::clip || key->key == Key::coins) return readClipKey(number, *key, keyText, value);
        bool& seen = settingSeen[static_cast<std::size_t>(key->key)];
        if (seen) return problem(number, TextKey::repeatedSceneKey, keyText);
        if (readSetting(number, key->key, value)) seen = true;
    }

    // True when the value was taken.
    bool readSetting(int number, Key key, std::string_view value) {
        ScenePack& pack = reading.pack;
        switch (key) {
        case Key::name:
            if (!isNameOfLength(value)) return problem(number, TextKey::badPackName), false;
            pack.name = value;
            return true;
        case Key::author: pack.author = value; return true;
        case Key::scale: {
            const auto scale = digitsValue(value, largestArtScale);
            if (!scale || *scale == 0) return problem(number, TextKey::badArtScale), false;
            pack.scale = static_cast<int>(*scale);
            return true;
        }
        case Key::at:
        case Key::coin: {
            const auto point = pointOf(value);
            if (!point) return problem(number, TextKey::badScenePoint), false;
            (key == Key::at ? pack.at : pack.coin) = point;
            if (key == Key::coin) pack.coinLine = number;
            return true;
        }
        case Key::clip:
        case Key::coins: break;
        }
        return false;
    }

    void readClipKey(int number, KeyOf key, std::string_view keyText, std::string_view value) {
        const auto index = static_cast<std::size_t>(key.state);
        auto& clip = reading.pack.clips[index];
        if (key.key == Key::clip ? clip.has_value() : coinsLine[index] != 0)
            return problem(number, TextKey::repeatedSceneKey, keyText);
        if (key.key == Key::coins) {
            std::vector<int> frames;
            if (!readNumbers(value, 1, mostClipFrames, frames)) return problem(number, TextKey::badCoinFrames);
            coinsLine[index] = number;
            for (const int frame : frames) coins[index] |= std::uint64_t{1} << (frame - 1);
            return;
        }
        if (const auto why = readClip(value, clip.emplace())) {
            clip.reset();
            return problem(number, *why, why == TextKey::badPackFileName ? clipFileOf(value) : std::string_view());
        }
        clip->line = number;
    }

    // The file of "FILE COUNT MS", read from the right so that the name may hold blanks.
    static std::string_view clipFileOf(std::string_view value) {
        for (int word = 0; word < 2; ++word) value = trimmed(value.substr(0, value.find_last_of(" \t")));
        return value;
    }

    // "FILE COUNT MS" into `clip`, or why it cannot be read.
    static std::optional<TextKey> readClip(std::string_view value, SceneClip& clip) {
        const std::size_t timesAt = value.find_last_of(" \t");
        if (timesAt == std::string_view::npos) return TextKey::badClip;
        const std::string_view rest = trimmed(value.substr(0, timesAt));
        const std::size_t countAt = rest.find_last_of(" \t");
        if (countAt == std::string_view::npos) return TextKey::badClip;
        const std::string_view file = trimmed(rest.substr(0, countAt));
        const auto count = digitsValue(rest.substr(countAt + 1), mostClipFrames);
        if (!count || *count == 0) return TextKey::badFrameCount;
        if (!readNumbers(value.substr(timesAt + 1), shortestFrameMs, longestFrameMs, clip.frameMs))
            return TextKey::badFrameTimes;
        if (clip.frameMs.size() == 1) clip.frameMs.resize(*count, clip.frameMs.front());
        if (clip.frameMs.size() != *count) return TextKey::badFrameTimes;
        if (!isNameInsideFolder(file)) return TextKey::badPackFileName;
        clip.file = file;
        return std::nullopt;
    }

    // A problem among those of the lines, after every one of its own line or before.
    void problemInOrder(int line, TextKey why) {
        const auto after = std::ranges::find_if(reading.problems, [&](const SceneProblem& p) { return p.line > line; });
        reading.problems.insert(after, {std::string(sceneIniName), line, why});
    }

    // What the lines say about each other, once all are read.
    void settle() {
        for (std::size_t i = 0; i < sceneStateCount; ++i) {
            if (coinsLine[i] == 0) continue;
            auto& clip = reading.pack.clips[i];
            const int last = 64 - std::countl_zero(coins[i]);
            if (!clip || last > static_cast<int>(clip->frameMs.size())) {
                problemInOrder(coinsLine[i], clip ? TextKey::badCoinFrames : TextKey::coinsWithoutClip);
                continue;
            }
            for (int frame = 1; frame <= last; ++frame)
                if (coins[i] >> (frame - 1) & 1) clip->coinFrames.push_back(frame);
        }
        if (!reading.pack.clip(SceneState::working)) problem(0, TextKey::noWorkingClip);
    }
};

} // namespace

std::string sceneProblemText(const SceneProblem& problem) {
    const std::wstring file = wideOfUtf8(problem.file);
    const std::wstring why = problem.detail.empty()
        ? std::wstring(shownText(problem.why))
        : filledText(TextKey::sceneProblemDetail, {shownText(problem.why), wideOfUtf8(problem.detail)});
    return utf8OfWide(problem.line > 0
                          ? filledText(TextKey::sceneProblemAtLine, {file, wideDecimal(problem.line), why})
                          : filledText(TextKey::sceneProblemInFile, {file, why}));
}

SceneIniReading readSceneIni(std::string_view bytes, std::string_view folderName) {
    Reader reader;
    reader.reading.pack.name = folderName;
    if (bytes.size() > largestSceneIni) {
        reader.problem(0, TextKey::sceneIniTooLarge);
        return std::move(reader.reading);
    }
    int number = 0;
    forEachLine(withoutByteOrderMark(bytes),
                [&](std::string_view line, std::string_view) { reader.readLine(++number, line); });
    reader.settle();
    return std::move(reader.reading);
}

bool isNameInsideFolder(std::string_view name) {
    // Windows drops a name's trailing dots and blanks, and would open another file than POSIX does.
    if (name.empty() || name.back() == '.' || name.back() == ' ') return false;
    const bool unsafe = std::ranges::any_of(name, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || std::string_view("/\\:<>\"|?*").find(c) != std::string_view::npos;
    });
    return !unsafe && !isDeviceName(name);
}
