#include "shell/working_week_form.h"

#include "base/ascii_text.h"
#include "base/decimal_text.h"
#include "model/amount_text.h"
#include "model/calendar.h"
#include "model/hotkey.h"

namespace {

// The combination typed in a form: nothing for blank text, else the text read as the file reads
// it. False when the text names no combination.
bool typedHotkey(const std::wstring& text, std::optional<Hotkey>& hotkey) {
    const std::wstring_view typed = trimmed(std::wstring_view(text));
    hotkey.reset();
    if (typed.empty()) return true;
    std::string ascii;
    for (const wchar_t c : typed) {
        if (c < 0x21 || c > 0x7E) return false;
        ascii += static_cast<char>(c);
    }
    hotkey = hotkeyFromText(ascii);
    return hotkey.has_value();
}

// A rate typed in a form, blanks around it allowed; any character beyond ASCII refuses it.
std::optional<int> typedRate(const std::wstring& text) {
    std::string ascii;
    for (const wchar_t c : trimmed(std::wstring_view(text))) {
        if (c < 0x21 || c > 0x7E) return std::nullopt;
        ascii += static_cast<char>(c);
    }
    return overtimeRate(ascii);
}

// The page of the setting that a message of the whole week's check names: the check answers with
// its message alone, and every message but these is of the pay page's settings.
WeekPage pageOfMessage(std::wstring_view message) {
    for (const TextKey week : {TextKey::noWorkdayMessage, TextKey::bigWeekMessage}) {
        if (message == shownText(week)) return WeekPage::week;
    }
    return message == shownText(TextKey::overtimeRateMessage) ? WeekPage::overtime : WeekPage::pay;
}

} // namespace

WorkingWeekEntry workingWeekEntry(const Settings& settings, std::int64_t today) {
    WorkingWeekEntry entry;
    entry.today = today;
    for (std::size_t day = 0; day < settings.hours.size(); ++day) {
        if (!settings.hours[day]) continue;
        entry.dayStart[day] = timeText(settings.hours[day]->start);
        entry.dayEnd[day] = timeText(settings.hours[day]->end);
    }
    if (settings.altWeeks) {
        entry.alternate = true;
        entry.bigWeek = settings.altWeeks->days;
        entry.thisWeekBig = isBigWeek(*settings.altWeeks, today);
    }
    const OvertimeRates& rates = settings.overtime;
    entry.overtimePaid = rates != OvertimeRates{0, 0, 0};
    if (entry.overtimePaid) {
        const auto text = [](int rate) {
            const std::string ascii = overtimeRateText(rate);
            return std::wstring(ascii.begin(), ascii.end());
        };
        entry.overtimeWorkday = text(rates.workday);
        entry.overtimeRestDay = text(rates.restDay);
        entry.overtimeHoliday = text(rates.holiday);
    }
    entry.wage = wageText(settings.wage);
    entry.start = timeText(settings.start);
    entry.end = timeText(settings.end);
    if (settings.lunch) {
        entry.breakStart = timeText(settings.lunch->start);
        entry.breakEnd = timeText(settings.lunch->end);
    }
    entry.pay = settings.pay;
    entry.overnight = settings.overnight;
    entry.workdays = settings.workdays;
    entry.holidays = settings.holidays;
    entry.countdown = settings.countdown;
    entry.month = settings.month;
    if (settings.payday) entry.payday = wideDecimal(*settings.payday);
    entry.noCapture = settings.noCapture;
    entry.remind = settings.remind;
    if (settings.hotkey) {
        const std::string text = hotkeyText(*settings.hotkey);
        entry.hotkey.assign(text.begin(), text.end());
    }
    return entry;
}

std::optional<Settings> parseWorkingWeek(const WorkingWeekEntry& entry, const Settings& current, std::wstring& error,
                                         WeekPage* page) {
    error.clear();
    if (page) *page = WeekPage::pay;
    const auto refuse = [&](WeekPage where, std::wstring_view message) -> std::optional<Settings> {
        error = message;
        if (page) *page = where;
        return std::nullopt;
    };
    const std::optional<double> wage = wageAmount(entry.wage);
    if (!wage) return refuse(WeekPage::pay, refusedWageMessage(entry.pay));
    const int start = minute(entry.start);
    const int end = minute(entry.end);
    if (start == -1 || end == -1) return refuse(WeekPage::pay, shownText(TextKey::timeFormatMessage));
    Settings next = current;
    next.wage = *wage;
    next.start = start;
    next.end = end;
    next.pay = entry.pay;
    next.overnight = entry.overnight;
    next.workdays = entry.workdays;
    next.holidays = entry.holidays;
    next.countdown = entry.countdown;
    next.lunch.reset();
    const bool noBreakStart = trimmed(std::wstring_view(entry.breakStart)).empty();
    const bool noBreakEnd = trimmed(std::wstring_view(entry.breakEnd)).empty();
    if (noBreakStart != noBreakEnd) return refuse(WeekPage::pay, shownText(TextKey::breakIncompleteMessage));
    if (!noBreakStart) {
        const int breakStart = minute(entry.breakStart);
        const int breakEnd = minute(entry.breakEnd);
        if (breakStart == -1 || breakEnd == -1) return refuse(WeekPage::pay, shownText(TextKey::breakFormatMessage));
        next.lunch = LunchBreak{breakStart, breakEnd};
    }
    for (std::size_t day = 0; day < next.hours.size(); ++day) {
        next.hours[day].reset();
        const bool noStart = trimmed(std::wstring_view(entry.dayStart[day])).empty();
        const bool noEnd = trimmed(std::wstring_view(entry.dayEnd[day])).empty();
        if (noStart && noEnd) continue;
        if (noStart != noEnd) {
            const std::wstring_view weekday = shownText(weekdayName(static_cast<int>(day) + 1));
            return refuse(WeekPage::pay, filledText(TextKey::ownHoursIncompleteMessage, {weekday}));
        }
        const Shift own{minute(entry.dayStart[day]), minute(entry.dayEnd[day])};
        if (own.start == -1 || own.end == -1) return refuse(WeekPage::pay, shownText(TextKey::timeFormatMessage));
        // The main shift typed again is no shift of its own.
        if (own != Shift{next.start, next.end}) next.hours[day] = own;
    }
    next.altWeeks.reset();
    if (entry.alternate) {
        const std::int64_t thisMonday = mondayOf(entry.today);
        AlternateWeeks weeks{entry.bigWeek, entry.thisWeekBig ? thisMonday : thisMonday + 7};
        if (current.altWeeks && current.altWeeks->days == weeks.days &&
            isBigWeek(*current.altWeeks, entry.today) == entry.thisWeekBig)
            weeks.monday = current.altWeeks->monday;
        next.altWeeks = weeks;
    }
    next.overtime = OvertimeRates{0, 0, 0};
    if (entry.overtimePaid) {
        const auto workday = typedRate(entry.overtimeWorkday);
        const auto restDay = typedRate(entry.overtimeRestDay);
        const auto holiday = typedRate(entry.overtimeHoliday);
        if (!workday || !restDay || !holiday)
            return refuse(WeekPage::overtime, shownText(TextKey::overtimeRateMessage));
        next.overtime = {*workday, *restDay, *holiday};
    }
    if (!typedHotkey(entry.hotkey, next.hotkey)) return refuse(WeekPage::pet, shownText(TextKey::hotkeyMessage));
    next.month = entry.month;
    next.noCapture = entry.noCapture;
    next.remind = entry.remind;
    next.payday.reset();
    if (const std::wstring_view payday = trimmed(std::wstring_view(entry.payday)); !payday.empty()) {
        const auto day = payday.size() <= 2 ? smallDigitsValue(payday) : std::nullopt;
        if (!day || *day < 1 || *day > 31) return refuse(WeekPage::pet, shownText(TextKey::paydayMessage));
        next.payday = *day;
    }
    error = workingWeekError(next);
    if (!error.empty()) {
        if (page) *page = pageOfMessage(error);
        return std::nullopt;
    }
    return next;
}
