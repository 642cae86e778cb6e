// The validators of the user's texts and of a whole working week. The grammar is checked by
// hand on the characters' code values, so that a 16-bit and a 32-bit wchar_t accept exactly the
// same texts and a wage of tens of thousands of digits costs no deep regex recursion.
#include "model/settings.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "base/ascii_text.h"
#include "base/decimal_text.h"
#include "model/amount_text.h"
#include "model/calendar.h"

namespace {

constexpr wchar_t wageMessage[] = L"日薪须为非负有限数字，最多两位小数（0 元合法）。";
constexpr wchar_t timeFormatMessage[] = L"时间请使用 24 小时制 HH:mm，例如 09:00。";
constexpr wchar_t orderMessage[] = L"下班时间须晚于上班时间；仅支持同日班次。";
constexpr wchar_t monthlyWageMessage[] = L"月薪须为非负有限数字，最多两位小数（0 元合法）。";
constexpr wchar_t dayShiftOrderMessage[] = L"下班时间须晚于上班时间；次日下班请选择夜班。";
constexpr wchar_t nightShiftOrderMessage[] = L"夜班次日下班，下班时间须早于上班时间。";
constexpr wchar_t breakFormatMessage[] = L"午休时间请使用 24 小时制 HH:mm，例如 12:00。";
constexpr wchar_t breakIncompleteMessage[] = L"请同时填写午休的开始和结束，或都留空。";
constexpr wchar_t breakOutsideMessage[] = L"午休须在上下班时间之内，且开始早于结束。";
constexpr wchar_t breakWholeShiftMessage[] = L"午休不能占满整个班次，须留有工作时间。";
constexpr wchar_t noWorkdayMessage[] = L"请至少选择一个工作日。";
constexpr wchar_t hotkeyMessage[] =
    L"快捷键须形如 ctrl+alt+shift+b：修饰键按此顺序、至少一个，键为 a–z、0–9 或 f1–f24；留空即不用。";
constexpr wchar_t opacityMessage[] = L"不透明度只能是 100%、80%、60% 或 40%。";
constexpr wchar_t sizeMessage[] = L"大小只能是 100%、150% 或 200%。";
constexpr wchar_t paydayMessage[] = L"发薪日须为 1 到 31 之间的一天。";
constexpr wchar_t dayHoursIncompleteMessage[] = L"的班次请同时填写上班和下班时间，或都留空（按主班次）。";
constexpr wchar_t dayShiftOrderSuffix[] = L"的下班时间须晚于上班时间；次日下班请选择夜班。";
constexpr wchar_t nightShiftOrderSuffix[] = L"的夜班次日下班，下班时间须早于上班时间。";
constexpr wchar_t bigWeekMessage[] = L"大周请至少选择一个工作日。";
constexpr wchar_t overtimeRateMessage[] = L"加班倍数须为 0 到 10 的数字，最多两位小数，例如 1.5。";
constexpr const wchar_t* weekdayNames[] = {L"周一", L"周二", L"周三", L"周四", L"周五", L"周六", L"周日"};

constexpr int minutesPerDay = 1440;
constexpr Weekdays mondayToFriday{0x1F};

// The largest finite double divided by 100: a wage above it could not be scaled to cents.
constexpr double largestWage = 1.7976931348623156e306;

// Whole-text match of [0-9]+(\.[0-9]{1,2})?, only the ASCII digits: full-width and other script
// digits are not part of the grammar.
bool matchesWageGrammar(std::wstring_view text) {
    std::size_t i = 0;
    while (i < text.size() && isAsciiDigit(text[i])) ++i;
    if (i == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != L'.') return false;
    const std::size_t decimals = text.size() - i - 1;
    if (decimals < 1 || decimals > 2) return false;
    for (std::size_t k = i + 1; k < text.size(); ++k) {
        if (!isAsciiDigit(text[k])) return false;
    }
    return true;
}

// The wage in yuan, rounded to cents, or nothing when the text is not an acceptable wage.
std::optional<double> wageValue(const std::wstring& wage) {
    const std::wstring_view w = trimmed(std::wstring_view(wage));
    if (!matchesWageGrammar(w)) return std::nullopt;
    const std::string narrow(w.begin(), w.end()); // ASCII digits and a full stop only
    char* stop = nullptr;
    errno = 0;
    const double value = std::strtod(narrow.c_str(), &stop);
    if (stop == narrow.c_str() || errno == ERANGE) return std::nullopt;
    if (!std::isfinite(value) || value < 0 || value > largestWage) return std::nullopt;
    return std::round(value * 100) / 100;
}

bool isMinuteOfDay(int minutes) { return minutes >= 0 && minutes < minutesPerDay; }

// What is wrong with a shift under the night flag, or nothing; `owner` names a weekday's own.
std::wstring shiftProblem(Shift shift, bool overnight, const wchar_t* owner) {
    if (!isMinuteOfDay(shift.start) || !isMinuteOfDay(shift.end)) return timeFormatMessage;
    if (!overnight && shift.start >= shift.end)
        return owner ? owner + std::wstring(dayShiftOrderSuffix) : dayShiftOrderMessage;
    if (overnight && shift.end >= shift.start)
        return owner ? owner + std::wstring(nightShiftOrderSuffix) : nightShiftOrderMessage;
    return {};
}

// Where the break lies after a shift's start, whether or not it fits it.
BreakSpan breakAfter(int shiftStart, LunchBreak lunch) {
    const auto minutesAfter = [](int from, int to) {
        return ((to - from) % minutesPerDay + minutesPerDay) % minutesPerDay;
    };
    return {minutesAfter(shiftStart, lunch.start), minutesAfter(lunch.start, lunch.end)};
}

bool breakLeavesWork(BreakSpan span, int length) {
    return span.length != 0 && span.offset + span.length <= length && span.length != length;
}

const wchar_t* wageMessageFor(PayBasis pay) { return pay == PayBasis::daily ? wageMessage : monthlyWageMessage; }

// What is wrong with the break, or nothing.
const wchar_t* breakProblem(const Settings& settings) {
    if (!settings.lunch) return nullptr;
    if (!isMinuteOfDay(settings.lunch->start) || !isMinuteOfDay(settings.lunch->end)) return breakFormatMessage;
    const BreakSpan span = breakSpan(settings);
    const int length = shiftLength(settings);
    if (span.length == 0 || span.offset + span.length > length) return breakOutsideMessage;
    if (span.length == length) return breakWholeShiftMessage;
    return nullptr;
}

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

// What is wrong with the hours of weekdays' own, the alternate weeks or the overtime rates, or
// nothing; `page` is told where the setting is.
std::wstring patternError(const Settings& settings, WeekPage* page = nullptr) {
    const auto on = [&](WeekPage where, std::wstring message) {
        if (page) *page = where;
        return message;
    };
    for (std::size_t day = 0; day < settings.hours.size(); ++day) {
        if (!settings.hours[day]) continue;
        if (auto problem = shiftProblem(*settings.hours[day], settings.overnight, weekdayNames[day]); !problem.empty())
            return on(WeekPage::pay, problem);
    }
    if (settings.altWeeks) {
        const Weekdays days = settings.altWeeks->days;
        if (days.bits == 0 || (days.bits & ~Weekdays::everyDay) != 0) return on(WeekPage::week, bigWeekMessage);
        if (isoWeekday(settings.altWeeks->monday) != 1) return on(WeekPage::week, bigWeekMessage);
    }
    for (const int rate : {settings.overtime.workday, settings.overtime.restDay, settings.overtime.holiday}) {
        if (rate < 0 || rate > OvertimeRates::most) return on(WeekPage::overtime, overtimeRateMessage);
    }
    return {};
}

} // namespace

int minute(const std::wstring& text) {
    const std::wstring_view t = trimmed(std::wstring_view(text));
    if (t.size() != 5 || !isAsciiDigit(t[0]) || !isAsciiDigit(t[1]) || t[2] != L':' || !isAsciiDigit(t[3]) ||
        !isAsciiDigit(t[4])) {
        return -1;
    }
    const int hours = *smallDigitsValue(t.substr(0, 2));
    const int minutes = *smallDigitsValue(t.substr(3, 2));
    if (hours > 23 || minutes > 59) return -1;
    return hours * 60 + minutes;
}

std::optional<double> wageAmount(const std::wstring& text) {
    // A text too large to copy fails like any other unacceptable wage.
    try {
        return wageValue(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Settings> parseSettings(const std::wstring& wage, const std::wstring& start, const std::wstring& end,
                                      std::wstring& error) {
    error.clear();
    const std::optional<double> value = wageAmount(wage);
    if (!value) {
        error = wageMessage;
        return std::nullopt;
    }
    const int s = minute(start);
    const int e = minute(end);
    if (s == -1 || e == -1) {
        error = timeFormatMessage;
        return std::nullopt;
    }
    if (s >= e) {
        error = orderMessage;
        return std::nullopt;
    }
    Settings settings;
    settings.wage = *value;
    settings.start = s;
    settings.end = e;
    return settings;
}

Settings withFirstUseWeek(Settings settings) {
    settings.workdays = mondayToFriday;
    settings.holidays = true;
    return settings;
}

bool breakFitsShift(const Settings& settings) { return breakProblem(settings) == nullptr; }

int shiftLength(const Settings& settings) { return shiftLength({settings.start, settings.end}, settings.overnight); }

BreakSpan breakSpan(const Settings& settings) {
    if (!settings.lunch) return {};
    return breakAfter(settings.start, *settings.lunch);
}

Shift shiftOn(const Settings& settings, int isoWeekday) {
    if (isoWeekday >= 1 && isoWeekday <= 7) {
        if (const auto& own = settings.hours[static_cast<std::size_t>(isoWeekday - 1)]) return *own;
    }
    return {settings.start, settings.end};
}

int shiftLength(Shift shift, bool overnight) {
    return overnight ? shift.end + minutesPerDay - shift.start : shift.end - shift.start;
}

BreakSpan breakSpanOn(const Settings& settings, int isoWeekday) {
    if (!settings.lunch) return {};
    const Shift shift = shiftOn(settings, isoWeekday);
    const BreakSpan span = breakAfter(shift.start, *settings.lunch);
    return breakLeavesWork(span, shiftLength(shift, settings.overnight)) ? span : BreakSpan{};
}

std::optional<int> overtimeRate(std::string_view text) {
    // The wage's grammar, in hundredths: "1.5" is 150.
    std::size_t i = 0;
    while (i < text.size() && isAsciiDigit(text[i])) ++i;
    if (i == 0 || i > 2) return std::nullopt;
    int hundredths = *smallDigitsValue(text.substr(0, i)) * 100;
    if (i < text.size()) {
        const std::string_view decimals = text.substr(i + 1);
        if (text[i] != '.' || decimals.empty() || decimals.size() > 2) return std::nullopt;
        for (const char c : decimals) {
            if (!isAsciiDigit(c)) return std::nullopt;
        }
        hundredths += *smallDigitsValue(decimals) * (decimals.size() == 1 ? 10 : 1);
    }
    if (hundredths > OvertimeRates::most) return std::nullopt;
    return hundredths;
}

std::string overtimeRateText(int hundredths) {
    std::string text = std::to_string(hundredths / 100);
    const int cents = hundredths % 100;
    if (cents != 0) {
        text += '.';
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

std::wstring workingWeekError(const Settings& settings) {
    // The wage must come back exactly from the text the file holds (which may fail to allocate).
    std::optional<double> readBack;
    try {
        readBack = wageAmount(wageText(settings.wage));
    } catch (const std::exception&) {
        readBack.reset();
    }
    if (!readBack || *readBack != settings.wage) return wageMessageFor(settings.pay);
    if (auto problem = shiftProblem({settings.start, settings.end}, settings.overnight, nullptr); !problem.empty())
        return problem;
    if (const wchar_t* problem = breakProblem(settings)) return problem;
    if (settings.workdays.bits == 0 || (settings.workdays.bits & ~Weekdays::everyDay) != 0) return noWorkdayMessage;
    if (std::ranges::find(opacityChoices, settings.opacity) == std::end(opacityChoices)) return opacityMessage;
    if (std::ranges::find(sizeChoices, settings.size) == std::end(sizeChoices)) return sizeMessage;
    if (settings.payday && (*settings.payday < 1 || *settings.payday > 31)) return paydayMessage;
    if (settings.hotkey && hotkeyText(*settings.hotkey).empty()) return hotkeyMessage;
    return patternError(settings);
}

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
    const auto refuse = [&](WeekPage where, std::wstring message) -> std::optional<Settings> {
        error = std::move(message);
        if (page) *page = where;
        return std::nullopt;
    };
    const std::optional<double> wage = wageAmount(entry.wage);
    if (!wage) return refuse(WeekPage::pay, wageMessageFor(entry.pay));
    const int start = minute(entry.start);
    const int end = minute(entry.end);
    if (start == -1 || end == -1) return refuse(WeekPage::pay, timeFormatMessage);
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
    if (noBreakStart != noBreakEnd) return refuse(WeekPage::pay, breakIncompleteMessage);
    if (!noBreakStart) {
        const int breakStart = minute(entry.breakStart);
        const int breakEnd = minute(entry.breakEnd);
        if (breakStart == -1 || breakEnd == -1) return refuse(WeekPage::pay, breakFormatMessage);
        next.lunch = LunchBreak{breakStart, breakEnd};
    }
    for (std::size_t day = 0; day < next.hours.size(); ++day) {
        next.hours[day].reset();
        const bool noStart = trimmed(std::wstring_view(entry.dayStart[day])).empty();
        const bool noEnd = trimmed(std::wstring_view(entry.dayEnd[day])).empty();
        if (noStart && noEnd) continue;
        if (noStart != noEnd) return refuse(WeekPage::pay, weekdayNames[day] + std::wstring(dayHoursIncompleteMessage));
        const Shift own{minute(entry.dayStart[day]), minute(entry.dayEnd[day])};
        if (own.start == -1 || own.end == -1) return refuse(WeekPage::pay, timeFormatMessage);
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
        if (!workday || !restDay || !holiday) return refuse(WeekPage::overtime, overtimeRateMessage);
        next.overtime = {*workday, *restDay, *holiday};
    }
    if (!typedHotkey(entry.hotkey, next.hotkey)) return refuse(WeekPage::pet, hotkeyMessage);
    next.month = entry.month;
    next.noCapture = entry.noCapture;
    next.payday.reset();
    if (const std::wstring_view payday = trimmed(std::wstring_view(entry.payday)); !payday.empty()) {
        const auto day = payday.size() <= 2 ? smallDigitsValue(payday) : std::nullopt;
        if (!day || *day < 1 || *day > 31) return refuse(WeekPage::pet, paydayMessage);
        next.payday = *day;
    }
    error = workingWeekError(next);
    if (!error.empty()) {
        if (page) {
            *page = error == noWorkdayMessage ? WeekPage::week : WeekPage::pay;
            if (patternError(next) == error) patternError(next, page);
        }
        return std::nullopt;
    }
    return next;
}

bool isBigWeek(const AlternateWeeks& weeks, std::int64_t day) {
    const std::int64_t weeksApart = (mondayOf(day) - weeks.monday) / 7;
    return weeksApart % 2 == 0;
}
