// PNG files of premultiplied BGRA pictures (the GDI+ encoder on Windows, cairo's elsewhere).
#pragma once
#include <cstdint>
#include <string>

// Writes width x height top-down premultiplied BGRA pixels (stride = width) as a PNG file
// with alpha. False on any failure: an empty path, a missing folder, no permission.
bool savePng(const std::wstring& path, const std::uint32_t* pixels, int width, int height);
