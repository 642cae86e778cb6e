// Outlined text: a platform backend draws a label into a small premultiplied layer
// (text_win.cpp with GDI+, text_posix.cpp with cairo), and the portable part composites that
// layer onto the picture, reusing it while the same label is drawn the same way again.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "base/pixel_rect.h"
#include "render/canvas.h"

// Outline and fill of every label.
inline constexpr std::uint32_t textOutline = 0x3B2412;
inline constexpr std::uint32_t textFill = 0xFFEBBA;
inline constexpr float textOutlineWidth = 3;

// The face text is drawn in: "Microsoft YaHei" when installed, else "Noto Sans CJK SC" when
// installed, else "Segoe UI".
std::wstring_view textFamily(const std::function<bool(std::wstring_view)>& installed);

// Whether this system has a font family of exactly that name.
bool fontFamilyInstalled(std::wstring_view family);

// Draws `text` source-over into a premultiplied width x height layer in which one logical
// unit is `scale` pixels and the text box's top-left corner lies at pixel (originX, originY).
void drawTextLayer(const TextOp& text, double scale, double originX, double originY, std::uint32_t* pixels, int width,
                   int height);

// Draws `text` source-over onto a picture at `scale`, its box snapped to whole device pixels,
// touching only the pixels within `clip`.
void drawText(const TextOp& text, double scale, std::uint32_t* pixels, int width, int height, const PixelRect& clip);

// The pixels of a width x height picture that drawing `text` at `scale` may touch; nothing when
// it falls outside the picture.
std::optional<PixelRect> textArea(const TextOp& text, double scale, int width, int height);
