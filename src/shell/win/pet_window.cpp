#include "shell/win/pet_window.h"

#include <dwmapi.h>
#include <shellscalingapi.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "model/pace.h"
#include "base/wine.h"
#include "model/working_week.h"
#include "render/pet.h"
#include "render/raster.h"
#include "shell/win/check_state.h"
#include "shell/pet_placement.h"
#include "shell/win/program_ids.h"
#include "shell/win/settings_in_force.h"
#include "shell/win/shell_state.h"
#include "shell/unseen.h"
#include "shell/win/wall_clock.h"

namespace {

UINT dpi = 96;         // sizes the pet window and its frame
double sceneStart = 0; // tick-count seconds at which the scene started
bool timerRunning = false;
UINT timerWait = 0; // milliseconds the running animation timer waits between ticks
// A slower pace's tick comes this long after its next step begins: the tick count the steps are
// read from may lag the timer by a little.
constexpr double stepMargin = 0.005;
// The frame, kept from tick to tick and made anew when its size changes, and what it shows:
// a tick whose picture equals it draws nothing.
std::optional<MemoryPicture> frame;
std::optional<DisplayList> shownFrame;
// Reused from frame to frame, so that an unchanged frame costs no allocation.
Canvas frameCanvas;
// Where the user put the pet: the saved position at first, then wherever a drag ended (saved or
// not). A move made because monitors changed leaves it, so the pet goes back once it fits there.
ScreenPoint home;
BYTE pushedAlpha = 255; // the constant alpha of the frame on the screen
// The user is dragging the pet: a DPI change on the way to another monitor must not pull it home.
bool dragging = false;

// The constant alpha of the pet's opacity in percent, over the per-pixel alpha of the picture.
BYTE constantAlpha(int percent) { return static_cast<BYTE>((percent * 255 + 50) / 100); }

BYTE wantedAlpha() { return constantAlpha(shell.current ? shell.current->opacity : Settings::fullOpacity); }

DWORD petExStyle() {
    const DWORD style = WS_EX_LAYERED | WS_EX_TOOLWINDOW;
    // A layered window that is also transparent lets every click through to the window beneath.
    return shell.current && shell.current->clickThrough ? style | WS_EX_TRANSPARENT : style;
}

std::vector<MonitorArea> monitorAreas() {
    std::vector<MonitorArea> monitors;
    const auto collect = [](HMONITOR monitor, HDC, LPRECT, LPARAM into) -> BOOL {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (!GetMonitorInfoW(monitor, &info)) return TRUE;
        UINT dpiX = 96;
        UINT dpiY = 96;
        if (GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY) != S_OK) dpiX = 96;
        const RECT& work = info.rcWork;
        reinterpret_cast<std::vector<MonitorArea>*>(into)->push_back(
            {{work.left, work.top, work.right, work.bottom}, dpiX});
        return TRUE;
    };
    EnumDisplayMonitors(nullptr, nullptr, collect, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}
// The next picture is rasterised here, over the last one, and compared with the frame, which holds
// what was pushed last while `shownFrame` says what that is: only the rectangle that changed is
// pushed, and nothing when no pixel did.
std::vector<std::uint32_t> nextPixels;
// The pace's step of the last picture drawn: a tick of the same step draws nothing.
std::optional<std::int64_t> drawnStep;

// Nobody can see the pet while any of these holds, and it draws nothing.
struct Unseen {
    bool locked = false;       // the session is locked
    bool disconnected = false; // no screen shows the session
    bool displayOff = false;
    bool covered = false; // a full-screen program runs on the pet's monitor

    // What the system tells the program of itself; a full-screen program is looked for.
    bool told() const { return locked || disconnected || displayOff; }
};
Unseen unseen;
double nextCoverCheck = 0; // tick-count seconds; windows are looked at once a second, not every tick
constexpr double coverCheckPeriod = 1.0;
std::vector<TopLevelWindow> topLevelWindows; // kept, so that a look at the windows allocates only when there are more

double tickSeconds() { return static_cast<double>(GetTickCount64()) / 1000.0; }

int scaled(int logical) { return scaledToDpi(logical, dpi); }

void releaseFrame() {
    frame.reset();
    shownFrame.reset();
}

bool frameFits(int width, int height) {
    if (frame && frame->width() == width && frame->height() == height) return true;
    releaseFrame();
    frame = createMemoryPicture(width, height);
    if (!frame) return false;
    nextPixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    return true;
}

// The window keeps its place; only `changed` is taken from the frame, or all of it.
bool pushFrame(const std::optional<PixelRect>& changed) {
    SIZE size{frame->width(), frame->height()};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, wantedAlpha(), AC_SRC_ALPHA};
    const RECT dirty = changed ? RECT{changed->left, changed->top, changed->right, changed->bottom} : RECT{};
    UPDATELAYEREDWINDOWINFO update{sizeof update, nullptr, nullptr, &size,     frame->dc(),
                                   &source,       0,       &blend,  ULW_ALPHA, changed ? &dirty : nullptr};
    return UpdateLayeredWindowIndirect(shell.pet, &update);
}

bool cloaked(HWND window) {
    DWORD value = 0;
    return SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_CLOAKED, &value, sizeof value)) && value != 0;
}

// Top first. Hidden windows are most of the list and never cover anything: they cost one question
// each. Below the pet nothing can hide it, so the list ends there, unless its pushes lift it in
// the order: then every window counts (see docs/wine.md, The pet lifted by its own pushes).
BOOL CALLBACK collectTopLevelWindow(HWND window, LPARAM shellProcess) {
    if (window == shell.pet && !stackingOrderFollowsPushes()) {
        TopLevelWindow pet{};
        pet.pet = true;
        topLevelWindows.push_back(pet);
        return FALSE;
    }
    if (!IsWindowVisible(window)) return TRUE;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    RECT bounds{};
    GetWindowRect(window, &bounds);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    TopLevelWindow seen{ScreenRect{bounds.left, bounds.top, bounds.right, bounds.bottom}};
    seen.minimized = IsIconic(window) != FALSE;
    seen.ofThisProgram = process == GetCurrentProcessId();
    seen.desktop = shellProcess != 0 && process == static_cast<DWORD>(shellProcess);
    seen.cloaked = cloaked(window);
    seen.seeThrough = (exStyle & (WS_EX_LAYERED | WS_EX_TRANSPARENT)) != 0;
    topLevelWindows.push_back(seen);
    return TRUE;
}

bool coveredByFullScreen() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(shell.pet, MONITOR_DEFAULTTONEAREST), &monitor)) return false;
    DWORD shellProcess = 0;
    if (const HWND desktop = GetShellWindow()) GetWindowThreadProcessId(desktop, &shellProcess);
    topLevelWindows.clear();
    EnumWindows(collectTopLevelWindow, static_cast<LPARAM>(shellProcess));
    const RECT m = monitor.rcMonitor;
    return fullScreenWindowOn(ScreenRect{m.left, m.top, m.right, m.bottom}, topLevelWindows);
}

// Nobody sees the pet: it is locked away, dark, or behind a full-screen program, which is looked
// for once a second while nothing else hides the pet.
bool unseenNow() {
    if (unseen.told()) return true;
    if (const double now = tickSeconds(); now >= nextCoverCheck) {
        nextCoverCheck = now + coverCheckPeriod;
        unseen.covered = coveredByFullScreen();
    }
    return unseen.covered;
}

// A tick draws when somebody may see the pet and its pace has a new picture for this moment.
void drawPacedFrame() {
    if (unseenNow()) return;
    const auto step = paceStep(shell.current->pace, sceneSeconds());
    if (step && step == drawnStep) return;
    drawPetFrame();
}

// The first frame after the pet is seen again is the one of that moment.
void changeUnseen(bool& reason, bool now) {
    const bool wasUnseen = unseen.told();
    reason = now;
    if (wasUnseen && !unseen.told() && animationRunning()) {
        nextCoverCheck = 0;
        drawPacedFrame();
    }
}

void savePosition(HWND window) {
    if (!shell.current) return;
    RECT bounds{};
    GetWindowRect(window, &bounds);
    home = {bounds.left, bounds.top};
    Settings moved = *shell.current;
    moved.x = bounds.left;
    moved.y = bounds.top;
    if (!commitSettings(moved)) showError(window, L"位置保存失败，下次启动仍使用原位置。");
}

// Sets how long the running animation timer waits for its next tick: the animation's period at
// the smooth pace; at a slower pace until its next picture step, the only time it may draw.
void paceAnimationTimer() {
    if (!timerRunning || !shell.pet || !shell.current) return;
    UINT wait = animationTimer.period;
    if (const auto untilStep = paceSecondsToNextStep(shell.current->pace, sceneSeconds())) {
        const auto milliseconds = static_cast<UINT>(std::ceil((*untilStep + stepMargin) * 1000));
        wait = std::max(milliseconds, static_cast<UINT>(USER_TIMER_MINIMUM));
    }
    // The same timer, waiting anew: neither a second timer nor a new start.
    if (wait != timerWait && SetTimer(shell.pet, animationTimer.id, wait, nullptr)) timerWait = wait;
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
    if (dragging) return;
    RECT bounds{};
    GetWindowRect(window, &bounds);
    const ScreenPoint place = petPlacement(monitorAreas(), home, petWidth, petHeight,
                                           ScreenRect{bounds.left, bounds.top, bounds.right, bounds.bottom});
    if (place == ScreenPoint{bounds.left, bounds.top}) return;
    SetWindowPos(window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void onDpiChanged(HWND window, WPARAM wParam, LPARAM lParam) {
    dpi = HIWORD(wParam);
    releaseFrame(); // its pixels are of the old scale
    const auto* suggested = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(window, nullptr, suggested->left, suggested->top, scaled(petWidth), scaled(petHeight),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    drawPetFrame();
}

HWND createPetWindow() {
    home = {shell.current->x, shell.current->y};
    const ScreenPoint place = petPlacement(monitorAreas(), home, petWidth, petHeight, std::nullopt);
    return CreateWindowExW(petExStyle(), windowClass::pet, displayName, WS_POPUP, place.x, place.y, scaled(petWidth),
                           scaled(petHeight), shell.host, nullptr, shell.instance, nullptr);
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
        dpi = GetDpiForWindow(window);
    }
    restorePetLevel();
    ShowWindow(shell.pet, SW_SHOWNOACTIVATE);
    startAnimation();
}

void hidePet() {
    stopAnimation();
    ShowWindow(shell.pet, SW_HIDE);
}

bool petVisible() { return shell.pet && IsWindowVisible(shell.pet); }

void restorePetLevel() {
    if (!shell.pet || !shell.current) return;
    if (shell.current->pinned) {
        enterTopmostBand(shell.pet);
    } else {
        leaveTopmostBand(shell.pet);
    }
}

void restoreWindowLevels() {
    restorePetLevel();
    for (const HWND form : {shell.settingsWnd, shell.workingWeekWnd, shell.noticeImportWnd}) {
        if (form && IsWindowVisible(form)) enterTopmostBand(form);
    }
}

void applyPetLook() {
    if (!shell.pet) return;
    const DWORD exStyle = petExStyle();
    if (static_cast<DWORD>(GetWindowLongPtrW(shell.pet, GWL_EXSTYLE)) != exStyle) {
        SetWindowLongPtrW(shell.pet, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle));
    }
    if (shownFrame && pushedAlpha != wantedAlpha()) {
        shownFrame.reset(); // the same picture at another opacity is pushed again
        drawPetFrame();
    }
    paceAnimationTimer(); // the pace may be another
}

void drawPetFrame() {
    if (!shell.current || !shell.pet) return;
    if (!frameFits(scaled(petWidth), scaled(petHeight))) return;
    // Both are sampled from the clocks on every frame, so a late or skipped tick never falls behind.
    const PayShown shown = payShownAt(*shell.current, knownDays(), wallClockNow());
    const double elapsed = sceneSeconds();
    drawnStep = paceStep(shell.current->pace, elapsed);
    frameCanvas.clear();
    renderPetShowing(frameCanvas, *shell.current, paceSceneTime(shell.current->pace, elapsed), shown);
    const DisplayList& picture = frameCanvas.displayList();
    if (shownFrame == picture) return; // the window already shows this picture

    const int width = frame->width();
    const int height = frame->height();
    const double scale = dpi / 96.0;
    // The next picture holds the one on the screen: only where the two lists differ is it drawn
    // again. The first picture, and the one after a failed push or another opacity, is drawn whole.
    const PixelRect whole{0, 0, width, height};
    const auto redrawn = shownFrame ? changedArea(*shownFrame, picture, scale, width, height) : whole;
    if (!redrawn) {
        shownFrame = picture; // the operations that differ draw nothing on the picture
        return;
    }
    rasterizeAfresh(picture, scale, nextPixels.data(), width, height, *redrawn);
    std::optional<PixelRect> changed;
    // Another opacity changes every pixel on the screen, whatever the picture: the whole frame goes.
    if (shownFrame && pushedAlpha == wantedAlpha()) {
        changed = changedPixels(frame->pixels(), nextPixels.data(), width, *redrawn);
        if (!changed) {
            shownFrame = picture; // a new picture on the same pixels: nothing to push
            return;
        }
    }
    copyPixels(nextPixels.data(), frame->pixels(), width, changed.value_or(whole));
    if (pushFrame(changed)) {
        shownFrame = picture;
        pushedAlpha = wantedAlpha();
        ++checks.framesPushed;
    } else {
        shownFrame.reset();
    }
}

void changeSession(SessionChange change) {
    switch (change) {
    case SessionChange::locked: changeUnseen(unseen.locked, true); break;
    case SessionChange::unlocked: changeUnseen(unseen.locked, false); break;
    case SessionChange::disconnected: changeUnseen(unseen.disconnected, true); break;
    case SessionChange::connected: changeUnseen(unseen.disconnected, false); break;
    }
}

void setDisplayOff(bool off) { changeUnseen(unseen.displayOff, off); }

void startAnimation() {
    if (!shell.current || !petVisible()) return;
    drawPetFrame();
    if (timerRunning) return;
    timerRunning = SetTimer(shell.pet, animationTimer.id, animationTimer.period, nullptr) != 0;
    if (!timerRunning) return;
    ++checks.timerStarts;
    timerWait = animationTimer.period;
    paceAnimationTimer();
}

void stopAnimation() {
    if (timerRunning && shell.pet) KillTimer(shell.pet, animationTimer.id);
    timerRunning = false;
    timerWait = 0;
}

bool animationRunning() { return timerRunning; }

void restartScene() { sceneStart = tickSeconds(); }

double sceneSeconds() { return tickSeconds() - sceneStart; }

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
    case WM_ENTERSIZEMOVE: dragging = true; return 0;
    case WM_EXITSIZEMOVE:
        dragging = false;
        savePosition(window);
        return 0;
    case WM_RBUTTONUP: askHost(HostRequest::showMenu); return 0;
    case WM_TIMER:
        if (wParam != animationTimer.id) break;
        onAnimationTick(window);
        return 0;
    case WM_SHOWWINDOW:
        if (!wParam) stopAnimation();
        break;
    case WM_DPICHANGED:
        onDpiChanged(window, wParam, lParam);
        keepOnScreen(window);
        return 0;
    case WM_DISPLAYCHANGE: keepOnScreen(window); break;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETWORKAREA) keepOnScreen(window);
        break;
    case WM_CLOSE: runAtHost(showOrHide); return 0;
    case WM_DESTROY:
        stopAnimation();
        releaseFrame();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
