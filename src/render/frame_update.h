// The pet's way to the screen up to the push, in one piece. It keeps the display list of the frame
// on the screen; a new picture is rasterised only where its list differs from that one, compared
// with the frame, and only the rectangle of pixels that changed is put in the frame and handed to
// the push, or nothing at all when no pixel changed. After a push that failed, or forget() (another
// opacity), the next picture goes whole. Portable: the frame's memory and the push are the window's.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "base/pixel_rect.h"
#include "render/canvas.h"

class FrameUpdate {
public:
    // What to push: the frame's pixels within `changed`, or all of them.
    struct Push {
        std::optional<PixelRect> changed;
    };

    // For a frame of `width` x `height` pixels, showing nothing yet; false when there is no room
    // for the next picture's pixels.
    bool resize(int width, int height);

    // Brings `frame` (width x height pixels, holding what was pushed last) to `picture` at `scale`,
    // to be pushed with the constant `alpha`: what to push, or nothing when the screen shows it.
    std::optional<Push> show(const DisplayList& picture, double scale, std::uint8_t alpha, std::uint32_t* frame);

    // Whether the push of what show() returned succeeded; after a failure the next picture goes whole.
    void pushed(bool succeeded);

    // The picture on the screen is no longer to be trusted (another opacity): the next goes whole.
    void forget() { shown_.reset(); }
    bool showing() const { return shown_.has_value(); }
    std::uint8_t pushedAlpha() const { return pushedAlpha_; }

private:
    std::vector<std::uint32_t> next_; // the next picture, drawn over the last where the lists differ
    int width_ = 0;
    int height_ = 0;
    std::optional<DisplayList> shown_;   // the list of the frame on the screen
    std::optional<DisplayList> pushing_; // the list of the frame being pushed
    std::uint8_t pushedAlpha_ = 255;     // the constant alpha of the frame on the screen
    std::uint8_t pushingAlpha_ = 255;
};
