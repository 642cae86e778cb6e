#include "shell/win/pet_animation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/pace.h"
#include "shell/win/check_state.h"
#include "shell/win/program_ids.h"
#include "shell/win/screen_survey.h"
#include "shell/win/shell_state.h"

namespace {

// A slower pace's tick comes this long after its next step begins: the tick count the steps are
// read from may lag the timer by a little.
constexpr double stepMargin = 0.005;

// The animation's own state, touched only on the user-interface thread.
struct AnimationState {
    double sceneStart = 0; // tick-count seconds at which the scene started
    bool timerRunning = false;
    UINT timerWait = 0; // milliseconds the running animation timer waits between ticks
    // The pace's step of the last picture drawn: a tick of the same step draws nothing.
    std::optional<std::int64_t> drawnStep;
    Unseen unseen;                      // why nobody can see the pet now
    std::optional<PetScene> shownScene; // the scene shown last, once there was one
};
AnimationState animation;

double tickSeconds() { return static_cast<double>(GetTickCount64()) / 1000.0; }

// The first frame after the pet is seen again is the one of that moment.
bool seenAgain(bool again) {
    if (!again || !animation.timerRunning) return false;
    animation.unseen.lookNow();
    return tickDraws();
}

} // namespace

void startAnimationTimer() {
    if (animation.timerRunning) return;
    animation.timerRunning = SetTimer(shell.pet, animationTimer.id, animationTimer.period, nullptr) != 0;
    if (!animation.timerRunning) return;
    ++checks.timerStarts;
    animation.timerWait = animationTimer.period;
    paceAnimationTimer();
}

void stopAnimation() {
    if (animation.timerRunning && shell.pet) KillTimer(shell.pet, animationTimer.id);
    animation.timerRunning = false;
    animation.timerWait = 0;
}

bool animationRunning() { return animation.timerRunning; }

// At the smooth pace the animation's period; at a slower pace until its next picture step, the
// only time it may draw.
void paceAnimationTimer() {
    if (!animation.timerRunning || !shell.pet || !shell.current) return;
    UINT wait = animationTimer.period;
    if (const auto untilStep = paceSecondsToNextStep(shell.current->pace, sceneSeconds())) {
        const auto milliseconds = static_cast<UINT>(std::ceil((*untilStep + stepMargin) * 1000));
        wait = std::max(milliseconds, static_cast<UINT>(USER_TIMER_MINIMUM));
    }
    // The same timer, waiting anew: neither a second timer nor a new start.
    if (wait != animation.timerWait && SetTimer(shell.pet, animationTimer.id, wait, nullptr))
        animation.timerWait = wait;
}

bool tickDraws() {
    if (nobodySees(animation.unseen, shell.pet, tickSeconds())) return false;
    const auto step = paceStep(shell.current->pace, sceneSeconds());
    return !step || step != animation.drawnStep;
}

bool seenAgainAfter(SessionChange change) { return seenAgain(animation.unseen.change(change)); }

bool seenAgainWithDisplayOff(bool off) { return seenAgain(animation.unseen.setDisplayOff(off)); }

void restartScene() { animation.sceneStart = tickSeconds(); }

double sceneSeconds() { return tickSeconds() - animation.sceneStart; }

double frameSceneTime() {
    const double elapsed = sceneSeconds();
    animation.drawnStep = paceStep(shell.current->pace, elapsed);
    return paceSceneTime(shell.current->pace, elapsed);
}

void showScene(const PetScene& scene) {
    if (animation.shownScene && *animation.shownScene != scene) restartScene();
    animation.shownScene = scene;
}
