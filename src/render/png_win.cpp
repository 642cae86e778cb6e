// PNG files through the GDI+ PNG encoder, straight from the caller's pixels, premultiplied or not.
#include "render/gdiplus_win.h"
#include "render/png.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

// The encoder only reads the pixels.
bool savePixels(const std::wstring& path, const std::uint32_t* pixels, int width, int height, PixelFormat format) {
    if (path.empty() || pixels == nullptr || width <= 0 || height <= 0) return false;
    CLSID encoder{};
    if (CLSIDFromString(L"{557CF406-1A04-11D3-9A73-0000F81EF32E}", &encoder) != NOERROR) return false;
    const OwnedBitmap bitmap = bitmapOn(const_cast<std::uint32_t*>(pixels), width, height, format);
    if (!bitmap) return false;
    return GdipSaveImageToFile(bitmap.get(), path.c_str(), &encoder, nullptr) == Ok;
}

} // namespace

bool savePng(const std::wstring& path, const std::uint32_t* pixels, int width, int height) {
    return savePixels(path, pixels, width, height, PixelFormat32bppPARGB);
}

bool saveStraightPng(const std::wstring& path, const std::uint32_t* pixels, int width, int height) {
    return savePixels(path, pixels, width, height, PixelFormat32bppARGB);
}
