#include "shell/pet_window.h"

#include <algorithm>

#include "model/earnings.h"
#include "model/working_week.h"
#include "render/pet.h"
#include "render/raster.h"
#include "shell/check_state.h"
#include "shell/tray.h"
#include "shell/program_ids.h"
#include "shell/shell_state.h"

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
    return frame.has_value();
}

bool pushFrame() {
    RECT bounds{};
    GetWindowRect(shell.pet, &bounds);
    POINT destination{bounds.left, bounds.top};
    SIZE size{frame->width(), frame->height()};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    const UniqueScreenDC screen(GetDC(nullptr));
    return UpdateLayeredWindow(shell.pet, screen.get(), &destination, &size, frame->dc(), &source, 0, &blend,
                               ULW_ALPHA);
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
    if (IsWindowVisible(window)) {
        drawPetFrame();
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
    frameCanvas.clear();
    renderPetShowing(frameCanvas, *shell.current, sceneSeconds(), shown);
    const DisplayList& picture = frameCanvas.displayList();
    if (shownFrame == picture) return; // the window already shows this picture

    const auto pixelCount = static_cast<std::size_t>(frame->width()) * static_cast<std::size_t>(frame->height());
    std::fill_n(frame->pixels(), pixelCount, 0u);
    rasterize(picture, dpi / 96.0, frame->pixels(), frame->width(), frame->height());
    if (pushFrame()) {
        shownFrame = picture;
        ++checks.framesPushed;
    } else {
        shownFrame.reset();
    }
}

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
