#include "model/pace.h"

#include <cmath>

namespace {

constexpr double ecoPicturesPerSecond = 8;
constexpr double stillPicturesPerSecond = 1;

// Whole steps of 1/`perSecond` s; a time the clock could not have given counts as the start.
std::int64_t stepOf(double elapsed, double perSecond) {
    const double steps = std::floor(elapsed * perSecond);
    if (!std::isfinite(steps) || steps < 0 || steps > 9e15) return 0;
    return static_cast<std::int64_t>(steps);
}

// Steps a second at a pace that has steps.
std::optional<double> stepsPerSecond(Pace pace) {
    switch (pace) {
    case Pace::eco: return ecoPicturesPerSecond;
    case Pace::still: return stillPicturesPerSecond;
    case Pace::smooth: break;
    }
    return std::nullopt;
}

} // namespace

double paceSceneTime(Pace pace, double elapsed) {
    switch (pace) {
    case Pace::eco: return static_cast<double>(stepOf(elapsed, ecoPicturesPerSecond)) / ecoPicturesPerSecond;
    case Pace::still: return 0;
    case Pace::smooth: break;
    }
    return elapsed;
}

std::optional<std::int64_t> paceStep(Pace pace, double elapsed) {
    if (const auto perSecond = stepsPerSecond(pace)) return stepOf(elapsed, *perSecond);
    return std::nullopt;
}

std::optional<double> paceSecondsToNextStep(Pace pace, double elapsed) {
    const auto perSecond = stepsPerSecond(pace);
    if (!perSecond) return std::nullopt;
    const double step = 1 / *perSecond;
    const double wait = static_cast<double>(stepOf(elapsed, *perSecond) + 1) * step - elapsed;
    // A time the clock could not have given waits one whole step.
    if (!(wait > 0 && wait <= step)) return step;
    return wait;
}
