// The pet window: a layered, per-pixel-transparent popup that shows the scene with the amount
// earned so far, redrawn every 33 ms while visible and never while hidden.

#include <algorithm>

#include "model/earnings.h"
#include "model/settings_file.h"
#include "render/pet.h"
#include "render/raster.h"
#include "shell/shell_state.h"

namespace {

// Reused from frame to frame, so that an unchanged frame costs no allocation.
Canvas frameCanvas;

int scaled(int logical) { return MulDiv(logical, static_cast<int>(shell.dpi), 96); }

bool rebuildFrameBitmap(int width, int height) {
    releaseDIB();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // rows top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const UniqueScreenDC screen(GetDC(nullptr));
    shell.dibDC.reset(CreateCompatibleDC(screen.get()));
    void* bits = nullptr;
    shell.dib.reset(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!shell.dib || !shell.dibDC) {
        releaseDIB();
        return false;
    }
    shell.dibBits = static_cast<std::uint32_t*>(bits);
    shell.oldBitmap = SelectObject(shell.dibDC.get(), shell.dib.get());
    shell.dibW = width;
    shell.dibH = height;
    return true;
}

bool pushFrame() {
    RECT bounds{};
    GetWindowRect(shell.pet, &bounds);
    POINT destination{bounds.left, bounds.top};
    SIZE size{shell.dibW, shell.dibH};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    const UniqueScreenDC screen(GetDC(nullptr));
    return UpdateLayeredWindow(shell.pet, screen.get(), &destination, &size, shell.dibDC.get(), &source, 0, &blend,
                               ULW_ALPHA);
}

void savePosition(HWND window) {
    if (!shell.current) return;
    RECT bounds{};
    GetWindowRect(window, &bounds);
    Settings moved = *shell.current;
    moved.x = bounds.left;
    moved.y = bounds.top;
    if (saveSettings(shell.configPath, moved)) {
        shell.current = moved;
    } else {
        MessageBoxW(window, L"位置保存失败，下次启动仍使用原位置。", displayName, MB_ICONERROR);
    }
}

void onAnimationTick(HWND window) {
    ++shell.frameTicks;
    if (IsWindowVisible(window)) {
        render();
    } else {
        stopAnimation();
    }
}

void onDpiChanged(HWND window, WPARAM wParam, LPARAM lParam) {
    shell.dpi = HIWORD(wParam);
    const auto* suggested = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(window, nullptr, suggested->left, suggested->top, scaled(petWidth), scaled(petHeight),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    render();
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
    return CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, L"QuillmerePet", displayName, WS_POPUP, x, y, width,
                           height, shell.host, nullptr, shell.instance, nullptr);
}

} // namespace

// Wine leaves an owned popup in the topmost band when asked to leave it; detaching the owner
// for the call works there and changes nothing on Windows.
void leaveTopmostBand(HWND window) {
    const auto owner = GetWindowLongPtrW(window, GWLP_HWNDPARENT);
    SetWindowLongPtrW(window, GWLP_HWNDPARENT, 0);
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    SetWindowLongPtrW(window, GWLP_HWNDPARENT, owner);
}

double tickSeconds() { return static_cast<double>(GetTickCount64()) / 1000.0; }

void startPet() {
    if (!shell.current) return;
    if (!shell.pet) {
        shell.entered = tickSeconds();
        const HWND window = createPetWindow();
        if (!window) return;
        shell.pet = window;
        ++shell.petCreations;
        shell.dpi = GetDpiForWindow(window);
    }
    restorePetLevel();
    ShowWindow(shell.pet, SW_SHOWNOACTIVATE);
    startTimer();
}

void restorePetLevel() {
    if (!shell.pet || !shell.current) return;
    if (shell.current->pinned) {
        SetWindowPos(shell.pet, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    } else {
        leaveTopmostBand(shell.pet);
    }
}

void render() {
    if (!shell.current || !shell.pet) return;
    const int width = scaled(petWidth);
    const int height = scaled(petHeight);
    if (width != shell.dibW || height != shell.dibH || !shell.dibDC) {
        if (!rebuildFrameBitmap(width, height)) return;
    }
    // Both are sampled from the clocks on every frame, so a late or skipped tick never falls behind.
    const double amount = salaryAt(*shell.current, shanghaiSecondsNow());
    const double elapsed = tickSeconds() - shell.entered;
    frameCanvas.clear();
    renderPet(frameCanvas, *shell.current, elapsed, amount);
    const DisplayList& frame = frameCanvas.displayList();
    if (shell.shownFrame == frame) return; // the window already shows this picture

    std::fill_n(shell.dibBits, static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    rasterize(frame, shell.dpi / 96.0, shell.dibBits, width, height);
    if (pushFrame()) {
        shell.shownFrame = frame;
        ++shell.framesPushed;
    } else {
        shell.shownFrame.reset();
    }
}

void startTimer() {
    if (!shell.current || !shell.pet || !IsWindowVisible(shell.pet)) return;
    render();
    if (shell.animationTimer) return;
    shell.animationTimer = SetTimer(shell.pet, animationTimerId, 33, nullptr) != 0;
    if (shell.animationTimer) ++shell.timerStarts;
}

void stopAnimation() {
    if (shell.animationTimer && shell.pet) KillTimer(shell.pet, animationTimerId);
    shell.animationTimer = false;
}

void releaseDIB() {
    if (shell.dibDC) SelectObject(shell.dibDC.get(), shell.oldBitmap);
    shell.dib.reset();
    shell.dibDC.reset();
    shell.dibBits = nullptr;
    shell.oldBitmap = nullptr;
    shell.shownFrame.reset();
}

LRESULT CALLBACK PetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        // Let the system move the window as if its caption had been grabbed.
        ReleaseCapture();
        SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, lParam);
        return 0;
    case WM_EXITSIZEMOVE: savePosition(window); return 0;
    case WM_RBUTTONUP: menu(); return 0;
    case WM_TIMER:
        if (wParam != animationTimerId) break;
        onAnimationTick(window);
        return 0;
    case WM_SHOWWINDOW:
        if (!wParam) stopAnimation();
        break;
    case WM_DPICHANGED: onDpiChanged(window, wParam, lParam); return 0;
    case WM_CLOSE: command(100); return 0;
    case WM_DESTROY:
        stopAnimation();
        releaseDIB();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
