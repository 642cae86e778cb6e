#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <cstring>

#include "png_decode.h"

using namespace Gdiplus::DllExports;

std::optional<DecodedPng> decodePng(const std::filesystem::path& path) {
    Gdiplus::GpBitmap* bitmap = nullptr;
    if (GdipCreateBitmapFromFile(path.wstring().c_str(), &bitmap) != Gdiplus::Ok) return std::nullopt;
    UINT width = 0;
    UINT height = 0;
    GdipGetImageWidth(bitmap, &width);
    GdipGetImageHeight(bitmap, &height);
    DecodedPng decoded{static_cast<int>(width), static_cast<int>(height), {}};
    decoded.pixels.resize(static_cast<std::size_t>(width) * height);
    const Gdiplus::GpRect all(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    Gdiplus::BitmapData data{};
    bool read =
        GdipBitmapLockBits(bitmap, &all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) == Gdiplus::Ok;
    if (read) {
        for (UINT y = 0; y < height; ++y)
            std::memcpy(decoded.pixels.data() + static_cast<std::size_t>(y) * width,
                        static_cast<const BYTE*>(data.Scan0) + static_cast<std::ptrdiff_t>(y) * data.Stride, 4 * width);
        GdipBitmapUnlockBits(bitmap, &data);
    }
    GdipDisposeImage(bitmap);
    if (!read) return std::nullopt;
    return decoded;
}
