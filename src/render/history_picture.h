// The pay history's picture: a month as a calendar (Monday first, each day's pay in its cell,
// days off and holidays tagged, today framed, overtime marked), its total, and the twelve months up
// to it as bars with their totals and the year's. Drawn by the pet's renderer, at any scale; the
// window's buttons are controls beside it, not part of it.
#pragma once
#include <string>

#include "model/paid_days.h"
#include "render/canvas.h"

// The picture's size in logical units (pixels at 96 dpi).
inline constexpr int historyPictureWidth = 440;
inline constexpr int historyPictureHeight = 600;

// Describes the picture of `shown`; with `mask`, every amount "****" and every bar that is not
// empty at the same length.
void renderHistory(Canvas& canvas, const HistoryMonth& shown, bool mask);

// Writes the picture at `scale` pixels per logical unit as a PNG file. True when it was written.
bool exportHistoryPicture(const std::wstring& path, const HistoryMonth& shown, bool mask, double scale);
