#include "shell/win/drawn_icon.h"

#include <algorithm>
#include <vector>

#include "shell/win/check_state.h"
#include "shell/win/window_basics.h"

void destroyDrawnIcon(HICON icon) {
    DestroyIcon(icon);
    ++checks.iconsDestroyed;
}

DrawnIcon drawIcon(const IconPicture& picture) {
    const int size = picture.size;
    if (size <= 0) return {};
    const BITMAPINFO info = topDownPicture(size, size);
    void* bits = nullptr;
    const UniqueBitmap colours(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!colours || !bits) return {};
    // An icon's colours are straight, not premultiplied, as the picture's are.
    std::ranges::copy(picture.pixels, static_cast<std::uint32_t*>(bits));
    // The mask, for a system that draws no alpha: its rows padded to 16 bits, a set bit where the
    // picture is transparent.
    const int rowBytes = (size + 15) / 16 * 2;
    std::vector<BYTE> maskBits(static_cast<std::size_t>(rowBytes * size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (picture.pixels[static_cast<std::size_t>(y * size + x)] >> 24 != 0) continue;
            maskBits[static_cast<std::size_t>(y * rowBytes + x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
        }
    }
    const UniqueBitmap mask(CreateBitmap(size, size, 1, 1, maskBits.data()));
    if (!mask) return {};
    ICONINFO icon{TRUE, 0, 0, mask.get(), colours.get()};
    DrawnIcon drawn(CreateIconIndirect(&icon));
    if (drawn) ++checks.iconsMade;
    return drawn;
}
