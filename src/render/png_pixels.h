// A checked PNG (png_check.h) decoded from memory by the platform: libpng here, the Windows
// Imaging Component on Windows. Both give the same pixels for every file the check lets through.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The header's width x height pixels, top-down, as straight (not premultiplied) 0xAARRGGBB;
// nothing when the decoder refuses the bytes or finds another size than the header's.
std::optional<std::vector<std::uint32_t>> decodePngPixels(std::string_view checkedBytes, int width, int height);
