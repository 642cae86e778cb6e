#include "shell/win/pet_window.h"

#include <algorithm>
#include <cmath>

#include "model/pace.h"
#include "model/texts.h"
#include "model/working_week.h"
#include "render/pet.h"
#include "shell/pet_lines.h"
#include "shell/pet_placement.h"
#include "shell/unseen.h"
#include "shell/win/check_state.h"
#include "shell/win/layered_frame.h"
#include "shell/win/notify_icon.h"
#include "shell/win/pet_look.h"
#include "shell/win/program_ids.h"
#include "shell/win/screen_survey.h"
#include "shell/win/settings_in_force.h"
#include "shell/win/shell_state.h"
#include "shell/win/wall_clock.h"

namespace {

// A slower pace's tick comes this long after its next step begins: the tick count the steps are
// read from may lag the timer by a little.
constexpr double stepMargin = 0.005;

// The pet window's own state, touched only on the user-interface thread.
struct PetState {
    UINT dpi = 96;         // sizes the window and its frame
    double sceneStart = 0; // tick-count seconds at which the scene started
    bool timerRunning = false;
    UINT timerWait = 0; // milliseconds the running animation timer waits between ticks
    // The pace's step of the last picture drawn: a tick of the same step draws nothing.
    std::optional<std::int64_t> drawnStep;
    // Where the user put the pet: the saved position at first, then wherever a drag ended (saved
    // or not). A move made because monitors changed leaves it, so the pet goes back once it fits.
    ScreenPoint home;
    // The user is dragging the pet: a DPI change on the way to another monitor must not pull it home.
    bool dragging = false;
    Unseen unseen;                      // why nobody can see the pet now
    Canvas canvas;                      // reused from picture to picture, so that an unchanged one costs no allocation
    LayeredFrame frame;                 // the picture on the screen, and its way there
    int height = petHeight;             // logical rows the window has: more with the lines under the amount
    FrameDecision figures;              // what the frame shows, what changes only with the day kept
    bool captureExclusionAsked = false; // noCapture as it was last put to the system
};
PetState pet;

double tickSeconds() { return static_cast<double>(GetTickCount64()) / 1000.0; }

int scaled(int logical) { return scaledToDpi(logical, drawnDpi(pet.dpi)); }

// A tick draws when somebody may see the pet and its pace has a new picture for this moment.
void drawPacedFrame() {
    if (nobodySees(pet.unseen, shell.pet, tickSeconds())) return;
    const auto step = paceStep(shell.current->pace, sceneSeconds());
    if (step && step == pet.drawnStep) return;
    drawPetFrame();
}

// The first frame after the pet is seen again is the one of that moment.
void onSeenAgain(bool seenAgain) {
    if (!seenAgain || !animationRunning()) return;
    pet.unseen.lookNow();
    drawPacedFrame();
}

// A drag ended: where the pet was dropped is its home, and saved.
void endDrag(HWND window) {
    pet.dragging = false;
    if (!shell.current) return;
    const PixelRect bounds = windowBounds(window);
    pet.home = {bounds.left, bounds.top};
    Settings moved = *shell.current;
    moved.x = bounds.left;
    moved.y = bounds.top;
    if (!commitSettings(moved)) showError(window, TextKey::positionSaveFailed);
}

// Sets how long the running animation timer waits for its next tick: the animation's period at
// the smooth pace; at a slower pace until its next picture step, the only time it may draw.
void paceAnimationTimer() {
    if (!pet.timerRunning || !shell.pet || !shell.current) return;
    UINT wait = animationTimer.period;
    if (const auto untilStep = paceSecondsToNextStep(shell.current->pace, sceneSeconds())) {
        const auto milliseconds = static_cast<UINT>(std::ceil((*untilStep + stepMargin) * 1000));
        wait = std::max(milliseconds, static_cast<UINT>(USER_TIMER_MINIMUM));
    }
    // The same timer, waiting anew: neither a second timer nor a new start.
    if (wait != pet.timerWait && SetTimer(shell.pet, animationTimer.id, wait, nullptr)) pet.timerWait = wait;
}

void onAnimationTick(HWND window) {
    ++checks.frameTicks;
    if (IsWindowVisible(window) && shell.current) {
        drawPacedFrame();
        paceAnimationTimer();
    } else {
        stopAnimation();
    }
}

// Inside a visible work area again, or back home when home is visible again; never saved.
void keepOnScreen(HWND window) {
    if (pet.dragging) return;
    const PixelRect bounds = windowBounds(window);
    const ScreenPoint place = petPlacement(monitorAreas(), pet.home, placed(petWidth), placed(pet.height), bounds);
    if (place == ScreenPoint{bounds.left, bounds.top}) return;
    SetWindowPos(window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window as tall and wide as the picture: its top-left corner stays where it is, unless the
// grown pet would leave the screen.
void fitWindow(HWND window, int height) {
    pet.height = height;
    const PixelRect bounds = windowBounds(window);
    if (bounds.right - bounds.left == scaled(petWidth) && bounds.bottom - bounds.top == scaled(height)) return;
    SetWindowPos(window, nullptr, 0, 0, scaled(petWidth), scaled(height), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    keepOnScreen(window); // a pet grown past the screen's edge comes inside it
}

void onDpiChanged(HWND window, WPARAM wParam, LPARAM lParam) {
    pet.dpi = HIWORD(wParam);
    takeTaskbarDpi(pet.dpi); // the hidden host is told of no DPI change
    pet.frame.release();     // its pixels are of the old scale
    const auto* suggested = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(window, nullptr, suggested->left, suggested->top, scaled(petWidth), scaled(pet.height),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    drawPetFrame();
    keepOnScreen(window);
}

HWND createPetWindow() {
    pet.home = {shell.current->x, shell.current->y};
    const ScreenPoint place =
        petPlacement(monitorAreas(), pet.home, placed(petWidth), placed(pet.height), std::nullopt);
    return CreateWindowExW(petExStyle(), windowClass::pet, shownText(TextKey::programName).data(), WS_POPUP, place.x,
                           place.y, scaled(petWidth), scaled(pet.height), shell.host, nullptr, shell.instance, nullptr);
}

} // namespace

void showPet() {
    if (!shell.current) return;
    if (!shell.pet) {
        restartScene();
        const HWND window = createPetWindow();
        if (!window) return;
        shell.pet = window;
        ++checks.petCreations;
        pet.dpi = GetDpiForWindow(window);
        pet.captureExclusionAsked = shell.current->noCapture;
        if (pet.captureExclusionAsked) applyCaptureExclusion(shell.pet);
    }
    restorePetLevel();
    ShowWindow(shell.pet, SW_SHOWNOACTIVATE);
    startAnimation();
    shell.petHiddenByKey = false;
}

void hidePet() {
    stopAnimation();
    ShowWindow(shell.pet, SW_HIDE);
}

bool petVisible() { return shell.pet && IsWindowVisible(shell.pet); }

void restorePetLevel() {
    if (shell.pet && shell.current) (shell.current->pinned ? enterTopmostBand : leaveTopmostBand)(shell.pet);
}

void applyPetLook() {
    pet.figures.forget(); // the day's figures worked out again with the settings in force
    if (!shell.pet) return;
    if (shell.current && shell.current->noCapture != pet.captureExclusionAsked) {
        pet.captureExclusionAsked = shell.current->noCapture;
        applyCaptureExclusion(shell.pet);
    }
    const DWORD exStyle = petExStyle();
    if (static_cast<DWORD>(GetWindowLongPtrW(shell.pet, GWL_EXSTYLE)) != exStyle) {
        SetWindowLongPtrW(shell.pet, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle));
    }
    if (pet.frame.showing() && pet.frame.pushedAlpha() != wantedAlpha()) {
        pet.frame.forget(); // the same picture at another opacity is pushed again
        drawPetFrame();
    }
    paceAnimationTimer(); // the pace may be another
}

void drawPetFrame() {
    if (!shell.current || !shell.pet) return;
    // Both are sampled from the clocks on every frame, so a late or skipped tick never falls behind.
    const std::uint64_t now = wallClockNow();
    const FrameFigures figures = pet.figures.at(*shell.current, knownDays(), now);
    const PayShown& shown = figures.shown;
    const PetLines lines = petLinesOf(*shell.current, figures.monthEarned, figures.daysToPayday);
    fitWindow(shell.pet, petHeightFor(petLineCount(lines, shown.overtimeSeconds.has_value())));
    if (!pet.frame.fits(scaled(petWidth), scaled(pet.height))) return;
    const double elapsed = sceneSeconds();
    pet.drawnStep = paceStep(shell.current->pace, elapsed);
    pet.canvas.clear();
    renderPetWithLines(pet.canvas, sceneNamed(shell.current->style), paceSceneTime(shell.current->pace, elapsed), shown,
                       lines);
    pet.frame.show(shell.pet, scaled(petWidth), scaled(pet.height), pet.canvas.displayList(), drawnDpi(pet.dpi) / 96.0,
                   wantedAlpha());
    checks.framesPushed = pet.frame.pushes();
}

void drawPetForNewDayFiles() {
    pet.figures.forget();
    drawPetFrame();
}

void changeSession(SessionChange change) { onSeenAgain(pet.unseen.change(change)); }

void setDisplayOff(bool off) { onSeenAgain(pet.unseen.setDisplayOff(off)); }

void startAnimation() {
    if (!shell.current || !petVisible()) return;
    drawPetFrame();
    if (pet.timerRunning) return;
    pet.timerRunning = SetTimer(shell.pet, animationTimer.id, animationTimer.period, nullptr) != 0;
    if (!pet.timerRunning) return;
    ++checks.timerStarts;
    pet.timerWait = animationTimer.period;
    paceAnimationTimer();
}

void stopAnimation() {
    if (pet.timerRunning && shell.pet) KillTimer(shell.pet, animationTimer.id);
    pet.timerRunning = false;
    pet.timerWait = 0;
}

bool animationRunning() { return pet.timerRunning; }

void restartScene() { pet.sceneStart = tickSeconds(); }

double sceneSeconds() { return tickSeconds() - pet.sceneStart; }

void destroyPet() {
    stopAnimation();
    if (shell.pet) DestroyWindow(shell.pet);
    shell.pet = nullptr;
}

LRESULT CALLBACK PetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        if (shell.current && shell.current->clickThrough) return 0; // a click that got here all the same
        // Let the system move the window as if its caption had been grabbed.
        ReleaseCapture();
        SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, lParam);
        return 0;
    case WM_ENTERSIZEMOVE: pet.dragging = true; return 0;
    case WM_EXITSIZEMOVE: endDrag(window); return 0;
    case WM_RBUTTONUP: askHost(HostRequest::showMenu); return 0;
    case WM_TIMER:
        if (wParam != animationTimer.id) break;
        onAnimationTick(window);
        return 0;
    case WM_SHOWWINDOW:
        if (!wParam) stopAnimation();
        break;
    case WM_DPICHANGED: onDpiChanged(window, wParam, lParam); return 0;
    case WM_DISPLAYCHANGE: keepOnScreen(window); break;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETWORKAREA) keepOnScreen(window);
        break;
    case WM_CLOSE: runAtHost(showOrHide); return 0;
    case WM_DESTROY:
        stopAnimation();
        pet.frame.release();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
