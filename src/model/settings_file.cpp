// The settings file: read strictly (a damaged file yields nothing and is never touched),
// written only after the settings survive a round trip through their own text.
#include "model/settings_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <locale>
#include <map>
#include <sstream>

#include "model/earnings.h"
#include "model/file_io.h"

namespace {

constexpr std::size_t largestFile = 65535;

using Fields = std::map<std::string_view, std::string_view>;

// Key and value of every line with an "=", keys untrimmed and case-sensitive; nothing when a
// key occurs twice.
std::optional<Fields> fieldsOf(std::string_view bytes) {
    Fields fields;
    while (!bytes.empty()) {
        const std::size_t lineFeed = bytes.find('\n');
        const std::string_view line = bytes.substr(0, lineFeed);
        bytes.remove_prefix(lineFeed == std::string_view::npos ? bytes.size() : lineFeed + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        if (!fields.emplace(line.substr(0, equals), line.substr(equals + 1)).second) {
            return std::nullopt;
        }
    }
    return fields;
}

std::string_view valueOf(const Fields& fields, std::string_view key) {
    const auto found = fields.find(key);
    return found == fields.end() ? std::string_view{} : found->second;
}

// One wide character per byte, so that every byte value keeps its identity on both widths
// of wchar_t.
std::wstring widened(std::string_view bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    for (const char byte : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(byte));
    return text;
}

std::string narrowed(const std::wstring& ascii) { return std::string(ascii.begin(), ascii.end()); }

// A complete base-10 int the way strtol reads one: leading white space, a sign, digits, and
// nothing after them.
std::optional<int> positionValue(const Fields& fields, std::string_view key) {
    const auto found = fields.find(key);
    if (found == fields.end()) return std::nullopt;
    const std::string text(found->second);
    char* stop = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &stop, 10);
    if (stop == text.c_str() || stop != text.c_str() + text.size() || errno == ERANGE ||
        value < INT_MIN || value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

std::optional<Settings> settingsFromFileText(std::string_view bytes) {
    const auto fields = fieldsOf(bytes);
    if (!fields || valueOf(*fields, "version") != "1") return std::nullopt;
    std::wstring error;
    auto settings =
        parseSettings(widened(valueOf(*fields, "wage")), widened(valueOf(*fields, "start")),
                      widened(valueOf(*fields, "end")), error);
    if (!settings) return std::nullopt;
    settings->style = valueOf(*fields, "style") == "fishing" ? "fishing" : "farm";
    settings->pinned = valueOf(*fields, "pinned") != "0";
    const auto x = positionValue(*fields, "x");
    const auto y = positionValue(*fields, "y");
    if (x && y) {
        settings->x = *x;
        settings->y = *y;
    }
    return settings;
}

std::string settingsFileText(const Settings& settings) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << "version=1\n"
         << "wage=" << narrowed(wageText(settings.wage)) << '\n'
         << "start=" << narrowed(timeText(settings.start)) << '\n'
         << "end=" << narrowed(timeText(settings.end)) << '\n'
         << "style=" << (settings.style == "fishing" ? "fishing" : "farm") << '\n'
         << "pinned=" << (settings.pinned ? '1' : '0') << '\n'
         << "x=" << settings.x << '\n'
         << "y=" << settings.y << '\n';
    return text.str();
}

std::optional<Settings> loadSettings(const std::wstring& path) {
    const auto bytes = readSmallFile(path, largestFile);
    if (!bytes) return std::nullopt;
    return settingsFromFileText(*bytes);
}

bool saveSettings(const std::wstring& path, const Settings& settings) {
    // What cannot be read back exactly as it is held is refused before the disk is touched:
    // an impossible shift, a negative or non-finite wage, or one with more than two decimals.
    std::wstring error;
    const auto readBack = parseSettings(wageText(settings.wage), timeText(settings.start),
                                        timeText(settings.end), error);
    if (!readBack || readBack->wage != settings.wage) return false;
    if (!replaceFileAtomically(path, settingsFileText(settings))) return false;
    // A save cut short (a crash, a kill) leaves its temporary file behind; the next one clears it.
    removeAbandonedTemporaryFiles(path);
    return true;
}
