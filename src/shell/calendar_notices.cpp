#include "shell/calendar_notices.h"

#include "base/decimal_text.h"
#include "model/calendar.h"
#include "model/texts.h"

namespace {

constexpr int december = 12;

} // namespace

bool calendarNoticesMayCome(const NoticeRun& run) {
    return !run.checkOrPreview && (!run.testSettingsFile || run.testClock);
}

CalendarNoticesDue calendarNoticesDue(const CalendarSituation& now, const CalendarNoticesTold& told) {
    CalendarNoticesDue due{{}, told};
    if (!calendarNoticesMayCome(now.run) || !now.calendarOn) return due;
    const CivilDate today = civilDate(now.today);
    const auto tell = [&](CalendarNoticeKind kind, int year, std::optional<int>& toldYear) {
        if (calendarKnowsYear(now.imports, year) || toldYear == year) return;
        due.notices.push_back({kind, year});
        toldYear = year;
    };
    tell(CalendarNoticeKind::yearUnknown, today.year, due.told.yearUnknown);
    if (today.month == december) tell(CalendarNoticeKind::nextYearAwaited, today.year + 1, due.told.nextYearAwaited);
    return due;
}

std::wstring calendarNoticeText(const CalendarNotice& notice, std::wstring_view importWindow) {
    const TextKey text =
        notice.kind == CalendarNoticeKind::yearUnknown ? TextKey::yearNotBuiltIn : TextKey::nextYearAwaited;
    return filledText(text, {wideDecimal(notice.year), importWindow});
}
