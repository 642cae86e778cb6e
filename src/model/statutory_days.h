// China's statutory holidays: the days that the national holidays regulation itself names, on
// which overtime is paid at the higher multiplier; not the whole break that a year's notice builds
// around them. Nothing here allocates or reads a file: the pay clock asks on every frame.
#pragma once
#include <span>

#include "model/calendar.h"

// The years whose lunar and solar-term dates the generated table (statutory_days_table.cpp, by
// tools/make_statutory_days.py) holds.
inline constexpr int firstStatutoryYear = 2020;
inline constexpr int lastStatutoryYear = 2050;

// True on 元旦 (1 January); 春节, 正月初一 to 初三, and from 2025 除夕 before them too (the last day
// of the 12th lunar month, 腊月廿九 where that month has 29 days); 清明 (the day of the solar term);
// 劳动节, 1 May, and from 2025 2 May too; 端午 (五月初五); 中秋 (八月十五); and 国庆节 (1 to 3
// October, and 4 October too when 中秋 falls on one of those three). Outside firstStatutoryYear to lastStatutoryYear
// only the days fixed by the Gregorian calendar are known: 元旦, 劳动节 and 国庆节 answer as above, every other day
// false. False for a date that does not exist.
bool isStatutoryHoliday(CivilDate date);

// One year of the generated table: the days that move with the moon or the sun, in dateKey form.
struct MovingHolidays {
    int lunarNewYear = 0; // 正月初一
    int qingming = 0;
    int dragonBoat = 0; // 端午
    int midAutumn = 0;  // 中秋
};

// One row a year, from firstStatutoryYear to lastStatutoryYear.
std::span<const MovingHolidays> movingHolidays();
