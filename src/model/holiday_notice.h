// The State Council's yearly notice of the public holidays (国务院办公厅关于YYYY年部分节假日安排的通知),
// read from the text a user pastes: the whole page as a browser copies it, or only its numbered
// lines. What it reads is checked wherever the text gives what a check needs (a range against its
// "共N天", a date against the weekday written beside it, every date real, no date given twice,
// whether as a rest day and a working day or twice as either), so that a half-copied line, a
// mistyped date or a notice pasted twice is caught before anything is kept. Since an imported year
// takes the built-in table's place, the notice of a year's arrangement is taken whole or not at
// all: every festival named, the items numbered from "一、" without a gap, no control character in
// the text. Pure: no file, no clock.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/day_lines.h"

// One numbered item of the notice: a holiday, or two sharing one item ("中秋节、国庆节").
struct NoticeHoliday {
    std::string name;
    std::vector<int> restDays; // dateKey form, ascending
    std::vector<int> workDays; // the make-up working days, ascending
    bool operator==(const NoticeHoliday&) const = default;
};

struct HolidayNotice {
    int year = 0;
    std::string documentNumber;          // "国办发明电〔2026〕10号"; empty when the text names none
    std::vector<NoticeHoliday> holidays; // in the notice's order
    bool operator==(const HolidayNotice&) const = default;
};

// A paste longer than this is refused before it is read.
inline constexpr std::size_t largestNoticeText = 1 << 20;

struct NoticeReading {
    std::optional<HolidayNotice> notice;
    std::string problem;      // what is wrong, from the table of texts, naming the line; empty when read
    bool yearUnknown = false; // the one thing missing is the year, which the user can give
};

// Reads UTF-8 text; a notice with a title other than the arrangement's (a later change to one,
// "关于延长2020年春节假期的通知") is read for what it names. The year comes from the title
// ("关于YYYY年部分节假日安排") or the sentence that opens the items ("现将YYYY年元旦…"), else from
// the years the dates themselves name, else `year` (asked of the user); a date without a year
// belongs to that year unless it continues a range begun in the year before.
NoticeReading readHolidayNotice(std::string_view text, std::optional<int> year = std::nullopt);

// Every date of the notice, once each, ascending, with the name of its holiday.
struct NoticeDay {
    MarkedDay day;
    std::string holiday;
    bool operator==(const NoticeDay&) const = default;
};
std::vector<NoticeDay> noticeDays(const HolidayNotice& notice);

// What was read, for the user to look at before it is kept: a first line naming the year and
// the document, then one line a holiday with its rest days and make-up working days as dates
// with their weekdays.
std::vector<std::string> noticeSummary(const HolidayNotice& notice);
