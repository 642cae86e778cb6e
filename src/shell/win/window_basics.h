// Pieces of Win32 that several windows of the program share: owners for their handles, DPI
// scaling, the topmost band, 32-bit pictures in memory, window texts and the error box.
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "base/pixel_rect.h"
#include "base/unique_handle.h"
#include "model/texts.h"

// Deleters are named functions, not lambdas, so that these types are the same in every file.
inline void destroyIcon(HICON icon) { DestroyIcon(icon); }
inline void deleteGdiObject(HGDIOBJ object) { DeleteObject(object); }
inline void deleteMemoryDC(HDC dc) { DeleteDC(dc); }
inline void releaseScreenDC(HDC dc) { ReleaseDC(nullptr, dc); }
inline void destroyMenu(HMENU menu) { DestroyMenu(menu); }
inline void unregisterPowerNotification(HPOWERNOTIFY notification) { UnregisterPowerSettingNotification(notification); }

using UniqueIcon = Unique<HICON, destroyIcon>;
using UniqueFont = Unique<HFONT, deleteGdiObject>;
using UniqueBitmap = Unique<HBITMAP, deleteGdiObject>;
using UniqueMemoryDC = Unique<HDC, deleteMemoryDC>;
using UniqueScreenDC = Unique<HDC, releaseScreenDC>;
using UniqueMenu = Unique<HMENU, destroyMenu>;
using UniquePowerNotification = Unique<HPOWERNOTIFY, unregisterPowerNotification>;

// A length in 96-dpi units at `dpi`.
int scaledToDpi(int logical, UINT dpi);

// Above every ordinary window, and back among them; neither activates the window.
void enterTopmostBand(HWND window);
void leaveTopmostBand(HWND window);

// The description of a top-down 32-bit picture of that size.
BITMAPINFO topDownPicture(int width, int height);

// A top-down 32-bit DIB section selected into a memory DC of its own, its pixels in reach.
class MemoryPicture {
public:
    MemoryPicture(MemoryPicture&&) noexcept = default;
    MemoryPicture& operator=(MemoryPicture&&) noexcept = default;
    ~MemoryPicture();

    HDC dc() const { return dc_.get(); }
    std::uint32_t* pixels() const { return pixels_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    friend std::optional<MemoryPicture> createMemoryPicture(int width, int height);
    MemoryPicture() = default;

    // The DC goes before the bitmap on a move, so that no bitmap is deleted while selected.
    UniqueMemoryDC dc_;
    UniqueBitmap bitmap_;
    HGDIOBJ previous_ = nullptr;
    std::uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// Empty when the system has no room for it.
std::optional<MemoryPicture> createMemoryPicture(int width, int height);

std::wstring windowText(HWND window);

// The window's place on the virtual screen, its frame included.
PixelRect windowBounds(HWND window);

// The program's message box for a failure the user should know of, owned by `owner`.
void showError(HWND owner, TextKey message);
