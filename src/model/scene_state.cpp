// The pack's clock. Frame times are whole milliseconds and `elapsed` is taken in whole
// microseconds, so that every span boundary lands exactly on its nominal time however long the
// pet has run; the position in the loop is kept as a double, whose remainder is exact.
#include "model/scene_state.h"

#include <cmath>

#include "model/animation.h"
#include "model/month.h"

namespace {

constexpr double microsecondsPerMs = 1000;

// `elapsed` in whole microseconds, halves away from zero; 0 for a time below 0 or not finite.
double wholeMicroseconds(double elapsed) {
    const double micro = std::round(elapsed * 1000000);
    return std::isfinite(micro) && micro > 0 ? micro : 0;
}

} // namespace

SceneState sceneStateAt(const Settings& settings, KnownDays known, std::uint64_t fileTime) {
    if (runningOvertime(settings, known, fileTime)) return SceneState::overtime;
    if (const auto holding = shiftHolding(settings, known, fileTime)) {
        if (holding->onBreak) return SceneState::lunch;
        return isPayday(settings, known, holding->day) ? SceneState::payday : SceneState::working;
    }
    if (shiftEndedToday(settings, known, fileTime)) return SceneState::after;
    return isWorkingDay(settings, known, civilDate(beijingDay(fileTime))) ? SceneState::before : SceneState::rest;
}

SceneState fallbackOf(SceneState state) {
    switch (state) {
    case SceneState::lunch:
    case SceneState::before:
    case SceneState::after: return SceneState::rest;
    case SceneState::overtime:
    case SceneState::payday:
    case SceneState::rest:
    case SceneState::working: break;
    }
    return SceneState::working;
}

std::optional<SceneState> stateShown(const ScenePack& pack, SceneState state) {
    // At most two steps: lunch to rest to working.
    for (;;) {
        if (pack.clip(state)) return state;
        if (state == SceneState::working) return std::nullopt;
        state = fallbackOf(state);
    }
}

std::int64_t clipLength(const SceneClip& clip) {
    std::int64_t length = 0;
    for (const int ms : clip.frameMs) length += ms;
    return length;
}

int clipFrameAt(const SceneClip& clip, double elapsed) {
    const double loop = static_cast<double>(clipLength(clip)) * microsecondsPerMs;
    if (!(loop > 0)) return 0;
    const double into = std::fmod(wholeMicroseconds(elapsed), loop);
    double end = 0;
    for (std::size_t frame = 0; frame < clip.frameMs.size(); ++frame) {
        end += clip.frameMs[frame] * microsecondsPerMs;
        if (into < end) return static_cast<int>(frame);
    }
    return 0;
}

std::optional<double> clipCoinAge(const SceneClip& clip, double elapsed) {
    const double loop = static_cast<double>(clipLength(clip)) * microsecondsPerMs;
    const double now = wholeMicroseconds(elapsed);
    if (clip.coinFrames.empty() || !(loop > 0) || now == 0) return std::nullopt;
    const double into = std::fmod(now, loop);
    // The latest coin frame to start at or before `into` in this loop, else the last one of the
    // loop before, which rose only when that loop was after the pet was shown.
    std::optional<double> latest;
    std::optional<double> lastOfLoop;
    double start = 0;
    std::size_t coin = 0;
    for (std::size_t frame = 0; frame < clip.frameMs.size() && coin < clip.coinFrames.size(); ++frame) {
        if (static_cast<int>(frame) + 1 == clip.coinFrames[coin]) {
            if (start <= into) latest = start;
            lastOfLoop = start;
            ++coin;
        }
        start += clip.frameMs[frame] * microsecondsPerMs;
    }
    const double loopStart = now - into;
    double age = 0;
    if (latest && loopStart + *latest > 0)
        age = into - *latest;
    else if (lastOfLoop && loopStart - loop + *lastOfLoop > 0)
        age = into + loop - *lastOfLoop;
    else
        return std::nullopt;
    const double seconds = age / 1000000;
    if (seconds < rewardDuration) return seconds;
    return std::nullopt;
}
