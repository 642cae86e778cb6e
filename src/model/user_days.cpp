// holidays.txt: read line by line, forgiving about line ends and blanks, strict about the dates
// and the two words; edited by rewriting only the lines of the one date being marked.
#include "model/user_days.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "model/file_io.h"
#include "model/working_week.h"

namespace {

constexpr std::size_t largestFile = 1 << 20;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view restWord = "rest";
constexpr std::string_view workWord = "work";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

int number(std::string_view digits) {
    int value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

// A real "YYYY-MM-DD".
std::optional<CivilDate> dateOf(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!isDigit(text[i])) return std::nullopt;
    }
    const CivilDate date{number(text.substr(0, 4)), number(text.substr(5, 2)), number(text.substr(8, 2))};
    if (!isRealDate(date)) return std::nullopt;
    return date;
}

enum class LineKind { ignored, day, bad };

struct Line {
    LineKind kind = LineKind::ignored;
    MarkedDay day;
};

// One line without its line end; a carriage return left at the end of the file's last line
// counts as a line end too.
Line readLine(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = trimmed(line);
    if (line.empty() || line.front() == '#') return {};
    const auto date = dateOf(line.substr(0, std::min<std::size_t>(line.size(), 10)));
    if (!date || line.size() < 11 || !isBlank(line[10])) return {LineKind::bad, {}};
    const std::string_view word = trimmed(line.substr(10));
    if (word != restWord && word != workWord) return {LineKind::bad, {}};
    return {LineKind::day, {dateKey(*date), word == workWord}};
}

// Calls `visit(line, ending)` for every line of `text`; `ending` is "\n", "\r\n" or empty for a
// last line without one, and is not part of `line`.
template <class Visit> void forEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t lineFeed = text.find('\n');
        std::string_view line = text.substr(0, lineFeed);
        std::string_view ending;
        if (lineFeed != std::string_view::npos) {
            const bool carriageReturn = line.ends_with('\r');
            if (carriageReturn) line.remove_suffix(1);
            ending = text.substr(line.size(), carriageReturn ? 2 : 1);
        }
        text.remove_prefix(line.size() + ending.size());
        visit(line, ending);
    }
}

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    return text;
}

// `value`, not negative, in at least `width` digits.
void appendPadded(std::string& text, int value, int width) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, width - (end - digits))), '0');
    text.append(digits, end);
}

std::string dayLine(CivilDate date, bool working) {
    std::string line;
    appendPadded(line, date.year, 4);
    line += '-';
    appendPadded(line, date.month, 2);
    line += '-';
    appendPadded(line, date.day, 2);
    line += ' ';
    line += working ? workWord : restWord;
    return line;
}

} // namespace

UserDays parseUserDays(std::string_view bytes) {
    UserDays result;
    int number = 0;
    forEachLine(withoutByteOrderMark(bytes), [&](std::string_view line, std::string_view) {
        ++number;
        const Line read = readLine(line);
        if (read.kind == LineKind::day) result.days.push_back(read.day);
        if (read.kind == LineKind::bad) result.badLines.push_back({number, std::string(line)});
    });
    // Stable, so that among the lines of one date the last stays last and is the one kept.
    std::ranges::stable_sort(result.days, {}, &MarkedDay::date);
    std::vector<MarkedDay> unique;
    for (const MarkedDay& day : result.days) {
        if (!unique.empty() && unique.back().date == day.date)
            unique.back() = day;
        else
            unique.push_back(day);
    }
    result.days = std::move(unique);
    return result;
}

std::wstring userDaysPath(const std::wstring& settingsPath) {
    const std::size_t folderEnd = settingsPath.find_last_of(folderEnds);
    const std::wstring folder = folderEnd == std::wstring::npos ? L"" : settingsPath.substr(0, folderEnd + 1);
    return folder + L"holidays.txt";
}

UserDays loadUserDays(const std::wstring& path) {
    const auto bytes = readSmallFile(path, largestFile);
    if (bytes) return parseUserDays(*bytes);
    UserDays none;
    none.unreadable = entryKind(path) != EntryKind::nothing;
    return none;
}

std::string userDaysTextMarking(std::string_view text, CivilDate date, bool working, bool weekSaysWorking) {
    const int key = dateKey(date);
    const bool lineNeeded = working != weekSaysWorking;
    const std::string_view body = withoutByteOrderMark(text);
    int linesOfDate = 0;
    std::string_view lineEnd = "\n";
    bool lineEndSeen = false;
    forEachLine(body, [&](std::string_view line, std::string_view ending) {
        const Line read = readLine(line);
        if (read.kind == LineKind::day && read.day.date == key) ++linesOfDate;
        if (!lineEndSeen && !ending.empty()) {
            lineEnd = ending;
            lineEndSeen = true;
        }
    });

    const std::string_view mark = text.substr(0, text.size() - body.size());
    std::string result(mark);
    int seen = 0;
    forEachLine(body, [&](std::string_view line, std::string_view ending) {
        const Line read = readLine(line);
        if (read.kind != LineKind::day || read.day.date != key) {
            result.append(line).append(ending);
        } else if (++seen == linesOfDate && lineNeeded) {
            result.append(dayLine(date, working)).append(ending);
        }
    });
    if (linesOfDate == 0 && lineNeeded) {
        if (result.size() > mark.size() && !result.ends_with('\n')) result += lineEnd;
        result.append(dayLine(date, working)).append(lineEnd);
    }
    return result;
}

bool markUserDay(const std::wstring& path, CivilDate date, bool working, const Settings& settings) {
    const auto bytes = readSmallFile(path, largestFile);
    if (!bytes && entryKind(path) != EntryKind::nothing) return false;
    const std::string current = bytes.value_or(std::string{});
    const std::string next = userDaysTextMarking(current, date, working, isWorkingDay(settings, {}, date));
    if (next == current) return true;
    return replaceFileAtomically(path, next);
}
