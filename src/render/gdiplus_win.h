// GDI+ for the renderer's Windows files: the flat functions, and owners for the objects
// they create, each released by its own delete function.
#pragma once
#include <windows.h>
// Lean Windows headers leave out the COM types GDI+ declares with.
#include <objidl.h>

#include <gdiplus.h>

#include <cstdint>

#include "base/unique_handle.h"

using OwnedBitmap = Unique<Gdiplus::GpBitmap*, Gdiplus::DllExports::GdipDisposeImage>;
using OwnedGraphics = Unique<Gdiplus::GpGraphics*, Gdiplus::DllExports::GdipDeleteGraphics>;
using OwnedFamily = Unique<Gdiplus::GpFontFamily*, Gdiplus::DllExports::GdipDeleteFontFamily>;
using OwnedPath = Unique<Gdiplus::GpPath*, Gdiplus::DllExports::GdipDeletePath>;
using OwnedPen = Unique<Gdiplus::GpPen*, Gdiplus::DllExports::GdipDeletePen>;
using OwnedFill = Unique<Gdiplus::GpSolidFill*, Gdiplus::DllExports::GdipDeleteBrush>;

// A bitmap working on the caller's BGRA memory, premultiplied unless told otherwise, or empty.
inline OwnedBitmap bitmapOn(std::uint32_t* pixels, int width, int height,
                            Gdiplus::PixelFormat format = PixelFormat32bppPARGB) {
    Gdiplus::GpBitmap* bitmap = nullptr;
    Gdiplus::DllExports::GdipCreateBitmapFromScan0(width, height, width * 4, format, reinterpret_cast<BYTE*>(pixels),
                                                   &bitmap);
    return OwnedBitmap(bitmap);
}
