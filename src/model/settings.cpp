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
#include "model/texts.h"

namespace {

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

std::wstring message(TextKey key) { return std::wstring(shownText(key)); }

// What is wrong with a shift under the night flag, or nothing; `isoWeekday` names a weekday's own.
std::wstring shiftProblem(Shift shift, bool overnight, std::optional<int> isoWeekday) {
    const auto ofShift = [&](TextKey main, TextKey own) {
        return isoWeekday ? filledText(own, {shownText(weekdayName(*isoWeekday))}) : message(main);
    };
    if (!isMinuteOfDay(shift.start) || !isMinuteOfDay(shift.end)) return message(TextKey::timeFormatMessage);
    if (!overnight && shift.start >= shift.end)
        return ofShift(TextKey::dayShiftOrderMessage, TextKey::ownDayShiftOrderMessage);
    if (overnight && shift.end >= shift.start)
        return ofShift(TextKey::nightShiftOrderMessage, TextKey::ownNightShiftOrderMessage);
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

// What is wrong with the break, or nothing.
std::optional<TextKey> breakProblem(const Settings& settings) {
    if (!settings.lunch) return std::nullopt;
    if (!isMinuteOfDay(settings.lunch->start) || !isMinuteOfDay(settings.lunch->end))
        return TextKey::breakFormatMessage;
    const BreakSpan span = breakSpan(settings);
    const int length = shiftLength(settings);
    if (span.length == 0 || span.offset + span.length > length) return TextKey::breakOutsideMessage;
    if (span.length == length) return TextKey::breakWholeShiftMessage;
    return std::nullopt;
}

// What is wrong with the hours of weekdays' own, the alternate weeks or the overtime rates, or
// nothing.
std::wstring patternError(const Settings& settings) {
    for (std::size_t day = 0; day < settings.hours.size(); ++day) {
        if (!settings.hours[day]) continue;
        if (auto problem = shiftProblem(*settings.hours[day], settings.overnight, static_cast<int>(day) + 1);
            !problem.empty())
            return problem;
    }
    if (settings.altWeeks) {
        const Weekdays days = settings.altWeeks->days;
        if (days.bits == 0 || (days.bits & ~Weekdays::everyDay) != 0 || isoWeekday(settings.altWeeks->monday) != 1)
            return message(TextKey::bigWeekMessage);
    }
    for (const int rate : {settings.overtime.workday, settings.overtime.restDay, settings.overtime.holiday}) {
        if (rate < 0 || rate > OvertimeRates::most) return message(TextKey::overtimeRateMessage);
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
        error = shownText(TextKey::wageMessage);
        return std::nullopt;
    }
    const int s = minute(start);
    const int e = minute(end);
    if (s == -1 || e == -1) {
        error = shownText(TextKey::timeFormatMessage);
        return std::nullopt;
    }
    if (s >= e) {
        error = shownText(TextKey::sameDayOrderMessage);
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

bool breakFitsShift(const Settings& settings) { return !breakProblem(settings); }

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

std::wstring_view refusedWageMessage(PayBasis pay) {
    return shownText(pay == PayBasis::daily ? TextKey::wageMessage : TextKey::monthlyWageMessage);
}

std::wstring workingWeekError(const Settings& settings) {
    // The wage must come back exactly from the text the file holds (which may fail to allocate).
    std::optional<double> readBack;
    try {
        readBack = wageAmount(wageText(settings.wage));
    } catch (const std::exception&) {
        readBack.reset();
    }
    if (!readBack || *readBack != settings.wage) return std::wstring(refusedWageMessage(settings.pay));
    if (auto problem = shiftProblem({settings.start, settings.end}, settings.overnight, std::nullopt); !problem.empty())
        return problem;
    if (const auto problem = breakProblem(settings)) return message(*problem);
    if (settings.workdays.bits == 0 || (settings.workdays.bits & ~Weekdays::everyDay) != 0)
        return message(TextKey::noWorkdayMessage);
    if (std::ranges::find(opacityChoices, settings.opacity) == std::end(opacityChoices))
        return message(TextKey::opacityMessage);
    if (std::ranges::find(sizeChoices, settings.size) == std::end(sizeChoices)) return message(TextKey::sizeMessage);
    if (settings.payday && (*settings.payday < 1 || *settings.payday > 31)) return message(TextKey::paydayMessage);
    if (settings.hotkey && hotkeyText(*settings.hotkey).empty()) return message(TextKey::hotkeyMessage);
    return patternError(settings);
}

bool isBigWeek(const AlternateWeeks& weeks, std::int64_t day) {
    const std::int64_t weeksApart = (mondayOf(day) - weeks.monday) / 7;
    return weeksApart % 2 == 0;
}
