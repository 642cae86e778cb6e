// What the tray tells of China's official calendar while it is on: that it does not know the
// year of today, so that the pay goes by the working weekdays alone, and, from 1 December, that
// the coming year is still to be imported. Each is told once for its year in a program's run.
// Portable and free of Windows types: decided and worded here, put up by the day watch.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/imported_calendar.h"

enum class CalendarNoticeKind {
    yearUnknown,     // today's year is neither built in nor imported
    nextYearAwaited, // December, and the coming year is neither
};

struct CalendarNotice {
    CalendarNoticeKind kind;
    int year;
    bool operator==(const CalendarNotice&) const = default;
};

// How the program runs. A check or a preview tells nothing, nor does a run on a test settings
// file unless a test set its clock: the tests that do not ask for notices never meet one.
struct NoticeRun {
    bool checkOrPreview = false;
    bool testSettingsFile = false;
    bool testClock = false;
};

bool calendarNoticesMayCome(const NoticeRun& run);

// The years told so far in this run, one for each kind.
struct CalendarNoticesTold {
    std::optional<int> yearUnknown;
    std::optional<int> nextYearAwaited;
    bool operator==(const CalendarNoticesTold&) const = default;
};

struct CalendarSituation {
    NoticeRun run;
    bool calendarOn = false; // settings in force, and they follow the official calendar
    std::int64_t today = 0;  // the Beijing day
    CalendarImports imports;
};

struct CalendarNoticesDue {
    std::vector<CalendarNotice> notices; // to be told in this order
    CalendarNoticesTold told;            // once they are
};

// The notices due in `now`, given what was told before.
CalendarNoticesDue calendarNoticesDue(const CalendarSituation& now, const CalendarNoticesTold& told);

// The notice as the user reads it; `importWindow` is the title of the window that imports a notice
// of the State Council.
std::wstring calendarNoticeText(const CalendarNotice& notice, std::wstring_view importWindow);
