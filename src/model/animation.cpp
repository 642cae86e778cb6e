// The animation clocks of both scenes. Every time is taken in whole microseconds so that
// cycle boundaries land exactly on their nominal values however long the pet has run, and
// every finite elapsed time, however large, gives a defined state.
#include "model/animation.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double cycle = 20.0;
constexpr double liftEnd = 0.18;
constexpr double swingEnd = 0.38;
constexpr double dropEnd = 0.65;
constexpr double recastEnd = 1.05;
constexpr double rewardDuration = 0.6;

constexpr CellPoint pondRest{65, 49};
constexpr CellPoint liftTop{55, 26};
constexpr CellPoint release{44, 35};
constexpr CellPoint bucket{44, 54};

constexpr double frameLength = 0.12;
constexpr double firstImpact = 0.48;
constexpr double loopLength = 0.96;
// Makes a time that is a whole number of steps land on that step despite rounding.
constexpr double nudge = 1e-8;

double smoothstep(double c) { return (3 - 2 * c) * c * c; }

// Whole microseconds, halves away from zero. A time so large that its microsecond count
// overflows is already a whole number of microseconds.
double wholeMicroseconds(double seconds) {
    const double micro = std::round(seconds * 1000000);
    return std::isfinite(micro) ? micro / 1000000 : seconds;
}

// The loop index as a 64-bit integer; beyond the integer range it stays at the largest value.
std::int64_t clampedIndex(double index) {
    constexpr double limit = 9223372036854775808.0; // 2^63
    return index < limit ? static_cast<std::int64_t>(index) : INT64_MAX;
}

} // namespace

FishingSample::FishingSample(double elapsedSeconds) {
    if (!(elapsedSeconds > 0)) return;
    elapsed = elapsedSeconds;
    const double micro = std::round(elapsedSeconds * 1000000);
    // Where the microsecond count overflows, the remainder of the seconds themselves is exact.
    phase = std::isfinite(micro) ? std::fmod(micro, cycle * 1000000) / 1000000
                                 : std::fmod(elapsedSeconds, cycle);
    if (elapsedSeconds >= cycle && phase < recastEnd) {
        stage = phase < liftEnd ? 1 : phase < swingEnd ? 2 : phase < dropEnd ? 3 : 4;
    }
}

double FishingSample::lift() const {
    switch (stage) {
    case 1: {
        const double a = phase / liftEnd;
        return a < 0 ? 0 : a > 1 ? 1 : smoothstep(a);
    }
    case 2:
    case 3:
        return 1;
    case 4: {
        const double a = (phase - dropEnd) / 0.2;
        return a < 0 ? 1 : a > 1 ? 0 : 1 - smoothstep(a);
    }
    default:
        return 0;
    }
}

CellPoint FishingSample::hook() const {
    switch (stage) {
    case 1: {
        const double c = phase / liftEnd;
        if (c < 0) return pondRest;
        if (c > 1) return liftTop;
        const double s = smoothstep(c);
        return {65 - 10 * s, 49 - 23 * s};
    }
    case 2: {
        const double c = (phase - liftEnd) / 0.2;
        if (c < 0) return liftTop;
        if (c > 1) return release;
        const double s = smoothstep(c);
        return {55 - 11 * s, 26 + 9 * s};
    }
    case 3:
        return release;
    case 4: {
        const double c = (phase - dropEnd) / 0.2;
        if (c < 0) return release;
        if (c > 1) return pondRest;
        const double s = smoothstep(c);
        // The empty hook rises in an arc before it drops back into the pond.
        return {44 + 21 * s, (14 * s + 35) - 12 * std::sin(std::numbers::pi * s)};
    }
    default:
        return pondRest;
    }
}

std::optional<CellPoint> FishingSample::fish() const {
    switch (stage) {
    case 1:
    case 2:
        return hook();
    case 3: {
        // The fish falls on its own while the hook stays at the release point.
        const double x = (phase - swingEnd) / 0.27;
        if (x < 1) return CellPoint{44 + 1.5 * std::sin(std::numbers::pi * x), ((19 * x) * x) + 35};
        return bucket;
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> FishingSample::rewardAge() const {
    if (!(elapsed >= cycle)) return std::nullopt;
    const double a = (phase * 1000000 - 650000) / 1000000;
    if (a >= 0 && a < rewardDuration) return a;
    return std::nullopt;
}

bool HoeAnimation::advance(double t) {
    const double b = wholeMicroseconds(t - start);
    if (!(b > 0)) {
        frame = 0;
        return false;
    }
    // The step count stays a double: an integer conversion of it would overflow for long runs.
    const double step = std::floor(b / frameLength + nudge);
    frame = std::isfinite(step) ? static_cast<int>(std::fmod(step, 8.0)) : 0;
    if (b < firstImpact) return false;
    const double index = std::floor((b - firstImpact) / loopLength + nudge);
    impactTime = (index * loopLength + start) + firstImpact;
    const std::int64_t n = clampedIndex(index);
    if (lastImpact >= n) return false;
    lastImpact = n;
    const double d = t - *impactTime;
    if (d < -1e-7) return false;
    return d < rewardDuration;
}

std::optional<double> HoeAnimation::feedbackAge(double t) const {
    if (!impactTime) return std::nullopt;
    const double a = wholeMicroseconds(t - *impactTime);
    if (a >= 0 && a < rewardDuration) return a;
    return std::nullopt;
}
