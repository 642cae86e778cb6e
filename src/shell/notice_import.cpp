#include "shell/notice_import.h"

#include "base/file_io.h"
#include "base/unicode_text.h"
#include "model/holiday_notice.h"
#include "model/imported_calendar.h"
#include "model/settings_file.h"
#include "model/texts.h"
#include "shell/console.h"

namespace {

// A notice saved as UTF-16 takes up to twice the bytes of its text; the text itself is held to
// the reader's own limit.
constexpr std::size_t largestNoticeFile = 2 * largestNoticeText;

int failed(const std::wstring& message) {
    printLine(Stream::error, "brindlework: " + utf8OfWide(message));
    return 1;
}

} // namespace

int runNoticeImport(const Args& args) {
    const std::wstring noticePath = arg(args, L"--import-notice");
    const std::wstring settingsPath = arg(args, L"--settings");
    if (!has(args, L"--settings") || noticePath.empty() || settingsPath.empty()) {
        printLine(Stream::error, "brindlework: usage: --import-notice NOTICE.txt --settings SETTINGS.ini");
        return exitBadSetup;
    }
    // The import speaks the settings file's language, Chinese when there is none to read.
    if (const auto settings = loadSettings(settingsPath)) showLanguage(settings->lang);
    if (entryKind(noticePath) == EntryKind::nothing) return failed(filledText(TextKey::noticeFileMissing, {noticePath}));
    const auto bytes = readSmallFile(noticePath, largestNoticeFile);
    if (!bytes) return failed(filledText(TextKey::noticeFileUnreadable, {noticePath}));
    const auto text = utf8OfSavedText(*bytes);
    if (!text) return failed(filledText(TextKey::noticeEncodingUnknown, {noticePath}));
    const NoticeReading reading = readHolidayNotice(*text);
    if (!reading.notice) return failed(filledText(TextKey::noticeNotImported, {wideOfUtf8(reading.problem)}));

    const std::wstring calendarPath = importedCalendarPath(settingsPath);
    const CalendarImport imported = importNotice(calendarPath, *reading.notice);
    if (imported == CalendarImport::unreadable) return failed(filledText(TextKey::calendarUnreadableAt, {calendarPath}));
    if (imported == CalendarImport::unwritten) return failed(filledText(TextKey::calendarUnwrittenAt, {calendarPath}));
    for (const std::string& line : noticeSummary(*reading.notice)) printLine(Stream::output, line);
    printLine(Stream::output, utf8OfWide(filledText(TextKey::noticeImportedAt, {calendarPath})));
    return 0;
}
