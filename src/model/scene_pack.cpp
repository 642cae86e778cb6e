// The scene.ini reader. A line's meaning depends on its own bytes only; what lines say about each
// other (a clip's coins, a key given twice, the required working clip) is settled after the last
// line, so that the order of the lines never matters.
#include "model/scene_pack.h"

#include <algorithm>
#include <bit>

#include "base/ascii_text.h"
#include "base/unicode_text.h"
#include "model/day_lines.h"
#include "model/scene_texts.h"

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

// The text before the last blank and the word after it; nothing when there is no blank.
std::optional<std::pair<std::string_view, std::string_view>> splitLastWord(std::string_view text) {
    const std::size_t blank = text.find_last_of(" \t");
    if (blank == std::string_view::npos) return std::nullopt;
    return std::pair{trimmed(text.substr(0, blank)), text.substr(blank + 1)};
}

// The comma-separated whole numbers of `text`, each from `least` to `most`; nothing when any is not.
std::optional<std::vector<int>> numberList(std::string_view text, int least, int most) {
    std::vector<int> numbers;
    for (;;) {
        const std::size_t comma = text.find(',');
        const auto value = digitsValue(text.substr(0, comma), static_cast<std::uint64_t>(most));
        if (!value || static_cast<int>(*value) < least) return std::nullopt;
        numbers.push_back(static_cast<int>(*value));
        if (comma == std::string_view::npos) return numbers;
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

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// CON, PRN, AUX, NUL, COM0-9 and LPT0-9, which Windows opens as devices whatever follows a dot.
bool isDeviceName(std::string_view name) {
    std::string base(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    std::ranges::transform(base, base.begin(), upper);
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && isAsciiDigit(base[3]);
}

struct Reader {
    SceneIniReading reading;
    std::array<bool, 5> settingSeen{}; // name, author, scale, at, coin
    std::array<int, sceneStateCount> coinsLine{};
    std::array<std::uint64_t, sceneStateCount> coins{}; // bit f - 1 for frame f

    void problem(int line, std::string_view why, std::string detail = {}) {
        reading.problems.push_back({std::string(sceneIniName), line, why, std::move(detail)});
    }

    void readLine(int number, std::string_view line) {
        line = trimmed(line);
        if (line.empty() || line.front() == '#') return;
        if (!isWellFormedUtf8(line)) return problem(number, sceneText::notUtf8);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return problem(number, sceneText::notKeyValue);
        const std::string_view keyText = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        const auto key = keyOf(keyText);
        if (!key) return problem(number, sceneText::unknownKey, std::string(keyText));
        if (key->key == Key::clip || key->key == Key::coins) return readClipKey(number, *key, keyText, value);
        bool& seen = settingSeen[static_cast<std::size_t>(key->key)];
        if (seen) return problem(number, sceneText::repeatedKey, std::string(keyText));
        if (readSetting(number, key->key, value)) seen = true;
    }

    // True when the value was taken.
    bool readSetting(int number, Key key, std::string_view value) {
        ScenePack& pack = reading.pack;
        switch (key) {
        case Key::name:
            if (!isNameOfLength(value)) return problem(number, sceneText::badName), false;
            pack.name = value;
            return true;
        case Key::author: pack.author = value; return true;
        case Key::scale: {
            const auto scale = digitsValue(value, largestArtScale);
            if (!scale || *scale == 0) return problem(number, sceneText::badScale), false;
            pack.scale = static_cast<int>(*scale);
            return true;
        }
        case Key::at:
        case Key::coin: {
            const auto point = pointOf(value);
            if (!point) return problem(number, sceneText::badPoint), false;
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
        const bool taken = key.key == Key::clip ? reading.pack.clips[index].has_value() : coinsLine[index] != 0;
        if (taken) return problem(number, sceneText::repeatedKey, std::string(keyText));
        if (key.key == Key::coins) {
            const auto frames = numberList(value, 1, mostClipFrames);
            if (!frames) return problem(number, sceneText::badCoins);
            coinsLine[index] = number;
            for (const int frame : *frames) coins[index] |= std::uint64_t{1} << (frame - 1);
            return;
        }
        if (auto clip = clipOf(number, value)) reading.pack.clips[index] = std::move(*clip);
    }

    // "FILE COUNT MS", read from the right so that the file's name may hold blanks.
    std::optional<SceneClip> clipOf(int number, std::string_view value) {
        const auto timesSplit = splitLastWord(value);
        const auto countSplit = timesSplit ? splitLastWord(timesSplit->first) : std::nullopt;
        if (!countSplit || countSplit->first.empty()) return problem(number, sceneText::badClip), std::nullopt;
        const auto count = digitsValue(countSplit->second, mostClipFrames);
        if (!count || *count == 0) return problem(number, sceneText::badCount), std::nullopt;
        auto times = numberList(timesSplit->second, shortestFrameMs, longestFrameMs);
        if (times && times->size() == 1) times->resize(*count, times->front());
        if (!times || times->size() != *count) return problem(number, sceneText::badTimes), std::nullopt;
        const std::string_view file = countSplit->first;
        if (!isNameInsideFolder(file)) return problem(number, sceneText::badFileName, std::string(file)), std::nullopt;
        return SceneClip{std::string(file), std::move(*times), {}, number};
    }

    // A problem among those of the lines, after every one of its own line or before.
    void problemInOrder(int line, std::string_view why) {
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
                problemInOrder(coinsLine[i], clip ? sceneText::badCoins : sceneText::coinsWithoutClip);
                continue;
            }
            for (int frame = 1; frame <= last; ++frame)
                if (coins[i] >> (frame - 1) & 1) clip->coinFrames.push_back(frame);
        }
        if (!reading.pack.clip(SceneState::working)) problem(0, sceneText::noWorkingClip);
    }
};

} // namespace

std::string sceneProblemText(const SceneProblem& problem) {
    std::string text = problem.file;
    if (problem.line > 0) {
        text += sceneText::lineBefore;
        text += paddedDigits(problem.line);
        text += sceneText::lineAfter;
    }
    text += sceneText::whyAfter;
    text += problem.why;
    if (!problem.detail.empty()) {
        text += sceneText::detailBefore;
        text += problem.detail;
        text += sceneText::detailAfter;
    }
    return text;
}

SceneIniReading readSceneIni(std::string_view bytes, std::string_view folderName) {
    Reader reader;
    reader.reading.pack.name = folderName;
    if (bytes.size() > largestSceneIni) {
        reader.problem(0, sceneText::iniTooLarge);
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
