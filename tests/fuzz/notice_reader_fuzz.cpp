// libFuzzer's entry for the readers of what a user pastes or saves: the bytes go the way an imported
// notice goes (decoded as a saved file, read as a notice, summed up, written into calendar.txt)
// and are read as calendar.txt and holidays.txt themselves. Besides a crash, a sanitizer's report
// or a hang, a promise of the headers that does not hold stops the run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/unicode_text.h"
#include "model/holiday_notice.h"
#include "model/imported_calendar.h"
#include "model/user_days.h"

namespace {

// The year a user gives when the text names none.
constexpr int givenYear = 2026;
constexpr CivilDate dayWithoutNotice{givenYear, 10, 1};

void expect(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

bool strictlyAscending(const auto& values, auto projection) {
    return std::ranges::adjacent_find(values, std::ranges::greater_equal{}, projection) == std::ranges::end(values);
}

// The days of `text` other than those of `date`, which marking `date` must leave as they were.
std::vector<MarkedDay> otherDays(std::string_view text, CivilDate date) {
    std::vector<MarkedDay> days = parseUserDays(text).days;
    std::erase_if(days, [&](const MarkedDay& day) { return day.date == dateKey(date); });
    return days;
}

void markUserDays(std::string_view text, CivilDate date) {
    const UserDays before = parseUserDays(text);
    expect(strictlyAscending(before.days, &MarkedDay::date), "the user's days are ascending, one per date");
    for (const bool working : {false, true}) {
        const std::string after = userDaysTextMarking(text, date, working, false);
        const UserDays read = parseUserDays(after);
        expect(otherDays(after, date) == otherDays(text, date), "marking a date changes no other date");
        expect(read.badLines.size() == before.badLines.size(), "marking a date adds or removes no bad line");
        const auto marked = std::ranges::find(read.days, dateKey(date), &MarkedDay::date);
        expect(working ? marked != read.days.end() && marked->working : marked == read.days.end(),
               "a date is marked only when the week does not say the same");
    }
}

// Texts that are a notice of the year's arrangement for certain: its title written out with a year
// of one to four digits, or no title of any notice ("…的通知") at all, since there is no "知" then.
bool isArrangementForCertain(std::string_view text) {
    constexpr std::string_view about = "关于";
    for (std::size_t at = text.find(about); at != std::string_view::npos; at = text.find(about, at + 1)) {
        const std::string_view rest = text.substr(at + about.size());
        const auto digits = std::ranges::find_if_not(rest, [](char c) { return c >= '0' && c <= '9'; }) - rest.begin();
        if (digits >= 1 && digits <= 4 &&
            rest.substr(static_cast<std::size_t>(digits)).starts_with("年部分节假日安排的通知"))
            return true;
    }
    return text.find("知") == std::string_view::npos;
}

// One of the names an item gives ("中秋节、国庆节"), blanks around it aside.
bool namesIt(std::string_view names, std::string_view festival) {
    constexpr std::string_view separator = "、";
    for (;;) {
        const std::size_t end = names.find(separator);
        std::string_view name = names.substr(0, end);
        while (name.starts_with(' ')) name.remove_prefix(1);
        while (name.ends_with(' ')) name.remove_suffix(1);
        if (name == festival) return true;
        if (end == std::string_view::npos) return false;
        names.remove_prefix(end + separator.size());
    }
}

bool namesEveryFestival(const HolidayNotice& notice) {
    constexpr std::string_view festivals[] = {"元旦", "春节", "清明节", "劳动节", "端午节", "中秋节", "国庆节"};
    return std::ranges::all_of(festivals, [&](std::string_view festival) {
        return std::ranges::any_of(notice.holidays,
                                   [&](const NoticeHoliday& holiday) { return namesIt(holiday.name, festival); });
    });
}

void importInto(std::string_view calendarText, const HolidayNotice& notice) {
    const ImportedCalendar before = parseImportedCalendar(calendarText);
    expect(strictlyAscending(before.days, &MarkedDay::date), "the calendar's days are ascending, one per date");
    expect(strictlyAscending(before.years, std::identity{}), "the calendar's years are ascending, once each");
    expect(calendarTextImporting({}, notice).size() <= largestDayFile,
           "an imported notice is read back: its section is within the largest calendar file read");
    const ImportedCalendar after = parseImportedCalendar(calendarTextImporting(calendarText, notice));
    expect(std::ranges::binary_search(after.years, notice.year),
           "an imported notice's year is among the calendar's years");
    std::vector<int> years = before.years;
    if (!std::ranges::binary_search(years, notice.year)) {
        years.insert(std::ranges::upper_bound(years, notice.year), notice.year);
    }
    expect(after.years == years, "importing a notice adds its year to the calendar's years and takes none away");
}

// The notice the text holds, checked as far as the headers promise; nothing when it holds none.
std::optional<HolidayNotice> readNotice(std::string_view text) {
    NoticeReading reading = readHolidayNotice(text);
    if (reading.yearUnknown) {
        reading = readHolidayNotice(text, givenYear);
        expect(!reading.yearUnknown, "a given year is used");
    }
    expect(reading.notice.has_value() == reading.problem.empty(), "a text is read, or a problem is told");
    expect(isWellFormedUtf8(reading.problem), "the problem is UTF-8");
    if (!reading.notice) return std::nullopt;
    for (const std::string& line : noticeSummary(*reading.notice))
        expect(isWellFormedUtf8(line), "the summary is UTF-8");
    const std::vector<NoticeDay> days = noticeDays(*reading.notice);
    expect(!days.empty(), "a notice has days");
    for (const NoticeDay& day : days)
        expect(isRealDate(civilDateOfKey(day.day.date)), "every date of a notice is real");
    expect(strictlyAscending(days, [](const NoticeDay& day) { return day.day.date; }),
           "a notice's dates are ascending, once each");
    expect(!isArrangementForCertain(text) || namesEveryFestival(*reading.notice),
           "an accepted notice of the arrangement names every festival");
    return reading.notice;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (isWellFormedUtf8(bytes)) {
        expect(utf8OfCodePoints(codePointsOfUtf8(bytes)) == bytes, "UTF-8 reads back as it was");
    }
    // GBK has no state: the bytes of a GBK text twice are its text twice.
    if (const auto gbk = utf8OfGbk(bytes)) {
        expect(utf8OfGbk(std::string(bytes) + std::string(bytes)) == *gbk + *gbk,
               "a GBK text twice reads as its text twice");
    }
    std::optional<HolidayNotice> notice = readNotice(bytes);
    if (const auto text = utf8OfSavedText(bytes)) {
        expect(isWellFormedUtf8(*text), "a saved text is read as UTF-8");
        if (*text != bytes) notice = readNotice(*text);
    }
    // The files the notice goes into are the same bytes: it is written into them as into
    // calendar.txt, and its first day is marked in them as in holidays.txt.
    if (notice) importInto(bytes, *notice);
    markUserDays(bytes, notice ? civilDateOfKey(noticeDays(*notice).front().day.date) : dayWithoutNotice);
    return 0;
}
