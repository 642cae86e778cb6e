#include "shell/win/layered_frame.h"

namespace {

// The window keeps its place; only `changed` is taken from the frame, or all of it.
bool pushFrame(HWND window, const MemoryPicture& frame, const std::optional<PixelRect>& changed, BYTE alpha) {
    SIZE size{frame.width(), frame.height()};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
    const RECT dirty = changed ? RECT{changed->left, changed->top, changed->right, changed->bottom} : RECT{};
    UPDATELAYEREDWINDOWINFO update{sizeof update, nullptr, nullptr, &size,     frame.dc(),
                                   &source,       0,       &blend,  ULW_ALPHA, changed ? &dirty : nullptr};
    return UpdateLayeredWindowIndirect(window, &update);
}

} // namespace

bool LayeredFrame::fits(int width, int height) {
    if (picture_ && picture_->width() == width && picture_->height() == height) return true;
    release();
    picture_ = createMemoryPicture(width, height);
    if (picture_ && update_.resize(width, height)) return true;
    picture_.reset();
    return false;
}

bool LayeredFrame::show(HWND window, int width, int height, const DisplayList& picture, double scale, BYTE alpha) {
    if (!fits(width, height)) return false;
    const auto push = update_.show(picture, scale, alpha, picture_->pixels());
    if (!push) return true;
    const bool pushed = pushFrame(window, *picture_, push->changed, alpha);
    update_.pushed(pushed);
    if (pushed) ++pushes_;
    return true;
}

void LayeredFrame::release() {
    picture_.reset();
    update_.forget();
}
