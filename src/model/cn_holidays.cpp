// Looking a date up in China's official calendar: a binary search of the generated table, so
// that the pay clock can ask on every frame.
#include "model/cn_holidays.h"

#include <algorithm>

std::optional<bool> officialWorkingDay(int dateKey) {
    const auto dates = officialDates();
    const auto found = std::ranges::lower_bound(dates, dateKey, {}, &OfficialDate::date);
    if (found == dates.end() || found->date != dateKey) return std::nullopt;
    return found->working;
}
