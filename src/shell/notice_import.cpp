#include "shell/notice_import.h"

#include "base/file_io.h"
#include "base/unicode_text.h"
#include "model/holiday_notice.h"
#include "model/imported_calendar.h"
#include "shell/console.h"

namespace {

// A notice saved as UTF-16 takes up to twice the bytes of its text; the text itself is held to
// the reader's own limit.
constexpr std::size_t largestNoticeFile = 2 * largestNoticeText;

int failed(std::string_view message) {
    printLine(Stream::error, "brindlework: " + std::string(message));
    return 1;
}

} // namespace

std::string unreadableCalendarText(const std::wstring& path) { return "无法读取 " + utf8OfWide(path) + "，未作更改。"; }

int runNoticeImport(const Args& args) {
    const std::wstring noticePath = arg(args, L"--import-notice");
    const std::wstring settingsPath = arg(args, L"--settings");
    if (!has(args, L"--settings") || noticePath.empty() || settingsPath.empty()) {
        printLine(Stream::error, "brindlework: usage: --import-notice NOTICE.txt --settings SETTINGS.ini");
        return exitBadSetup;
    }
    const std::string noticeName = utf8OfWide(noticePath);
    if (entryKind(noticePath) == EntryKind::nothing) return failed("没有这个通知文件：" + noticeName);
    const auto bytes = readSmallFile(noticePath, largestNoticeFile);
    if (!bytes) return failed("无法读取通知文件（不是普通文件，或大于 2 MB）：" + noticeName);
    const auto text = utf8OfSavedText(*bytes);
    if (!text) return failed("通知文件的编码无法识别（应为 UTF-8、带 BOM 的 UTF-16 或 GBK）：" + noticeName);
    const NoticeReading reading = readHolidayNotice(*text);
    if (!reading.notice) return failed(reading.problem + "未导入。");

    const std::wstring calendarPath = importedCalendarPath(settingsPath);
    const CalendarImport imported = importNotice(calendarPath, *reading.notice);
    if (imported == CalendarImport::unreadable) return failed(unreadableCalendarText(calendarPath));
    if (imported == CalendarImport::unwritten) return failed("无法写入 " + utf8OfWide(calendarPath) + "，未作更改。");
    for (const std::string& line : noticeSummary(*reading.notice)) printLine(Stream::output, line);
    printLine(Stream::output, "已导入：" + utf8OfWide(calendarPath));
    return 0;
}
