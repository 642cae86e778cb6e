#include "shell/win/day_file_watch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/decimal_text.h"
#include "base/file_io.h"
#include "model/texts.h"
#include "shell/win/notify_icon.h"
#include "shell/win/program_ids.h"
#include "shell/win/shell_state.h"

namespace {

// A file's time stamp and size, as the folder's listing gives them.
struct FileStamp {
    bool present = false;
    FILETIME written{};
    ULONGLONG size = 0;
    bool operator==(const FileStamp& other) const {
        return present == other.present && CompareFileTime(&written, &other.written) == 0 && size == other.size;
    }
};

struct Following {
    HANDLE change = nullptr; // the folder's change notification
    FileStamp holidays;      // the last stamps seen, while only polling
    FileStamp calendar;
    FileStamp overtime;
    FileStamp history;
};
Following following;
std::vector<DayFilesFollower> followers;

FileStamp stampOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return {};
    return {true, data.ftLastWriteTime, (ULONGLONG{data.nFileSizeHigh} << 32) | data.nFileSizeLow};
}

// The folder as the system names it to watch: the settings file's own, else the working folder.
std::wstring watchedFolder() {
    std::wstring folder = containingFolder(shell.configPath);
    return folder.empty() ? L"." : folder;
}

void startPolling() {
    following.holidays = stampOf(userDaysPath(shell.configPath));
    following.calendar = stampOf(importedCalendarPath(shell.configPath));
    following.overtime = stampOf(overtimePath(shell.configPath));
    following.history = stampOf(payHistoryPath(shell.configPath));
    SetTimer(shell.host, dayFilesPollTimer.id, dayFilesPollTimer.period, nullptr);
}

void stopWatching() {
    if (following.change) FindCloseChangeNotification(following.change);
    following.change = nullptr;
}

// What a file's change left unread, as a notice says it: "holidays.txt 中有 2 行无法识别，已跳过";
// empty when it left nothing unread or said the same before.
template <class File> std::wstring unreadPart(const wchar_t* name, const File& before, const File& after) {
    if (before.unreadable == after.unreadable && before.badLines == after.badLines) return {};
    if (after.unreadable) return filledText(TextKey::fileUnreadable, {name});
    if (after.badLines.empty()) return {};
    return filledText(TextKey::fileLinesSkipped, {name, wideDecimal(after.badLines.size())});
}

void tellWhatWasLeftUnread(const UserDays& userDaysBefore, const ImportedCalendar& calendarBefore,
                           const OvertimeList& overtimeBefore) {
    std::wstring notice;
    for (const std::wstring& part : {unreadPart(L"holidays.txt", userDaysBefore, shell.userDays),
                                     unreadPart(L"calendar.txt", calendarBefore, shell.calendar),
                                     unreadPart(L"overtime.txt", overtimeBefore, shell.overtime)}) {
        if (!notice.empty() && !part.empty()) notice += shownText(TextKey::partsJoiner);
        notice += part;
    }
    if (notice.empty()) return;
    showTrayNotice(filledText(TextKey::seeWorkingWeek, {notice, shownText(TextKey::workingWeekTitle)}));
}

// Periods from the same days that pay alike: a period holds nothing but pay keys, which samePay
// compares as the settings file writes them.
bool samePeriods(const std::vector<PayPeriod>& a, const std::vector<PayPeriod>& b) {
    return std::ranges::equal(a, b, [](const PayPeriod& x, const PayPeriod& y) {
        return x.from == y.from && samePay(x.settings, y.settings);
    });
}

} // namespace

void followDayFiles(DayFilesFollower follower) { followers.push_back(follower); }

void startFollowingDayFiles() {
    reloadUserDays();
    reloadImportedCalendar();
    reloadOvertime();
    reloadPayHistory();
    following.change = FindFirstChangeNotificationW(watchedFolder().c_str(), FALSE,
                                                    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE |
                                                        FILE_NOTIFY_CHANGE_SIZE);
    if (following.change == INVALID_HANDLE_VALUE) following.change = nullptr;
    if (!following.change) startPolling();
}

void stopFollowingDayFiles() {
    stopWatching();
    KillTimer(shell.host, dayFilesPollTimer.id);
    KillTimer(shell.host, dayFilesSettleTimer.id);
}

HANDLE dayFolderChange() { return following.change; }

void onDayFolderChanged() {
    // An editor may write a file in several steps: the files are read once the folder is quiet.
    SetTimer(shell.host, dayFilesSettleTimer.id, dayFilesSettleTimer.period, nullptr);
    if (!FindNextChangeNotification(following.change)) {
        stopWatching();
        startPolling();
    }
}

bool onDayFilesTimer(UINT_PTR id) {
    if (id == dayFilesSettleTimer.id) {
        KillTimer(shell.host, id);
        reloadDayFiles();
        return true;
    }
    if (id != dayFilesPollTimer.id) return false;
    const FileStamp holidays = stampOf(userDaysPath(shell.configPath));
    const FileStamp calendar = stampOf(importedCalendarPath(shell.configPath));
    const FileStamp overtime = stampOf(overtimePath(shell.configPath));
    const FileStamp history = stampOf(payHistoryPath(shell.configPath));
    if (holidays == following.holidays && calendar == following.calendar && overtime == following.overtime &&
        history == following.history)
        return true;
    following.holidays = holidays;
    following.calendar = calendar;
    following.overtime = overtime;
    following.history = history;
    reloadDayFiles();
    return true;
}

void reloadDayFiles() {
    const UserDays userDaysBefore = shell.userDays;
    const ImportedCalendar calendarBefore = shell.calendar;
    const OvertimeList overtimeBefore = shell.overtime;
    const PayHistory historyBefore = std::move(shell.history); // read anew just below
    const UserDays& userDays = reloadUserDays();
    const ImportedCalendar& calendar = reloadImportedCalendar();
    const OvertimeList& overtime = reloadOvertime();
    const PayHistory& history = reloadPayHistory();
    const bool changed = userDays.days != userDaysBefore.days || calendar.days != calendarBefore.days ||
        calendar.years != calendarBefore.years || userDays.badLines != userDaysBefore.badLines ||
        calendar.badLines != calendarBefore.badLines || userDays.unreadable != userDaysBefore.unreadable ||
        calendar.unreadable != calendarBefore.unreadable || overtime.periods != overtimeBefore.periods ||
        overtime.badLines != overtimeBefore.badLines || overtime.unreadable != overtimeBefore.unreadable ||
        !samePeriods(history.periods, historyBefore.periods) || history.badLines != historyBefore.badLines ||
        history.unreadable != historyBefore.unreadable;
    if (!changed) return;
    for (const DayFilesFollower follow : followers) follow();
    tellWhatWasLeftUnread(userDaysBefore, calendarBefore, overtimeBefore);
}
