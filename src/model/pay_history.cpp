// history.txt: a period's keys go through the settings file's own reader and writer, so that a
// line means exactly what the same keys mean in settings.ini; a line is good only when it is what
// the writer would write for what the reader made of it, in any order of its keys.
#include "model/pay_history.h"

#include <algorithm>
#include <climits>

#include "base/ascii_text.h"
#include "base/file_io.h"
#include "model/day_lines.h"
#include "model/settings_file.h"
#include "model/texts.h"

namespace {

constexpr std::string_view fromTheStart = "-";

// The words of a line, parted by blanks.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    while (true) {
        line = trimmed(line);
        if (line.empty()) return words;
        std::size_t end = 0;
        while (end < line.size() && !isBlank(line[end])) ++end;
        words.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
}

// The settings file's pay lines for `settings`, in its order.
std::vector<std::string> payLinesOf(const Settings& settings) {
    std::vector<std::string> lines;
    forEachLine(settingsFileText(settings), [&](std::string_view line, std::string_view) {
        const std::string_view key = line.substr(0, line.find('='));
        if (std::ranges::find(payKeys, key) != std::end(payKeys)) lines.emplace_back(line);
    });
    return lines;
}

std::string payText(const Settings& settings) {
    std::string text;
    for (const std::string& line : payLinesOf(settings)) {
        if (!text.empty()) text += ' ';
        text += line;
    }
    return text;
}

struct ReadLine {
    enum class Kind { ignored, period, bad } kind = Kind::ignored;
    PayPeriod period;
    HistoryFault why = HistoryFault::date;
};

ReadLine bad(HistoryFault why) { return {ReadLine::Kind::bad, {}, why}; }

// wage, start and end lead the pay keys and are written whatever their values.
constexpr std::ptrdiff_t alwaysWritten = 3;

bool isOptionalKey(std::string_view key) {
    return std::ranges::find(payKeys, key) - std::begin(payKeys) >= alwaysWritten;
}

// One line on its own: whether "-" and the order of dates hold is for the file to say. wage, start
// and end are taken as the settings file takes them; an optional key whose value is not of its
// form, or at its default, would read as nothing there, and is refused here.
ReadLine readLine(std::string_view line) {
    line = trimmed(withoutByteOrderMark(trimmed(line)));
    if (line.empty() || line.front() == '#') return {};
    const std::vector<std::string_view> words = wordsOf(line);
    PayPeriod period;
    if (words.front() != fromTheStart) {
        const auto date = dateFromText(words.front());
        if (!date) return bad(HistoryFault::date);
        period.from = dateKey(*date);
    }
    std::vector<std::string_view> keys;
    std::vector<std::string_view> optionalPairs;
    std::string fileText = "version=1\n";
    for (const std::string_view pair : std::span(words).subspan(1)) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return bad(HistoryFault::notAPair);
        const std::string_view key = pair.substr(0, equals);
        if (std::ranges::find(payKeys, key) == std::end(payKeys)) return bad(HistoryFault::unknownKey);
        if (std::ranges::find(keys, key) != keys.end()) return bad(HistoryFault::repeatedKey);
        keys.push_back(key);
        if (isOptionalKey(key)) optionalPairs.push_back(pair);
        fileText.append(pair).append("\n");
    }
    const auto settings = settingsFromFileText(fileText);
    if (!settings) return bad(HistoryFault::value);
    const std::vector<std::string> written = payLinesOf(*settings);
    const auto writtenOptional = std::span(written).subspan(alwaysWritten);
    if (writtenOptional.size() != optionalPairs.size() ||
        !std::ranges::all_of(writtenOptional,
                             [&](std::string_view w) { return std::ranges::find(optionalPairs, w) != optionalPairs.end(); }))
        return bad(HistoryFault::value);
    period.settings = *settings;
    return {ReadLine::Kind::period, period, {}};
}

// The history of `bytes`, with the line number of each period in `numbers`.
PayHistory readHistory(std::string_view bytes, std::vector<int>& numbers) {
    PayHistory history;
    int number = 0;
    forEachLine(withoutByteOrderMark(bytes), [&](std::string_view line, std::string_view) {
        ++number;
        ReadLine read = readLine(line);
        if (read.kind == ReadLine::Kind::period && !history.periods.empty()) {
            const std::optional<int> previous = history.periods.back().from;
            if (!read.period.from)
                read = bad(HistoryFault::dashNotFirst);
            else if (previous && *read.period.from <= *previous)
                read = bad(HistoryFault::notAfterPrevious);
        }
        if (read.kind == ReadLine::Kind::period) {
            history.periods.push_back(std::move(read.period));
            numbers.push_back(number);
        }
        if (read.kind == ReadLine::Kind::bad) history.badLines.push_back({number, std::string(line), read.why});
    });
    return history;
}

// `text` with `period` in the place its date gives it: over the line of a period of the same
// date, else before the first period after it, else at the end. Every other line stays as it was;
// an added line ends the way the file's lines end.
std::string withPeriod(std::string_view text, const PayPeriod& period) {
    std::vector<int> numbers;
    const PayHistory history = readHistory(text, numbers);
    int replaced = 0;
    int before = 0;
    for (std::size_t i = 0; i < history.periods.size(); ++i) {
        if (history.periods[i].from == period.from) replaced = numbers[i];
        if (history.periods[i].from > period.from && before == 0) before = numbers[i];
    }
    const std::string_view body = withoutByteOrderMark(text);
    const std::string_view lineEnd = firstLineEnd(body);
    const std::string newLine = payHistoryLine(period);
    std::string result(text.substr(0, text.size() - body.size()));
    const std::size_t markSize = result.size();
    int number = 0;
    forEachLine(body, [&](std::string_view line, std::string_view ending) {
        ++number;
        if (number == replaced) {
            result.append(newLine).append(ending.empty() ? lineEnd : ending);
            return;
        }
        if (number == before && replaced == 0) result.append(newLine).append(lineEnd);
        result.append(line).append(ending);
    });
    if (replaced == 0 && before == 0) {
        if (result.size() > markSize && !result.ends_with('\n')) result += lineEnd;
        result.append(newLine).append(lineEnd);
    }
    return result;
}

// Reads the history beside the settings file, and writes what `change` makes of it (nothing:
// there is nothing to write).
template <class Change> bool rewriteHistory(const std::wstring& settingsPath, Change change) {
    const std::wstring path = payHistoryPath(settingsPath);
    const DayFileBytes file = readDayFile(path);
    if (file.unreadable) return false;
    const bool exists = !file.bytes.empty() || entryKind(path) != EntryKind::nothing;
    const auto next = change(exists ? std::optional<std::string>(file.bytes) : std::nullopt);
    return !next || replaceFileAtomically(path, *next);
}

} // namespace

PayHistory parsePayHistory(std::string_view bytes) {
    std::vector<int> numbers;
    return readHistory(bytes, numbers);
}

std::wstring payHistoryPath(const std::wstring& settingsPath) { return pathBeside(settingsPath, L"history.txt"); }

PayHistory loadPayHistory(const std::wstring& path) { return loadDayFile(path, parsePayHistory); }

std::string payHistoryLine(const PayPeriod& period) {
    const std::string from = period.from ? dateText(civilDateOfKey(*period.from)) : std::string(fromTheStart);
    return from + " " + payText(period.settings);
}

bool samePay(const Settings& a, const Settings& b) { return payText(a) == payText(b); }

std::optional<std::string> historyAfterSave(const std::optional<std::string>& text, const std::optional<Settings>& before,
                                            const Settings& after, CivilDate today) {
    if (!before || samePay(*before, after)) return std::nullopt;
    std::string next(text.value_or(""));
    if (parsePayHistory(next).periods.empty()) next = withPeriod(next, {std::nullopt, *before});
    return withPeriod(next, {dateKey(today), after});
}

std::optional<std::string> historyAfterStart(const std::optional<std::string>& text, const Settings& inForce,
                                             CivilDate today) {
    if (!text) return std::nullopt;
    const PayHistory history = parsePayHistory(*text);
    if (!history.periods.empty() && samePay(history.periods.back().settings, inForce)) return std::nullopt;
    return withPeriod(*text, {dateKey(today), inForce});
}

// The table's reasons are in HistoryFault's order.
static_assert(static_cast<int>(TextKey::historyFaultValue) - static_cast<int>(TextKey::historyFaultDate) ==
              static_cast<int>(HistoryFault::value));

std::wstring_view historyFaultText(HistoryFault why) {
    return shownText(textAfter(TextKey::historyFaultDate, static_cast<int>(why)));
}

bool recordPayChange(const std::wstring& settingsPath, const std::optional<Settings>& before, const Settings& after,
                     CivilDate today) {
    // Not read at all then: an unreadable history must not keep the pet from being moved.
    if (!before || samePay(*before, after)) return true;
    return rewriteHistory(settingsPath,
                          [&](const std::optional<std::string>& text) { return historyAfterSave(text, before, after, today); });
}

bool recordPayInForce(const std::wstring& settingsPath, const Settings& inForce, CivilDate today) {
    return rewriteHistory(settingsPath,
                          [&](const std::optional<std::string>& text) { return historyAfterStart(text, inForce, today); });
}

const Settings& settingsOfDay(const Settings& inForce, std::span<const PayPeriod> history, std::int64_t day,
                              std::int64_t today) {
    if (day >= today || history.empty()) return inForce;
    const int key = dateKey(civilDate(day));
    const auto after = std::ranges::upper_bound(history, key, {}, [](const PayPeriod& p) { return p.from.value_or(INT_MIN); });
    return after == history.begin() ? history.front().settings : std::prev(after)->settings;
}
