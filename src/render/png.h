// PNG files of premultiplied BGRA pictures (the GDI+ encoder on Windows, cairo's elsewhere), and of
// straight ones (GDI+, libpng).
#pragma once
#include <cstdint>
#include <string>

// Writes width x height top-down premultiplied BGRA pixels (stride = width) as a PNG file
// with alpha. False on any failure: an empty path, a missing folder, no permission.
bool savePng(const std::wstring& path, const std::uint32_t* pixels, int width, int height);

// The same for straight (not premultiplied) BGRA pixels, each written exactly as it is: an icon's
// soft edge would lose its colours through premultiplied pixels.
bool saveStraightPng(const std::wstring& path, const std::uint32_t* pixels, int width, int height);
