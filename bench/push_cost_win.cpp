// What pushing one frame of the pet to a layered window costs, by the ways it can be pushed: the
// whole frame with UpdateLayeredWindow as the pet once did (a screen DC and the window's place
// asked for on every push), the whole frame without them, and only the rectangle that changed
// since the frame before with UpdateLayeredWindowIndirect. The frames are a farm loop at the
// pet's 33 ms tick; each way pushes the same frames, and the process's CPU time per push is
// printed beside the wall time.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "clock_win.h"
#include "frames.h"
#include "render/raster.h"

namespace {

// The part of the frame that changed from `from` to `to`; empty when nothing did.
RECT changedRect(const std::vector<std::uint32_t>& from, const std::vector<std::uint32_t>& to, int width, int height) {
    const auto part = changedPixels(from.data(), to.data(), width, height);
    return part ? RECT{part->left, part->top, part->right, part->bottom} : RECT{};
}

struct Picture {
    HDC dc = nullptr;
    std::uint32_t* pixels = nullptr;
};

Picture makePicture(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    Picture picture{CreateCompatibleDC(nullptr), static_cast<std::uint32_t*>(bits)};
    SelectObject(picture.dc, bitmap);
    return picture;
}

enum class Way { asBefore, wholeFrame, changedPart };

} // namespace

int wmain() {
    const Frame size = frameAt(1);
    const int width = size.width;
    const int height = size.height;
    // Two seconds of the farm at the tick's period: the hoe, the soil and the rising "+1".
    std::vector<std::vector<std::uint32_t>> frames;
    for (int tick = 0; tick < 60; ++tick) {
        Frame frame = frameAt(1);
        rasterize(frameList("farm", tick * 0.033), 1, frame.pixels.data(), width, height);
        frames.push_back(std::move(frame.pixels));
    }
    int identical = 0;
    long long changedPixels = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const RECT r = changedRect(frames[i - 1], frames[i], width, height);
        if (r.right == 0) ++identical;
        changedPixels += static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
    }
    std::printf("farm at 33 ms ticks: %d of %zu frames the same pixels as the one before; changed rectangle "
                "%.1f%% of the frame on average\n",
                identical, frames.size() - 1,
                100.0 * static_cast<double>(changedPixels) / static_cast<double>(frames.size() - 1) / (width * height));

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"PushCost";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, L"PushCost", L"push cost", WS_POPUP, 100, 100,
                                        width, height, nullptr, nullptr, windowClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    const Picture picture = makePicture(width, height);
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    SIZE extent{width, height};
    POINT origin{0, 0};

    const int pushes = 900;
    const struct {
        Way way;
        const char* name;
    } ways[] = {{Way::asBefore, "whole frame, screen DC and place asked for each push"},
                {Way::wholeFrame, "whole frame, no screen DC, place kept"},
                {Way::changedPart, "changed rectangle only (UpdateLayeredWindowIndirect)"}};
    for (const auto& [way, name] : ways) {
        std::memcpy(picture.pixels, frames[0].data(), frames[0].size() * 4);
        UpdateLayeredWindow(window, nullptr, nullptr, &extent, picture.dc, &origin, 0, &blend, ULW_ALPHA);
        const double cpuBefore = processSeconds();
        const double wallBefore = now();
        int pushed = 0;
        for (int push = 1; push <= pushes; ++push) {
            const auto& previous = frames[static_cast<std::size_t>(push - 1) % frames.size()];
            const auto& next = frames[static_cast<std::size_t>(push) % frames.size()];
            std::memcpy(picture.pixels, next.data(), next.size() * 4);
            if (way == Way::asBefore) {
                RECT bounds{};
                GetWindowRect(window, &bounds);
                POINT destination{bounds.left, bounds.top};
                const HDC screen = GetDC(nullptr);
                UpdateLayeredWindow(window, screen, &destination, &extent, picture.dc, &origin, 0, &blend, ULW_ALPHA);
                ReleaseDC(nullptr, screen);
            } else if (way == Way::wholeFrame) {
                UpdateLayeredWindow(window, nullptr, nullptr, &extent, picture.dc, &origin, 0, &blend, ULW_ALPHA);
            } else {
                RECT dirty = changedRect(previous, next, width, height);
                if (dirty.right == 0) continue;
                UPDATELAYEREDWINDOWINFO update{sizeof update, nullptr, nullptr, &extent,   picture.dc,
                                               &origin,       0,       &blend,  ULW_ALPHA, &dirty};
                UpdateLayeredWindowIndirect(window, &update);
            }
            ++pushed;
            // The X server works through the pushes as they come, as it does for the pet.
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        }
        const double cpu = processSeconds() - cpuBefore;
        const double wall = now() - wallBefore;
        std::printf("%-56s %6.0f us CPU, %6.0f us wall per push (%d pushes)\n", name, cpu / pushed * 1e6,
                    wall / pushed * 1e6, pushed);
    }
    DestroyWindow(window);
    return 0;
}
