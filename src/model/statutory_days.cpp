// Whether a date is a statutory holiday: the days fixed by the Gregorian calendar are rules here,
// the ones that move come from one row of the generated table, found by the year alone.
#include "model/statutory_days.h"

namespace {

// The State Council's amendment of the national holidays regulation, in force from 1 January
// 2025, added 除夕 to 春节 and 2 May to 劳动节.
constexpr int amendedRegulationYear = 2025;

bool isFixedStatutoryHoliday(CivilDate date) {
    const bool amended = date.year >= amendedRegulationYear;
    switch (date.month) {
    case 1: return date.day == 1;
    case 5: return date.day == 1 || (amended && date.day == 2);
    case 10: return date.day <= 3;
    default: return false;
    }
}

bool isSpringFestival(CivilDate date, int lunarNewYear) {
    const std::int64_t fromNewYear = dayNumber(date) - dayNumber(civilDateOfKey(lunarNewYear));
    const int firstDay = date.year >= amendedRegulationYear ? -1 : 0; // 除夕, the day before 正月初一
    return fromNewYear >= firstDay && fromNewYear <= 2;
}

} // namespace

bool isStatutoryHoliday(CivilDate date) {
    if (!isRealDate(date)) return false;
    if (isFixedStatutoryHoliday(date)) return true;
    if (date.year < firstStatutoryYear || date.year > lastStatutoryYear) return false;
    // 除夕 is never earlier than 20 January, so all of 春节 falls in the row of its own year.
    const MovingHolidays& moving = movingHolidays()[static_cast<std::size_t>(date.year - firstStatutoryYear)];
    const int key = dateKey(date);
    // 中秋 on one of 国庆节's days does not take one of its days away: the two festivals keep their
    // four days, the fourth on 4 October, as in 2020.
    const CivilDate midAutumn = civilDateOfKey(moving.midAutumn);
    if (date.month == 10 && date.day == 4 && midAutumn.month == 10 && midAutumn.day <= 3) return true;
    return key == moving.qingming || key == moving.dragonBoat || key == moving.midAutumn ||
        isSpringFestival(date, moving.lunarNewYear);
}
