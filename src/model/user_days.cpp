// holidays.txt: read line by line as every day file is, and edited by rewriting only the lines of
// the one date being marked.
#include "model/user_days.h"

#include "base/file_io.h"

UserDays parseUserDays(std::string_view bytes) {
    DayList read = readDayLines(bytes);
    return {std::move(read.days), std::move(read.badLines), false};
}

std::wstring userDaysPath(const std::wstring& settingsPath) { return pathBeside(settingsPath, L"holidays.txt"); }

UserDays loadUserDays(const std::wstring& path) { return loadDayFile(path, parseUserDays); }

std::string userDaysTextMarking(std::string_view text, CivilDate date, bool working, bool weekSaysWorking) {
    const int key = dateKey(date);
    const bool lineNeeded = working != weekSaysWorking;
    const std::string_view body = withoutByteOrderMark(text);
    const auto ofDate = [&](std::string_view line) {
        const DayLine read = readDayLine(line);
        return read.kind == DayLineKind::day && read.day.date == key;
    };
    int linesOfDate = 0;
    const std::string_view lineEnd = firstLineEnd(body);
    forEachLine(body, [&](std::string_view line, std::string_view) {
        if (ofDate(line)) ++linesOfDate;
    });

    const std::string_view mark = text.substr(0, text.size() - body.size());
    std::string result(mark);
    int seen = 0;
    forEachLine(body, [&](std::string_view line, std::string_view ending) {
        if (!ofDate(line)) {
            result.append(line).append(ending);
        } else if (++seen == linesOfDate && lineNeeded) {
            result.append(dayLineText(date, working)).append(readDayLine(line).comment).append(ending);
        }
    });
    if (linesOfDate == 0 && lineNeeded) {
        if (result.size() > mark.size() && !result.ends_with('\n')) result += lineEnd;
        result.append(dayLineText(date, working)).append(lineEnd);
    }
    return result;
}

bool markUserDay(const std::wstring& path, CivilDate date, bool working, bool weekSaysWorking) {
    const DayFileBytes file = readDayFile(path);
    if (file.unreadable) return false;
    const std::string next = userDaysTextMarking(file.bytes, date, working, weekSaysWorking);
    if (next == file.bytes) return true;
    return replaceFileAtomically(path, next);
}
