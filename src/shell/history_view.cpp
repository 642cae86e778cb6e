#include "shell/history_view.h"

#include <algorithm>

#include "base/decimal_text.h"
#include "model/texts.h"
#include "shell/command_line.h"
#include "shell/day_file_reports.h"

namespace {

// A skipped line is shown up to this many characters, as a box of the window's width holds them.
constexpr std::size_t shownCharacters = 40;

} // namespace

CivilDate movedMonth(CivilDate month, int by, CivilDate latest) {
    const int index = std::min(month.year * 12 + month.month - 1 + by, latest.year * 12 + latest.month - 1);
    return {index / 12, index % 12 + 1, 1};
}

std::optional<DayRange> exportRange(std::wstring_view first, std::wstring_view last) {
    const auto from = previewDate(first);
    const auto to = previewDate(last);
    if (!from || !to || *from > *to) return std::nullopt;
    return DayRange{*from, *to};
}

std::wstring historyFileReport(const PayHistory& read, std::size_t room) {
    if (read.unreadable) return std::wstring(shownText(TextKey::historyUnreadable));
    if (read.badLines.empty()) return {};
    return skippedLinesText(L"history.txt", read.badLines.size(), room, [&](std::size_t i) {
        const HistoryBadLine& line = read.badLines[i];
        return filledText(TextKey::historySkippedLine, {wideDecimal(line.number), historyFaultText(line.why),
                                                        shortenedLine(line.text, shownCharacters)});
    });
}
