// The working week's decision. Times inside a day are kept in exact 100-ns units to decide which
// shift holds an instant; amounts are computed as the daily curve computes them, so that a week
// of seven plain day shifts gives salaryAt's amounts to the last bit.
#include "model/working_week.h"

#include <algorithm>

#include "model/earnings.h"
#include "model/statutory_days.h"

namespace {

constexpr double statutoryPaidDaysPerMonth = 21.75;
constexpr std::uint64_t unitsPerMinute = 60 * fileTimeUnitsPerSecond;

bool isWorkingDay(const Settings& settings, KnownDays known, std::int64_t day) {
    const int key = dateKey(civilDate(day));
    const auto marked = std::ranges::lower_bound(known.userDays, key, {}, &MarkedDay::date);
    if (marked != known.userDays.end() && marked->date == key) return marked->working;
    if (settings.holidays) {
        if (const auto official = officialWorkingDay(known.imports, key)) return *official;
    }
    return weekdaysOf(settings, day).has(isoWeekday(day));
}

// One working day's shift: where it lies after the day's midnight, and its break.
struct DayShift {
    int start = 0;  // minutes after the day's midnight
    int length = 0; // minutes, past midnight for a night shift
    BreakSpan pause;

    std::uint64_t startUnits() const { return static_cast<std::uint64_t>(start) * unitsPerMinute; }
    std::uint64_t endUnits() const { return static_cast<std::uint64_t>(start + length) * unitsPerMinute; }
    double workingSeconds() const { return static_cast<double>(length - pause.length) * 60.0; }
};

DayShift shiftOfDay(const Settings& settings, std::int64_t day) {
    const int weekday = isoWeekday(day);
    const Shift shift = shiftOn(settings, weekday);
    return {shift.start, shiftLength(shift, settings.overnight), breakSpanOn(settings, weekday)};
}

// Seconds of work done `secondsIn` seconds after the shift's start: the break does not count.
double workedSeconds(const DayShift& shift, double secondsIn) {
    const double breakStart = shift.pause.offset * 60.0;
    const double breakEnd = (shift.pause.offset + shift.pause.length) * 60.0;
    if (shift.pause.length == 0 || secondsIn < breakStart) return secondsIn;
    if (secondsIn < breakEnd) return breakStart;
    return secondsIn - shift.pause.length * 60.0;
}

// The amount `secondOfShiftDay` seconds after the midnight that begins the shift's day, which earns `pay`.
double earnedSoFar(double pay, const DayShift& shift, double secondOfShiftDay) {
    const double secondsIn = secondOfShiftDay - static_cast<double>(shift.start * 60);
    return pay * (workedSeconds(shift, secondsIn) / shift.workingSeconds());
}

double hourlyOvertimePay(const Settings& settings, KnownDays known, std::int64_t day, double pay);

// The overtime of `day` up to `second` of it: seconds worked (periods that overlap counted once)
// and, when one runs then, since when.
struct OvertimeSoFar {
    int seconds = 0;
    std::optional<int> runningSince;
};

// The working day whose shift ends on the calendar day `today` (yesterday's when it runs
// overnight), when that shift has ended `intoToday` units after today's midnight.
std::optional<std::int64_t> endedShiftDay(const Settings& settings, KnownDays known, std::int64_t today,
                                          std::uint64_t intoToday) {
    const std::int64_t day = settings.overnight ? today - 1 : today;
    const std::uint64_t intoDay = settings.overnight ? intoToday + fileTimeUnitsPerDay : intoToday;
    if (isWorkingDay(settings, known, day) && intoDay >= shiftOfDay(settings, day).endUnits()) return day;
    return std::nullopt;
}

OvertimeSoFar overtimeSoFar(const Settings& settings, KnownDays known, std::int64_t day, int second) {
    const int key = dateKey(civilDate(day));
    OvertimeSoFar sofar;
    int coveredUntil = 0; // periods come by start: what an earlier one covered is not counted again
    auto period = std::ranges::lower_bound(known.overtime, key, {}, &OvertimePeriod::date);
    for (; period != known.overtime.end() && period->date == key; ++period) {
        const int end = overtimeEnd(settings, known, *period);
        if (!period->end && period->start <= second && second < end) sofar.runningSince = period->start;
        const int from = std::max(period->start, coveredUntil);
        const int to = std::min(end, second);
        if (to > from) sofar.seconds += to - from;
        coveredUntil = std::max(coveredUntil, end);
    }
    return sofar;
}

} // namespace

bool isWorkingDay(const Settings& settings, KnownDays known, CivilDate date) {
    return isWorkingDay(settings, known, dayNumber(date));
}

bool weekSaysWorking(const Settings& settings, CalendarImports imports, CivilDate date) {
    return isWorkingDay(settings, KnownDays{{}, imports}, date);
}

Weekdays weekdaysOf(const Settings& settings, std::int64_t day) {
    return settings.altWeeks && isBigWeek(*settings.altWeeks, day) ? settings.altWeeks->days : settings.workdays;
}

double dailyPay(const Settings& settings) {
    return settings.pay == PayBasis::daily ? settings.wage : settings.wage / statutoryPaidDaysPerMonth;
}

int workingDaysInMonth(const Settings& settings, CalendarImports imports, int year, int month) {
    const std::int64_t first = dayNumber({year, month, 1});
    const std::int64_t next = dayNumber({month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1, 1});
    int count = 0;
    for (std::int64_t day = first; day < next; ++day) count += isWorkingDay(settings, KnownDays{{}, imports}, day);
    return count;
}

double dailyPay(const Settings& settings, CalendarImports imports, std::int64_t day) {
    if (settings.pay != PayBasis::monthlyActual) return dailyPay(settings);
    const CivilDate date = civilDate(day);
    const int days = workingDaysInMonth(settings, imports, date.year, date.month);
    return days == 0 ? 0.0 : settings.wage / days;
}

double DailyPays::of(const Settings& settings, CalendarImports imports, std::int64_t day) {
    if (settings.pay != PayBasis::monthlyActual) return dailyPay(settings);
    const CivilDate date = civilDate(day);
    const int month = date.year * 12 + date.month;
    if (&settings != settings_ || month != month_) {
        settings_ = &settings;
        month_ = month;
        pay_ = dailyPay(settings, imports, day);
    }
    return pay_;
}

double shiftEarnedAt(const Settings& settings, KnownDays known, std::int64_t day, double pay, std::uint64_t fileTime) {
    if (!isWorkingDay(settings, known, day)) return 0.0;
    const std::uint64_t midnight = beijingFileTime(day, 0);
    if (fileTime < midnight) return 0.0;
    const DayShift shift = shiftOfDay(settings, day);
    const std::uint64_t into = fileTime - midnight;
    if (into < shift.startUnits()) return 0.0;
    if (into >= shift.endUnits()) return pay;
    return earnedSoFar(pay, shift, static_cast<double>(into) / static_cast<double>(fileTimeUnitsPerSecond));
}

std::optional<double> shiftWorkedSecondsAt(const Settings& settings, KnownDays known, std::int64_t day,
                                           std::uint64_t fileTime) {
    if (!isWorkingDay(settings, known, day)) return std::nullopt;
    const DayShift shift = shiftOfDay(settings, day);
    const std::uint64_t midnight = beijingFileTime(day, 0);
    const std::uint64_t into = fileTime < midnight ? 0 : fileTime - midnight;
    if (into <= shift.startUnits()) return 0.0;
    if (into >= shift.endUnits()) return shift.workingSeconds();
    return workedSeconds(shift, static_cast<double>(into - shift.startUnits()) / static_cast<double>(fileTimeUnitsPerSecond));
}

double overtimeEarnedAt(const Settings& settings, KnownDays known, std::int64_t day, double pay,
                        std::uint64_t fileTime) {
    const std::uint64_t midnight = beijingFileTime(day, 0);
    if (fileTime < midnight || known.overtime.empty()) return 0.0;
    const std::uint64_t into = std::min<std::uint64_t>((fileTime - midnight) / fileTimeUnitsPerSecond, secondsPerDay);
    const OvertimeSoFar overtime = overtimeSoFar(settings, known, day, static_cast<int>(into));
    if (overtime.seconds == 0) return 0.0;
    return hourlyOvertimePay(settings, known, day, pay) * overtime.seconds / 3600.0;
}

int overtimeEnd(const Settings& settings, KnownDays known, const OvertimePeriod& period) {
    if (period.end) return *period.end;
    const std::int64_t day = dayNumber(civilDateOfKey(period.date));
    if (isWorkingDay(settings, known, day)) {
        const int shiftStart = shiftOfDay(settings, day).start * 60;
        if (shiftStart > period.start) return shiftStart;
    }
    return secondsPerDay;
}

namespace {

// What an hour of overtime on `day` pays when a working day there earns `pay`.
double hourlyOvertimePay(const Settings& settings, KnownDays known, std::int64_t day, double pay) {
    const bool working = isWorkingDay(settings, known, day);
    const DayShift shift = working
        ? shiftOfDay(settings, day)
        : DayShift{settings.start, shiftLength(settings), breakFitsShift(settings) ? breakSpan(settings) : BreakSpan{}};
    const int rate = working                                      ? settings.overtime.workday
        : settings.holidays && isStatutoryHoliday(civilDate(day)) ? settings.overtime.holiday
                                                                  : settings.overtime.restDay;
    return pay / shift.workingSeconds() * 3600.0 * rate / 100.0;
}

} // namespace

ShownDayPays shownDayPays(const Settings& settings, CalendarImports imports, std::int64_t today) {
    DailyPays pays;
    return {pays.of(settings, imports, today), pays.of(settings, imports, today - 1)};
}

PayShown payShownAt(const Settings& settings, KnownDays known, std::uint64_t fileTime) {
    return payShownAt(settings, known, fileTime, shownDayPays(settings, known.imports, beijingDay(fileTime)));
}

PayShown payShownAt(const Settings& settings, KnownDays known, std::uint64_t fileTime, ShownDayPays pays) {
    const std::int64_t today = beijingDay(fileTime);
    const std::uint64_t intoToday = unitsIntoBeijingDay(fileTime);
    const double secondOfToday = shanghaiSecondsAtFileTime(fileTime);

    // Inside the shift of the day that began `daysBack` days ago, `into` units after its midnight.
    const auto inside = [&](std::int64_t daysBack, std::uint64_t into) -> std::optional<PayShown> {
        const std::int64_t day = today - daysBack;
        if (!isWorkingDay(settings, known, day)) return std::nullopt;
        const DayShift shift = shiftOfDay(settings, day);
        if (into < shift.startUnits() || into >= shift.endUnits()) return std::nullopt;
        const double pay = daysBack == 0 ? pays.today : pays.yesterday;
        PayShown shown{earnedSoFar(pay, shift, secondOfToday + 86400.0 * static_cast<double>(daysBack)), {}, {}};
        if (settings.countdown) {
            const std::uint64_t left = shift.endUnits() - into;
            shown.secondsLeft = static_cast<std::int64_t>((left + fileTimeUnitsPerSecond - 1) / fileTimeUnitsPerSecond);
        }
        return shown;
    };
    const auto shownByShifts = [&]() -> PayShown {
        if (auto shown = inside(0, intoToday)) return *shown;
        if (settings.overnight) {
            if (auto shown = inside(1, intoToday + fileTimeUnitsPerDay)) return *shown;
        }
        if (const auto ended = endedShiftDay(settings, known, today, intoToday))
            return {*ended == today ? pays.today : pays.yesterday, {}, {}};
        if (isWorkingDay(settings, known, today)) return {0.0, {}, {}};
        return {};
    };
    PayShown shown = shownByShifts();
    if (known.overtime.empty()) return shown;
    const OvertimeSoFar overtime =
        overtimeSoFar(settings, known, today, static_cast<int>(intoToday / fileTimeUnitsPerSecond));
    if (overtime.seconds == 0 && !overtime.runningSince) return shown;
    const double overtimePay = hourlyOvertimePay(settings, known, today, pays.today) * overtime.seconds / 3600.0;
    shown.amount = shown.amount.value_or(0.0) + overtimePay;
    if (overtime.runningSince) {
        shown.overtimeSeconds = static_cast<std::int64_t>(intoToday / fileTimeUnitsPerSecond) - *overtime.runningSince;
        shown.secondsLeft.reset();
    }
    return shown;
}

bool insideShift(const Settings& settings, KnownDays known, std::uint64_t fileTime) {
    return shiftHolding(settings, known, fileTime).has_value();
}

std::optional<ShiftHolding> shiftHolding(const Settings& settings, KnownDays known, std::uint64_t fileTime) {
    const std::int64_t today = beijingDay(fileTime);
    const std::uint64_t intoToday = unitsIntoBeijingDay(fileTime);
    const auto holds = [&](std::int64_t daysBack, std::uint64_t into) -> std::optional<ShiftHolding> {
        const std::int64_t day = today - daysBack;
        if (!isWorkingDay(settings, known, day)) return std::nullopt;
        const DayShift shift = shiftOfDay(settings, day);
        if (into < shift.startUnits() || into >= shift.endUnits()) return std::nullopt;
        const std::uint64_t breakStart =
            shift.startUnits() + static_cast<std::uint64_t>(shift.pause.offset) * unitsPerMinute;
        const std::uint64_t breakEnd = breakStart + static_cast<std::uint64_t>(shift.pause.length) * unitsPerMinute;
        return ShiftHolding{day, into >= breakStart && into < breakEnd};
    };
    if (auto holding = holds(0, intoToday)) return holding;
    if (settings.overnight) return holds(1, intoToday + fileTimeUnitsPerDay);
    return std::nullopt;
}

bool shiftEndedToday(const Settings& settings, KnownDays known, std::uint64_t fileTime) {
    return endedShiftDay(settings, known, beijingDay(fileTime), unitsIntoBeijingDay(fileTime)).has_value();
}

std::optional<OvertimePeriod> runningOvertime(const Settings& settings, KnownDays known, std::uint64_t fileTime) {
    const int key = dateKey(civilDate(beijingDay(fileTime)));
    const int second = static_cast<int>(unitsIntoBeijingDay(fileTime) / fileTimeUnitsPerSecond);
    auto period = std::ranges::lower_bound(known.overtime, key, {}, &OvertimePeriod::date);
    for (; period != known.overtime.end() && period->date == key; ++period) {
        if (!period->end && period->start <= second && second < overtimeEnd(settings, known, *period)) return *period;
    }
    return std::nullopt;
}
