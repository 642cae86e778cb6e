// The animation clocks of both scenes. Every time is taken in whole microseconds so that
// cycle boundaries land exactly on their nominal values however long the pet has run, and
// every finite elapsed time, however large, gives a defined state.
#include "model/animation.h"

#include <cmath>
#include <numbers>

namespace {

using namespace fishingTimeline;

// The moves between the timeline's points take these fixed times.
constexpr double swingTime = 0.2;  // from the top of the lift to the release point
constexpr double fallTime = 0.27;  // the fish from the release point into the bucket
constexpr double recastTime = 0.2; // the rod down and the hook back to the pond
constexpr double recastArc = 12;   // cells the empty hook rises in its arc
constexpr double dropEndMicroseconds = dropEnd * 1000000;
static_assert(dropEndMicroseconds == 650000);

constexpr double frameLength = 0.12;
constexpr double firstImpact = 0.48;
constexpr double loopLength = 0.96;
// Makes a time that is a whole number of steps land on that step despite rounding.
constexpr double nudge = 1e-8;

double smoothstep(double c) { return (3 - 2 * c) * c * c; }

CellPoint between(CellPoint from, CellPoint to, double s) {
    return {from.x + (to.x - from.x) * s, from.y + (to.y - from.y) * s};
}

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
    phase = std::isfinite(micro) ? std::fmod(micro, cycle * 1000000) / 1000000 : std::fmod(elapsedSeconds, cycle);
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
    case 3: return 1;
    case 4: {
        const double a = (phase - dropEnd) / recastTime;
        return a < 0 ? 1 : a > 1 ? 0 : 1 - smoothstep(a);
    }
    default: return 0;
    }
}

CellPoint FishingSample::hook() const {
    switch (stage) {
    case 1: {
        const double c = phase / liftEnd;
        if (c < 0) return pondRest;
        if (c > 1) return liftTop;
        return between(pondRest, liftTop, smoothstep(c));
    }
    case 2: {
        const double c = (phase - liftEnd) / swingTime;
        if (c < 0) return liftTop;
        if (c > 1) return release;
        return between(liftTop, release, smoothstep(c));
    }
    case 3: return release;
    case 4: {
        const double c = (phase - dropEnd) / recastTime;
        if (c < 0) return release;
        if (c > 1) return pondRest;
        const double s = smoothstep(c);
        // The empty hook rises in an arc before it drops back into the pond.
        const CellPoint straight = between(release, pondRest, s);
        return {straight.x, straight.y - recastArc * std::sin(std::numbers::pi * s)};
    }
    default: return pondRest;
    }
}

std::optional<CellPoint> FishingSample::fish() const {
    switch (stage) {
    case 1:
    case 2: return hook();
    case 3: {
        // The fish falls on its own while the hook stays at the release point.
        const double x = (phase - swingEnd) / fallTime;
        if (x < 1) {
            return CellPoint{release.x + 1.5 * std::sin(std::numbers::pi * x),
                             release.y + (bucket.y - release.y) * x * x};
        }
        return bucket;
    }
    default: return std::nullopt;
    }
}

std::optional<double> FishingSample::rewardAge() const {
    if (!(elapsed >= cycle)) return std::nullopt;
    const double a = (phase * 1000000 - dropEndMicroseconds) / 1000000;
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
