// The figure in the notification-area icon: the pet's amount cut to the four glyphs that fit, read
// from the very text the pet's label shows, so that icon and label never disagree.
#pragma once
#include <optional>
#include <string>

#include "model/working_week.h"

// The glyphs a figure is made of, besides the ten digits: thousands and millions.
inline constexpr char thousandsGlyph = 'k';
inline constexpr char millionsGlyph = 'M';

// With the amount in the icon switched on, the integer part of the label's two-decimal amount:
// "0" to "9999" as it is, then whole thousands and "k" up to "999k", then whole millions and "M" up
// to "999M". Nothing (the program's own icon) when it is off, when the pet shows the rest label,
// when money is masked, or above "999M".
std::optional<std::string> trayFigure(const Settings& settings, const PayShown& shown);
