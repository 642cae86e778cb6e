// What the pet shows at an instant, natively: the working week's decision the pet window makes
// on every tick, with its allocations counted (counted_new.h).
#include <benchmark/benchmark.h>

#include <vector>

#include "counted_new.h"
#include "model/user_days.h"
#include "model/working_week.h"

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

} // namespace
