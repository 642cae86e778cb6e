// The settings file: read strictly (a damaged file yields nothing and is never touched),
// written only after the settings pass the working-week check, which guarantees that they read
// back as they are. The eight lines come first; each optional setting follows as one line only
// when it differs from its default, so a file that uses none is the same as ever.
#include "model/settings_file.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <map>
#include <utility>

#include "base/file_io.h"
#include "base/unicode_text.h"
#include "model/amount_text.h"
#include "model/calendar.h"
#include "model/day_lines.h"
#include "model/hotkey.h"
#include "model/scene_pack.h"

namespace {

constexpr std::size_t largestFile = 65535;

using Fields = std::map<std::string_view, std::string_view>;

// Key and value of every line with an "=", keys untrimmed and case-sensitive; nothing when a
// key occurs twice.
std::optional<Fields> fieldsOf(std::string_view bytes) {
    Fields fields;
    while (!bytes.empty()) {
        const std::size_t lineFeed = bytes.find('\n');
        const std::string_view line = bytes.substr(0, lineFeed);
        bytes.remove_prefix(lineFeed == std::string_view::npos ? bytes.size() : lineFeed + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        if (!fields.emplace(line.substr(0, equals), line.substr(equals + 1)).second) {
            return std::nullopt;
        }
    }
    return fields;
}

std::string_view valueOf(const Fields& fields, std::string_view key) {
    const auto found = fields.find(key);
    return found == fields.end() ? std::string_view{} : found->second;
}

// One wide character per byte, so that every byte value keeps its identity on both widths
// of wchar_t.
std::wstring widened(std::string_view bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    for (const char byte : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(byte));
    return text;
}

std::string narrowed(const std::wstring& ascii) { return std::string(ascii.begin(), ascii.end()); }

// A complete base-10 int the way strtol reads one: leading white space, a sign, digits, and
// nothing after them.
std::optional<int> positionValue(const Fields& fields, std::string_view key) {
    const auto found = fields.find(key);
    if (found == fields.end()) return std::nullopt;
    const std::string text(found->second);
    char* stop = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &stop, 10);
    if (stop == text.c_str() || stop != text.c_str() + text.size() || errno == ERANGE || value < INT_MIN ||
        value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::string integerText(int value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

void appendLine(std::string& text, std::string_view key, std::string_view value) {
    text += key;
    text += '=';
    text += value;
    text += '\n';
}

// Minutes after midnight of exactly "HH:mm", or -1.
int minuteOf(std::string_view text) { return text.size() == 5 ? minute(widened(text)) : -1; }

// One optional setting of the file. `value` is the line's value, or empty when the setting holds
// its default and no line is written; `take` reads a value into the settings, and leaves them as
// they are when the value is not of the key's form.
struct OptionalKey {
    std::string_view key;
    std::string (*value)(const Settings&);
    void (*take)(std::string_view value, Settings&);
};

constexpr char firstWeekday = '1';
constexpr char lastWeekday = '7';

std::string lunchValue(const Settings& settings) {
    if (!settings.lunch) return {};
    return narrowed(timeText(settings.lunch->start)) + "-" + narrowed(timeText(settings.lunch->end));
}

// Exactly "HH:mm-HH:mm"; whether the break fits the shift is decided once the shift is known.
void takeLunch(std::string_view value, Settings& settings) {
    if (value.size() != 11 || value[5] != '-') return;
    const int start = minuteOf(value.substr(0, 5));
    const int end = minuteOf(value.substr(6));
    if (start != -1 && end != -1) settings.lunch = LunchBreak{start, end};
}

// A setting whose values other than its default each have a name in the file. A value may have
// more than one name: it is written as the first.
template <class T> using Names = std::pair<T, std::string_view>;

template <class T, std::size_t count> std::string nameOf(const Names<T> (&names)[count], const T& value) {
    for (const auto& [known, name] : names) {
        if (value == known) return std::string(name);
    }
    return {};
}

template <class T, std::size_t count> void takeNamed(const Names<T> (&names)[count], std::string_view text, T& value) {
    for (const auto& [known, name] : names) {
        if (text == name) value = known;
    }
}

constexpr Names<Pace> paceNames[] = {{Pace::eco, "eco"}, {Pace::still, "still"}};

// Either reminder, or both in either order.
constexpr Names<Reminders> remindNames[] = {
    {{true, false}, "end"},
    {{false, true}, "payday"},
    {{true, true}, "end,payday"},
    {{true, true}, "payday,end"},
};

// Chinese, the default, has no name: "lang=zh" reads as any other unknown value, as the default.
constexpr Names<Language> languageNames[] = {{Language::en, "en"}};

std::string opacityValue(const Settings& settings) {
    return settings.opacity == Settings::fullOpacity ? std::string() : integerText(settings.opacity);
}

// One of the choices other than full, in plain digits ("080" is not 80).
void takeOpacity(std::string_view value, Settings& settings) {
    for (const int choice : opacityChoices) {
        if (choice != Settings::fullOpacity && value == integerText(choice)) settings.opacity = choice;
    }
}

std::string weekdayDigits(Weekdays days) {
    std::string digits;
    for (char day = firstWeekday; day <= lastWeekday; ++day) {
        if (days.has(day - '0')) digits += day;
    }
    return digits;
}

// One to seven ISO weekday digits in strictly ascending order.
std::optional<Weekdays> weekdaysOfDigits(std::string_view value) {
    if (value.empty()) return std::nullopt;
    Weekdays days{0};
    char previous = '0';
    for (const char day : value) {
        if (day <= previous || day > lastWeekday) return std::nullopt;
        days.set(day - '0', true);
        previous = day;
    }
    return days;
}

std::string altWeeksValue(const Settings& settings) {
    if (!settings.altWeeks) return {};
    return weekdayDigits(settings.altWeeks->days) + "@" + dateText(civilDate(settings.altWeeks->monday));
}

// Exactly "DIGITS@YYYY-MM-DD", the date a real Monday.
void takeAltWeeks(std::string_view value, Settings& settings) {
    const std::size_t at = value.find('@');
    if (at == std::string_view::npos) return;
    const auto days = weekdaysOfDigits(value.substr(0, at));
    const auto monday = dateFromText(value.substr(at + 1));
    if (!days || !monday || isoWeekday(dayNumber(*monday)) != 1) return;
    settings.altWeeks = AlternateWeeks{*days, dayNumber(*monday)};
}

std::string hoursValue(const Settings& settings) {
    std::string text;
    for (std::size_t day = 0; day < settings.hours.size(); ++day) {
        const auto& own = settings.hours[day];
        if (!own || *own == Shift{settings.start, settings.end}) continue;
        if (!text.empty()) text += ',';
        text += static_cast<char>(firstWeekday + day);
        text += '@';
        text += narrowed(timeText(own->start)) + "-" + narrowed(timeText(own->end));
    }
    return text;
}

// "D@HH:mm-HH:mm" entries joined by commas, weekdays strictly ascending; whether each fits the
// night flag is decided once the shift is known. Anything else: no hours of their own at all.
void takeHours(std::string_view value, Settings& settings) {
    std::array<std::optional<Shift>, 7> hours{};
    char previous = '0';
    while (true) {
        const std::size_t comma = value.find(',');
        const std::string_view entry = value.substr(0, comma);
        if (entry.size() != 13 || entry[1] != '@' || entry[7] != '-') return;
        const char day = entry[0];
        if (day <= previous || day > lastWeekday) return;
        const int start = minuteOf(entry.substr(2, 5));
        const int end = minuteOf(entry.substr(8, 5));
        if (start == -1 || end == -1) return;
        hours[static_cast<std::size_t>(day - firstWeekday)] = Shift{start, end};
        previous = day;
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
    settings.hours = hours;
}

std::string overtimeValue(const Settings& settings) {
    const OvertimeRates& rates = settings.overtime;
    if (rates == OvertimeRates{}) return {};
    return overtimeRateText(rates.workday) + "/" + overtimeRateText(rates.restDay) + "/" +
        overtimeRateText(rates.holiday);
}

// "W/R/H", or "W/R" with the holiday's rate at its default.
void takeOvertime(std::string_view value, Settings& settings) {
    const std::size_t first = value.find('/');
    if (first == std::string_view::npos) return;
    const std::size_t second = value.find('/', first + 1);
    const auto workday = overtimeRate(value.substr(0, first));
    const auto restDay = overtimeRate(
        value.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
    const auto holiday = second == std::string_view::npos ? std::optional<int>(OvertimeRates{}.holiday)
                                                          : overtimeRate(value.substr(second + 1));
    if (workday && restDay && holiday) settings.overtime = {*workday, *restDay, *holiday};
}

// The optional keys in the one order they are written in.
constexpr OptionalKey optionalKeys[] = {
    {"pay",
     [](const Settings& s) {
         return std::string(s.pay == PayBasis::monthly             ? "monthly"
                                : s.pay == PayBasis::monthlyActual ? "monthly-actual"
                                                                   : "");
     },
     [](std::string_view v, Settings& s) {
         if (v == "monthly") s.pay = PayBasis::monthly;
         if (v == "monthly-actual") s.pay = PayBasis::monthlyActual;
     }},
    {"workdays", [](const Settings& s) { return s.workdays == Weekdays{} ? std::string() : weekdayDigits(s.workdays); },
     [](std::string_view v, Settings& s) {
         if (const auto days = weekdaysOfDigits(v)) s.workdays = *days;
     }},
    {"holidays", [](const Settings& s) { return std::string(s.holidays ? "cn" : ""); },
     [](std::string_view v, Settings& s) {
         if (v == "cn") s.holidays = true;
     }},
    {"lunch", lunchValue, takeLunch},
    {"overnight", [](const Settings& s) { return std::string(s.overnight ? "1" : ""); },
     [](std::string_view v, Settings& s) {
         if (v == "1") s.overnight = true;
     }},
    {"countdown", [](const Settings& s) { return std::string(s.countdown ? "1" : ""); },
     [](std::string_view v, Settings& s) {
         if (v == "1") s.countdown = true;
     }},
    {"pace", [](const Settings& s) { return nameOf(paceNames, s.pace); },
     [](std::string_view v, Settings& s) { takeNamed(paceNames, v, s.pace); }},
    {"opacity", opacityValue, takeOpacity},
    {"clickthrough", [](const Settings& s) { return std::string(s.clickThrough ? "1" : ""); },
     [](std::string_view v, Settings& s) {
         if (v == "1") s.clickThrough = true;
     }},
    {"hotkey", [](const Settings& s) { return s.hotkey ? hotkeyText(*s.hotkey) : std::string(); },
     [](std::string_view v, Settings& s) { s.hotkey = hotkeyFromText(v); }},
    {"altweeks", altWeeksValue, takeAltWeeks},
    {"hours", hoursValue, takeHours},
    {"overtime", overtimeValue, takeOvertime},
    {"month", [](const Settings& s) { return std::string(s.month ? "1" : ""); },
     [](std::string_view v, Settings& s) {
         if (v == "1") s.month = true;
     }},
    {"payday", [](const Settings& s) { return s.payday ? integerText(*s.payday) : std::string(); },
     [](std::string_view v, Settings& s) {
         for (int day = 1; day <= 31; ++day) {
             if (v == integerText(day)) s.payday = day;
         }
     }},
    {"mask", [](const Settings& s) { return std::string(s.mask ? "1" : ""); },
     [](std::string_view v, Settings& s) {
         if (v == "1") s.mask = true;
     }},
    {"nocapture", [](const Settings& s) { return std::string(s.noCapture ? "1" : ""); },
     [](std::string_view v, Settings& s) {
         if (v == "1") s.noCapture = true;
     }},
    {"size", [](const Settings& s) { return s.size == Settings::normalSize ? std::string() : integerText(s.size); },
     [](std::string_view v, Settings& s) {
         for (const int choice : sizeChoices) {
             if (choice != Settings::normalSize && v == integerText(choice)) s.size = choice;
         }
     }},
    {"scene", [](const Settings& s) { return isSceneFolder(s.scene) ? s.scene : std::string(); },
     [](std::string_view v, Settings& s) {
         if (isSceneFolder(v)) s.scene = v;
     }},
    {"trayamount", [](const Settings& s) { return std::string(s.trayAmount ? "1" : ""); },
     [](std::string_view v, Settings& s) {
         if (v == "1") s.trayAmount = true;
     }},
    {"remind", [](const Settings& s) { return nameOf(remindNames, s.remind); },
     [](std::string_view v, Settings& s) { takeNamed(remindNames, v, s.remind); }},
    {"lang", [](const Settings& s) { return nameOf(languageNames, s.lang); },
     [](std::string_view v, Settings& s) { takeNamed(languageNames, v, s.lang); }},
};

// Wage and shift, checked as the settings window checks them. A night shift ends before it
// starts on the clock, so it passes the same check with its two times swapped.
std::optional<Settings> shiftOf(const Fields& fields, bool overnight) {
    const std::wstring wage = widened(valueOf(fields, "wage"));
    std::wstring start = widened(valueOf(fields, "start"));
    std::wstring end = widened(valueOf(fields, "end"));
    if (overnight) std::swap(start, end);
    std::wstring error;
    auto settings = parseSettings(wage, start, end, error);
    if (settings && overnight) std::swap(settings->start, settings->end);
    return settings;
}

// Hours of their own that break the night flag's rule drop the whole key; those equal to the
// main shift are no hours of their own.
void takeOnlyFittingHours(Settings& settings) {
    for (auto& own : settings.hours) {
        if (own && (settings.overnight ? own->end >= own->start : own->start >= own->end)) {
            settings.hours = {};
            return;
        }
    }
    for (auto& own : settings.hours) {
        if (own == Shift{settings.start, settings.end}) own.reset();
    }
}

} // namespace

bool isSceneFolder(std::string_view name) { return isWellFormedUtf8(name) && isNameInsideFolder(name); }

std::optional<Settings> settingsFromFileText(std::string_view bytes) {
    const auto fields = fieldsOf(bytes);
    if (!fields || valueOf(*fields, "version") != "1") return std::nullopt;
    Settings settings;
    for (const OptionalKey& key : optionalKeys) {
        if (const auto found = fields->find(key.key); found != fields->end()) key.take(found->second, settings);
    }
    const auto shift = shiftOf(*fields, settings.overnight);
    if (!shift) return std::nullopt;
    settings.wage = shift->wage;
    settings.start = shift->start;
    settings.end = shift->end;
    if (!breakFitsShift(settings)) settings.lunch.reset();
    takeOnlyFittingHours(settings);
    settings.style = valueOf(*fields, "style") == "fishing" ? "fishing" : "farm";
    settings.pinned = valueOf(*fields, "pinned") != "0";
    const auto x = positionValue(*fields, "x");
    const auto y = positionValue(*fields, "y");
    if (x && y) {
        settings.x = *x;
        settings.y = *y;
    }
    return settings;
}

std::string settingsFileText(const Settings& settings) {
    std::string text;
    appendLine(text, "version", "1");
    appendLine(text, "wage", narrowed(wageText(settings.wage)));
    appendLine(text, "start", narrowed(timeText(settings.start)));
    appendLine(text, "end", narrowed(timeText(settings.end)));
    appendLine(text, "style", settings.style == "fishing" ? "fishing" : "farm");
    appendLine(text, "pinned", settings.pinned ? "1" : "0");
    appendLine(text, "x", integerText(settings.x));
    appendLine(text, "y", integerText(settings.y));
    for (const OptionalKey& key : optionalKeys) {
        if (const std::string value = key.value(settings); !value.empty()) appendLine(text, key.key, value);
    }
    return text;
}

std::optional<Settings> loadSettings(const std::wstring& path) {
    const auto bytes = readSmallFile(path, largestFile);
    if (!bytes) return std::nullopt;
    return settingsFromFileText(*bytes);
}

bool saveSettings(const std::wstring& path, const Settings& settings) {
    // What cannot be read back exactly as it is held is refused before the disk is touched:
    // an impossible shift or break, no working day, a negative or non-finite wage, or one with
    // more than two decimals.
    if (!workingWeekError(settings).empty()) return false;
    return replaceFileAtomically(path, settingsFileText(settings));
}
