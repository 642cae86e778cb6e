#include "shell/pet_window.h"

#include <dwmapi.h>

#include <algorithm>
#include <vector>

#include "model/earnings.h"
#include "model/pace.h"
#include "model/working_week.h"
#include "render/pet.h"
#include "render/raster.h"
#include "shell/check_state.h"
#include "shell/tray.h"
#include "shell/program_ids.h"
#include "shell/shell_state.h"
#include "shell/unseen.h"

namespace {

UINT dpi = 96;               // sizes the pet window and its frame
double sceneStart = 0;       // tick-count seconds at which the scene started
bool timerRunning = false;
// The frame, kept from tick to tick and made anew when its size changes, and what it shows:
// a tick whose picture equals it draws nothing.
std::optional<MemoryPicture> frame;
std::optional<DisplayList> shownFrame;
// Reused from frame to frame, so that an unchanged frame costs no allocation.
Canvas frameCanvas;
// The next picture is rasterised here and compared with the frame, which holds what was pushed
// last when `framePushed`: only the rectangle that changed is pushed, and nothing when no pixel did.
std::vector<std::uint32_t> nextPixels;
bool framePushed = false;
// The pace's step of the last picture drawn: a tick of the same step draws nothing.
std::optional<std::int64_t> drawnStep;

// Nobody can see the pet while any of these holds, and it draws nothing.
struct Unseen {
    bool locked = false;      // the session is locked
    bool displayOff = false;
    bool covered = false;     // a full-screen program runs on the pet's monitor

    // What the system tells the program of itself; a full-screen program is looked for.
    bool told() const { return locked || displayOff; }
};
Unseen unseen;
double nextCoverCheck = 0;    // tick-count seconds; windows are looked at once a second, not every tick
constexpr double coverCheckPeriod = 1.0;
std::vector<TopLevelWindow> topLevelWindows; // kept, so that a look at the windows allocates only when there are more

double tickSeconds() { return static_cast<double>(GetTickCount64()) / 1000.0; }

int scaled(int logical) { return scaledToDpi(logical, dpi); }

void releaseFrame() {
    frame.reset();
    shownFrame.reset();
    framePushed = false;
}

bool frameFits(int width, int height) {
    if (frame && frame->width() == width && frame->height() == height) return true;
    releaseFrame();
    frame = createMemoryPicture(width, height);
    if (!frame) return false;
    nextPixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    return true;
}

// The window keeps its place; only `changed` is taken from the frame, or all of it when null.
bool pushFrame(const RECT* changed) {
    SIZE size{frame->width(), frame->height()};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    UPDATELAYEREDWINDOWINFO update{sizeof update, nullptr, nullptr, &size, frame->dc(), &source, 0, &blend, ULW_ALPHA,
                                   changed};
    return UpdateLayeredWindowIndirect(shell.pet, &update);
}

bool cloaked(HWND window) {
    DWORD value = 0;
    return SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_CLOAKED, &value, sizeof value)) && value != 0;
}

// Hidden windows are most of the list and never cover anything: they cost one question each.
BOOL CALLBACK collectTopLevelWindow(HWND window, LPARAM shellProcess) {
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
    Settings moved = *shell.current;
    moved.x = bounds.left;
    moved.y = bounds.top;
    if (!commitSettings(moved)) showError(window, L"位置保存失败，下次启动仍使用原位置。");
}

void onAnimationTick(HWND window) {
    ++checks.frameTicks;
    if (IsWindowVisible(window) && shell.current) {
        drawPacedFrame();
    } else {
        stopAnimation();
    }
}

void onDpiChanged(HWND window, WPARAM wParam, LPARAM lParam) {
    dpi = HIWORD(wParam);
    const auto* suggested = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(window, nullptr, suggested->left, suggested->top, scaled(petWidth), scaled(petHeight),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    drawPetFrame();
}

HWND createPetWindow() {
    const POINT saved{shell.current->x, shell.current->y};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint(saved, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT work = monitor.rcWork;
    const int width = scaled(petWidth);
    const int height = scaled(petHeight);
    // A work area smaller than the pet puts the pet at its left or top edge.
    const int x = std::clamp<int>(saved.x, work.left, std::max<int>(work.left, work.right - width));
    const int y = std::clamp<int>(saved.y, work.top, std::max<int>(work.top, work.bottom - height));
    return CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, windowClass::pet, displayName, WS_POPUP, x, y, width,
                           height, shell.host, nullptr, shell.instance, nullptr);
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

void drawPetFrame() {
    if (!shell.current || !shell.pet) return;
    if (!frameFits(scaled(petWidth), scaled(petHeight))) return;
    // Both are sampled from the clocks on every frame, so a late or skipped tick never falls behind.
    const PayShown shown = payShownAt(*shell.current, shell.userDays, fileTimeNow());
    const double elapsed = sceneSeconds();
    drawnStep = paceStep(shell.current->pace, elapsed);
    frameCanvas.clear();
    renderPetShowing(frameCanvas, *shell.current, paceSceneTime(shell.current->pace, elapsed), shown);
    const DisplayList& picture = frameCanvas.displayList();
    if (shownFrame == picture) return; // the window already shows this picture

    std::fill(nextPixels.begin(), nextPixels.end(), 0u);
    rasterize(picture, dpi / 96.0, nextPixels.data(), frame->width(), frame->height());
    std::optional<RECT> changed;
    if (framePushed) {
        const auto part = changedPixels(frame->pixels(), nextPixels.data(), frame->width(), frame->height());
        if (!part) {
            shownFrame = picture; // a new picture on the same pixels: nothing to push
            return;
        }
        changed = RECT{part->left, part->top, part->right, part->bottom};
    }
    std::copy(nextPixels.begin(), nextPixels.end(), frame->pixels());
    framePushed = pushFrame(changed ? &*changed : nullptr);
    if (framePushed) {
        shownFrame = picture;
        ++checks.framesPushed;
    } else {
        shownFrame.reset();
    }
}

void setSessionLocked(bool locked) { changeUnseen(unseen.locked, locked); }

void setDisplayOff(bool off) { changeUnseen(unseen.displayOff, off); }

void startAnimation() {
    if (!shell.current || !petVisible()) return;
    drawPetFrame();
    if (timerRunning) return;
    timerRunning = SetTimer(shell.pet, animationTimer.id, animationTimer.period, nullptr) != 0;
    if (timerRunning) ++checks.timerStarts;
}

void stopAnimation() {
    if (timerRunning && shell.pet) KillTimer(shell.pet, animationTimer.id);
    timerRunning = false;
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
        // Let the system move the window as if its caption had been grabbed.
        ReleaseCapture();
        SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, lParam);
        return 0;
    case WM_EXITSIZEMOVE: savePosition(window); return 0;
    case WM_RBUTTONUP: showProgramMenu(); return 0;
    case WM_TIMER:
        if (wParam != animationTimer.id) break;
        onAnimationTick(window);
        return 0;
    case WM_SHOWWINDOW:
        if (!wParam) stopAnimation();
        break;
    case WM_DPICHANGED: onDpiChanged(window, wParam, lParam); return 0;
    case WM_CLOSE: runMenuCommand(showOrHide); return 0;
    case WM_DESTROY:
        stopAnimation();
        releaseFrame();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
