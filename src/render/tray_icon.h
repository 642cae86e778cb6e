// The notification-area icon with the day's figure in it: a pixel digit font of the program's own,
// drawn through the canvas and the rasteriser without any smoothing, so that every glyph is a
// whole number of device pixels at whatever size the taskbar asks for.
#pragma once
#include <cstdint>
#include <string_view>

#include "render/icon_picture.h"

// The taskbar's colours, which the glyphs must stand out from: light glyphs with a dark outline on
// a dark taskbar, dark glyphs with a light outline on a light one.
enum class TaskbarTheme : std::uint8_t { dark, light };

// The glyphs' and the outline's colours on each taskbar, 0xRRGGBB.
struct TrayColours {
    std::uint32_t glyph = 0;
    std::uint32_t outline = 0;
};
TrayColours trayColours(TaskbarTheme theme);

// The figure (digits, "k", "M"; at most four glyphs) centred on a transparent icon of `size`
// pixels a side: glyphs of 3 × 5 square units, one unit apart, each ringed by an outline half a
// unit thick (rounded up), the unit as many whole pixels as leave at least a pixel of outline
// round the glyphs; the outline is cut where the icon's edge comes first. Four glyphs at 16 pixels
// take 3 × 5 pixels each, with no outline left of the first.
IconPicture trayFigureIcon(std::string_view figure, TaskbarTheme theme, int size);
