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
#include "model/amount_text.h"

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

const wchar_t* wageMessageFor(PayBasis pay) { return pay == PayBasis::monthly ? monthlyWageMessage : wageMessage; }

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

int shiftLength(const Settings& settings) {
    return settings.overnight ? settings.end + minutesPerDay - settings.start : settings.end - settings.start;
}

BreakSpan breakSpan(const Settings& settings) {
    if (!settings.lunch) return {};
    const auto minutesAfter = [](int from, int to) {
        return ((to - from) % minutesPerDay + minutesPerDay) % minutesPerDay;
    };
    return {minutesAfter(settings.start, settings.lunch->start),
            minutesAfter(settings.lunch->start, settings.lunch->end)};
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
    if (!isMinuteOfDay(settings.start) || !isMinuteOfDay(settings.end)) return timeFormatMessage;
    if (!settings.overnight && settings.start >= settings.end) return dayShiftOrderMessage;
    if (settings.overnight && settings.end >= settings.start) return nightShiftOrderMessage;
    if (const wchar_t* problem = breakProblem(settings)) return problem;
    if (settings.workdays.bits == 0 || (settings.workdays.bits & ~Weekdays::everyDay) != 0) return noWorkdayMessage;
    if (std::ranges::find(opacityChoices, settings.opacity) == std::end(opacityChoices)) return opacityMessage;
    if (settings.hotkey && hotkeyText(*settings.hotkey).empty()) return hotkeyMessage;
    return {};
}

WorkingWeekEntry workingWeekEntry(const Settings& settings) {
    WorkingWeekEntry entry;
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
    if (settings.hotkey) {
        const std::string text = hotkeyText(*settings.hotkey);
        entry.hotkey.assign(text.begin(), text.end());
    }
    return entry;
}

std::optional<Settings> parseWorkingWeek(const WorkingWeekEntry& entry, const Settings& current, std::wstring& error) {
    error.clear();
    const std::optional<double> wage = wageAmount(entry.wage);
    if (!wage) {
        error = wageMessageFor(entry.pay);
        return std::nullopt;
    }
    const int start = minute(entry.start);
    const int end = minute(entry.end);
    if (start == -1 || end == -1) {
        error = timeFormatMessage;
        return std::nullopt;
    }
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
    if (noBreakStart != noBreakEnd) {
        error = breakIncompleteMessage;
        return std::nullopt;
    }
    if (!noBreakStart) {
        const int breakStart = minute(entry.breakStart);
        const int breakEnd = minute(entry.breakEnd);
        if (breakStart == -1 || breakEnd == -1) {
            error = breakFormatMessage;
            return std::nullopt;
        }
        next.lunch = LunchBreak{breakStart, breakEnd};
    }
    if (!typedHotkey(entry.hotkey, next.hotkey)) {
        error = hotkeyMessage;
        return std::nullopt;
    }
    error = workingWeekError(next);
    if (!error.empty()) return std::nullopt;
    return next;
}
