#include "shell/win/window_basics.h"

#include <algorithm>

#include "base/wine.h"
#include "model/texts.h"
#include "shell/win/program_ids.h"

int scaledToDpi(int logical, UINT dpi) { return MulDiv(logical, static_cast<int>(dpi), 96); }

void enterTopmostBand(HWND window) {
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

// An owned popup that stays in the topmost band when asked to leave it leaves with its owner
// detached for the call (see docs/wine.md, An owned popup kept in the topmost band).
void leaveTopmostBand(HWND window) {
    constexpr UINT flags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;
    if (!ownedPopupsStayTopmost()) {
        SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, flags);
        return;
    }
    const auto owner = GetWindowLongPtrW(window, GWLP_HWNDPARENT);
    SetWindowLongPtrW(window, GWLP_HWNDPARENT, 0);
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, flags);
    SetWindowLongPtrW(window, GWLP_HWNDPARENT, owner);
}

MemoryPicture::~MemoryPicture() {
    if (dc_ && previous_) SelectObject(dc_.get(), previous_);
}

BITMAPINFO topDownPicture(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // rows top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

std::optional<MemoryPicture> createMemoryPicture(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const BITMAPINFO info = topDownPicture(width, height);
    const UniqueScreenDC screen(GetDC(nullptr));
    MemoryPicture picture;
    void* bits = nullptr;
    picture.bitmap_.reset(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    picture.dc_.reset(CreateCompatibleDC(screen.get()));
    if (!picture.bitmap_ || !picture.dc_ || !bits) return std::nullopt;
    picture.previous_ = SelectObject(picture.dc_.get(), picture.bitmap_.get());
    picture.pixels_ = static_cast<std::uint32_t*>(bits);
    picture.width_ = width;
    picture.height_ = height;
    return picture;
}

PixelRect windowBounds(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, buffer.data(), length + 1);
    buffer.resize(static_cast<std::size_t>(std::max(0, std::min(copied, length))));
    return buffer;
}

void showError(HWND owner, TextKey message) {
    MessageBoxW(owner, shownText(message).data(), shownText(TextKey::programName).data(), MB_ICONERROR);
}
