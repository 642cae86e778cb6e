// The two texts shown to the user and stored in the settings file: an amount in yuan and a time
// of day.
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The amount with exactly two decimals, correctly rounded, without grouping ("0.01", "86399.00").
std::wstring wageText(double amount);

// Room for the text of any double: a sign, the 309 integer digits of the largest, the point and
// two decimals.
inline constexpr std::size_t wageTextRoom = 313;

// The same text written into `room`, for a caller that must not allocate; the view is of `room`.
std::wstring_view wageText(double amount, std::span<wchar_t, wageTextRoom> room);

// "HH:mm" for minutes after midnight.
std::wstring timeText(int minutes);
