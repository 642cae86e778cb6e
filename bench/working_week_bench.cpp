// What the pet shows at an instant, natively: the working week's decision the pet window makes
// on every tick, and the tray tip made from it once a second, with their allocations counted
// (counted_new.h).
#include <benchmark/benchmark.h>

#include <vector>

#include "counted_new.h"
#include "model/month.h"
#include "model/paid_days.h"
#include "model/scene_state.h"
#include "model/user_days.h"
#include "model/working_week.h"
#include "shell/tray_tip.h"

namespace {

// Monday to Friday with China's calendar, the user's own days for a year and the countdown; the
// shift is a night shift with a break across midnight, so that most instants ask about two days.
Settings busiestWeek() {
    Settings settings;
    settings.wage = 8700;
    settings.pay = PayBasis::monthly;
    settings.start = 22 * 60;
    settings.end = 6 * 60;
    settings.overnight = true;
    settings.lunch = LunchBreak{23 * 60 + 30, 30};
    settings.workdays = Weekdays{0x1F};
    settings.holidays = true;
    settings.countdown = true;
    return settings;
}

UserDays yearOfUserDays() {
    std::string text;
    for (int month = 1; month <= 12; ++month) {
        for (const int day : {3, 17}) {
            text += "2026-" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "-" + std::to_string(day) +
                (day == 3 ? " rest\n" : " work\n");
        }
    }
    return parseUserDays(text);
}

// Two periods of overtime on every day of a month of 2026, as overtime.txt holds them.
std::string overtimeEveryDayOf(int month) {
    std::string lines;
    const CivilDate first{2026, month, 1};
    for (std::int64_t day = dayNumber(first); civilDate(day).month == month; ++day) {
        const std::string date = dateText(civilDate(day));
        lines += date + " 07:00:00 08:30:00\n" + date + " 12:00:00 13:15:00\n";
    }
    return lines;
}

// history.txt of busiestWeek's nights with a monthly pay raised on the first of every month of 2026.
PayHistory raiseEveryMonth() {
    std::string lines;
    for (int month = 1; month <= 12; ++month)
        lines += dateText({2026, month, 1}) + " wage=" + std::to_string(8000 + month * 100) +
            " start=22:00 end=06:00 workdays=12345 holidays=cn lunch=23:30-00:00 overnight=1 pay=monthly-actual\n";
    return parsePayHistory(lines);
}

// The decision at instants `state.range(0)` milliseconds apart: 33 (one frame after another)
// or about three hours (a new day every few calls) through 2026.
void payShownAtInstants(benchmark::State& state) {
    const Settings settings = busiestWeek();
    const UserDays userDays = yearOfUserDays();
    const std::uint64_t first = beijingFileTime(dayNumber({2026, 1, 1}), 0);
    const std::uint64_t step = static_cast<std::uint64_t>(state.range(0)) * 10000;
    const std::uint64_t year = 365 * fileTimeUnitsPerDay;
    std::uint64_t t = first;
    const std::uint64_t before = allocationsSoFar();
    for (auto _ : state) {
        benchmark::DoNotOptimize(payShownAt(settings, {userDays.days, {}}, t));
        t += step;
        if (t >= first + year) t = first;
    }
    state.counters["allocations per call"] =
        static_cast<double>(allocationsSoFar() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(payShownAtInstants)->ArgName("step_ms")->Arg(33)->Arg(11111111);

// The same week with every work pattern at once: alternate weeks, three weekdays with hours of
// their own, and a day with several overtime periods (one running), asked about through that day
// or through the year.
void payShownAtWithPatterns(benchmark::State& state) {
    Settings settings = busiestWeek();
    settings.altWeeks = AlternateWeeks{Weekdays{0x3F}, dayNumber({2026, 1, 5})};
    settings.hours[4] = Shift{20 * 60, 4 * 60};
    settings.hours[5] = Shift{21 * 60, 2 * 60};
    settings.hours[6] = Shift{23 * 60, 5 * 60};
    const UserDays userDays = yearOfUserDays();
    const OvertimeList overtime = parseOvertime("2026-06-10 07:00:00 08:30:00\n2026-06-10 08:00:00 09:00:00\n"
                                                "2026-06-10 10:00:00 11:15:00\n2026-06-10 12:00:00 -\n");
    const KnownDays known{userDays.days, {}, overtime.periods};
    const std::uint64_t first = beijingFileTime(dayNumber({2026, 6, 10}), state.range(0) == 33 ? 6 * 3600 : 0);
    const std::uint64_t step = static_cast<std::uint64_t>(state.range(0)) * 10000;
    const std::uint64_t span = state.range(0) == 33 ? fileTimeUnitsPerDay / 2 : 365 * fileTimeUnitsPerDay;
    std::uint64_t t = first;
    const std::uint64_t before = allocationsSoFar();
    for (auto _ : state) {
        benchmark::DoNotOptimize(payShownAt(settings, known, t));
        t += step;
        if (t >= first + span) t = first;
    }
    state.counters["allocations per call"] =
        static_cast<double>(allocationsSoFar() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(payShownAtWithPatterns)->ArgName("step_ms")->Arg(33)->Arg(11111111);

// This month's figure on the last evening of a 31-day month with overtime on most of its days,
// monthly pay divided by the month's working days: the most the month's line asks of a frame.
void monthEarnedAtTheMonthsEnd(benchmark::State& state) {
    Settings settings = busiestWeek();
    settings.pay = PayBasis::monthlyActual;
    settings.altWeeks = AlternateWeeks{Weekdays{0x3F}, dayNumber({2026, 1, 5})};
    settings.hours[4] = Shift{20 * 60, 4 * 60};
    const UserDays userDays = yearOfUserDays();
    const OvertimeList overtime = parseOvertime(overtimeEveryDayOf(12));
    const KnownDays known{userDays.days, {}, overtime.periods};
    std::uint64_t t = beijingFileTime(dayNumber({2026, 12, 31}), 23 * 3600);
    MonthFigure figure;
    const std::uint64_t before = allocationsSoFar();
    for (auto _ : state) {
        benchmark::DoNotOptimize(figure.at(settings, known, t));
        t += 330000; // a frame, 33 ms
    }
    state.counters["allocations per call"] =
        static_cast<double>(allocationsSoFar() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(monthEarnedAtTheMonthsEnd);

// Everything the pet asks of the model on a frame, the month's line and payday's on, the monthly
// pay divided by the month's working days, at the month's end with overtime every day and a
// history of a raise every month.
void theFramesDecisionMonthlyActual(benchmark::State& state) {
    Settings settings = busiestWeek();
    settings.pay = PayBasis::monthlyActual;
    settings.month = true;
    settings.payday = 15;
    const UserDays userDays = yearOfUserDays();
    const OvertimeList overtime = parseOvertime(overtimeEveryDayOf(12));
    const PayHistory history = raiseEveryMonth();
    if (!history.badLines.empty()) state.SkipWithError("a bad line in the history");
    const KnownDays known{userDays.days, {}, overtime.periods, history.periods};
    std::uint64_t t = beijingFileTime(dayNumber({2026, 12, 31}), 23 * 3600);
    FrameDecision decision;
    const std::uint64_t before = allocationsSoFar();
    for (auto _ : state) {
        benchmark::DoNotOptimize(decision.at(settings, known, t));
        t += 330000; // a frame, 33 ms
    }
    state.counters["allocations per call"] =
        static_cast<double>(allocationsSoFar() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(theFramesDecisionMonthlyActual);

// The state a scene pack shows, decided on every frame while a pack is shown: the busiest week on
// its payday's shift, with overtime every day and a history of a raise every month.
void packStateEveryFrame(benchmark::State& state) {
    Settings settings = busiestWeek();
    settings.payday = 15;
    const UserDays userDays = yearOfUserDays();
    const OvertimeList overtime = parseOvertime(overtimeEveryDayOf(12));
    const PayHistory history = raiseEveryMonth();
    const KnownDays known{userDays.days, {}, overtime.periods, history.periods};
    std::uint64_t t = beijingFileTime(dayNumber({2026, 12, 15}), 22 * 3600);
    for (auto _ : state) {
        benchmark::DoNotOptimize(sceneStateAt(settings, known, t));
        t += 330000; // a frame, 33 ms
    }
}
BENCHMARK(packStateEveryFrame);

// The tray tip's figures, made once a second through a day of the busiest week with every line of
// the tip on (the countdown, this month, payday), the money shown or masked.
void trayTipEverySecond(benchmark::State& state) {
    Settings settings = busiestWeek();
    settings.month = true;
    settings.payday = 10;
    settings.mask = state.range(0) != 0;
    const UserDays userDays = yearOfUserDays();
    const KnownDays known{userDays.days, {}, {}};
    const std::uint64_t first = beijingFileTime(dayNumber({2026, 6, 10}), 0);
    std::uint64_t t = first;
    const std::uint64_t before = allocationsSoFar();
    for (auto _ : state) {
        benchmark::DoNotOptimize(trayTipAt(L"brindlework", settings, known, t).view().data());
        t += 1000 * 10000;
        if (t >= first + fileTimeUnitsPerDay) t = first;
    }
    state.counters["allocations per call"] =
        static_cast<double>(allocationsSoFar() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(trayTipEverySecond)->ArgName("masked")->Arg(0)->Arg(1);

// A whole year of days as the pay history's window works them out when it opens: the monthly pay
// by the month's working days, with the calendar, the user's days, overtime every day of
// December and a raise every month in history.txt.
void aYearOfPaidDays(benchmark::State& state) {
    Settings settings = busiestWeek();
    settings.pay = PayBasis::monthlyActual;
    const UserDays userDays = yearOfUserDays();
    const OvertimeList overtime = parseOvertime(overtimeEveryDayOf(12));
    const PayHistory history = raiseEveryMonth();
    if (!history.badLines.empty()) state.SkipWithError("a bad line in the history");
    const KnownDays known{userDays.days, {}, overtime.periods, history.periods};
    const std::uint64_t t = beijingFileTime(dayNumber({2026, 12, 31}), 23 * 3600);
    for (auto _ : state)
        benchmark::DoNotOptimize(paidDays(settings, known, dayNumber({2026, 1, 1}), dayNumber({2026, 12, 31}), t));
}
BENCHMARK(aYearOfPaidDays)->Unit(benchmark::kMillisecond);

} // namespace
