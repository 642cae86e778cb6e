#include "shell/history_view.h"

#include <algorithm>

#include "base/decimal_text.h"
#include "base/unicode_text.h"
#include "model/texts.h"
#include "shell/command_line.h"

namespace {

// A skipped line is shown up to this many characters, as a box of the window's width holds them.
constexpr std::size_t shownCharacters = 40;

std::wstring shortened(const std::string& bytes) {
    std::wstring text = wideOfUtf8(std::string_view(bytes).substr(0, 4 * shownCharacters));
    if (text.size() <= shownCharacters && bytes.size() <= 4 * shownCharacters) return text;
    text.resize(std::min(text.size(), shownCharacters));
    return text + std::wstring(shownText(TextKey::cutMark));
}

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
    const std::size_t count = read.badLines.size();
    if (count == 0) return {};
    std::wstring text = filledText(TextKey::skippedLinesIn, {L"history.txt", wideDecimal(count)});
    const std::size_t listed = count <= room ? count : room - 1;
    for (std::size_t i = 0; i < listed; ++i) {
        const HistoryBadLine& line = read.badLines[i];
        text += L"\r\n" + filledText(TextKey::historySkippedLine, {wideDecimal(line.number), historyFaultText(line.why),
                                                                    shortened(line.text)});
    }
    if (listed < count) text += L"\r\n" + filledText(TextKey::moreSkippedLines, {wideDecimal(count - listed)});
    return text;
}
