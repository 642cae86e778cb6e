// The pet's frame on the screen: a 32-bit picture in memory pushed to a layered window, only the
// rectangle that changed (render/frame_update.h decides what), at the pet's constant alpha.
#pragma once
#include <windows.h>

#include <optional>

#include "render/canvas.h"
#include "render/frame_update.h"
#include "shell/win/window_basics.h"

// The constant alpha of an opacity in percent, over the per-pixel alpha of the picture.
constexpr BYTE constantAlpha(int percent) { return static_cast<BYTE>((percent * 255 + 50) / 100); }

class LayeredFrame {
public:
    // Shows `picture` at `scale` in `window` (a layered window of `width` x `height` pixels) with
    // the constant `alpha`; the frame is made anew when the size is another. False when there is no
    // room for it.
    bool show(HWND window, int width, int height, const DisplayList& picture, double scale, BYTE alpha);

    // The frame goes whole next time: another opacity.
    void forget() { update_.forget(); }
    // Whether it shows a picture now, and at which constant alpha.
    bool showing() const { return update_.showing(); }
    BYTE pushedAlpha() const { return update_.pushedAlpha(); }

    // Lets go of the frame's memory, as when the window goes or its DPI changes.
    void release();

    // Makes the frame `width` x `height` unless it is so already; false when there is no room.
    bool fits(int width, int height);

    // Frames pushed to the screen so far.
    std::uint64_t pushes() const { return pushes_; }

private:
    std::optional<MemoryPicture> picture_;
    FrameUpdate update_;
    std::uint64_t pushes_ = 0;
};
