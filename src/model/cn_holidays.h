// China's official calendar: the rest days of the public holidays and the make-up working days
// (调休) of every year the built-in table knows. The table (cn_holidays_table.cpp) is generated
// by tools/make_holidays.py; nothing here reads a file or the network.
#pragma once
#include <optional>
#include <span>

#include "model/calendar.h"

struct OfficialDate {
    int date = 0;         // dateKey form, 20260214
    bool working = false; // a make-up working day; else a rest day
};

struct CalendarYears {
    int first = 0;
    int last = 0;
};

// The years the table knows, each from first to last.
CalendarYears officialCalendarYears();

// Every official date, ascending.
std::span<const OfficialDate> officialDates();

// True for an official make-up working day, false for an official rest day, nothing for any
// other day (every day of a year the table does not know included).
std::optional<bool> officialWorkingDay(int dateKey);
