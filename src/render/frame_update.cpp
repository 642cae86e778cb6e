#include "render/frame_update.h"

#include <new>

#include "render/raster.h"

bool FrameUpdate::resize(int width, int height) {
    shown_.reset();
    try {
        next_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    } catch (const std::bad_alloc&) {
        next_.clear();
        width_ = height_ = 0;
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

std::optional<FrameUpdate::Push> FrameUpdate::show(const DisplayList& picture, double scale, std::uint8_t alpha,
                                                   std::uint32_t* frame) {
    if (shown_ == picture) return std::nullopt; // the screen already shows this picture
    // The next picture holds the one on the screen: only where the two lists differ is it drawn
    // again. The first picture, and the one after a failed push or forget(), is drawn whole.
    const PixelRect whole{0, 0, width_, height_};
    const auto redrawn = shown_ ? changedArea(*shown_, picture, scale, width_, height_) : whole;
    if (!redrawn) {
        shown_ = picture; // the operations that differ draw nothing on the picture
        return std::nullopt;
    }
    rasterizeAfresh(picture, scale, next_.data(), width_, height_, *redrawn);
    std::optional<PixelRect> changed;
    // Another opacity changes every pixel on the screen, whatever the picture: the whole frame goes.
    if (shown_ && pushedAlpha_ == alpha) {
        changed = changedPixels(frame, next_.data(), width_, *redrawn);
        if (!changed) {
            shown_ = picture; // a new picture on the same pixels: nothing to push
            return std::nullopt;
        }
    }
    copyPixels(next_.data(), frame, width_, changed.value_or(whole));
    pushing_ = picture;
    pushingAlpha_ = alpha;
    return Push{changed};
}

void FrameUpdate::pushed(bool succeeded) {
    if (!succeeded) {
        shown_.reset();
        return;
    }
    std::swap(shown_, pushing_);
    pushedAlpha_ = pushingAlpha_;
}
