// The notification-area icon's tip: what the pet knows, for a user whose pet is hidden or covered.
// Made once a second: written into room of its own, as the pet's label is, it allocates nothing.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/label_text.h"
#include "model/working_week.h"

// The most characters a tip holds (the system's 128 with the terminating null).
inline constexpr std::size_t trayTipLength = 127;

// A tip's characters.
using TrayTip = LabelText<trayTipLength>;

// What the tip tells besides the day's amount: the lines switched on.
struct TipLines {
    bool month = false;
    double monthEarned = 0;
    bool payday = false;
    std::optional<int> paydayIn;
    bool mask = false;
};

// The program's name alone on the first line, then "已赚 X rmb" or "今日休息", then the lines that
// are on: the countdown or overtime to the minute, this month, payday; money "****" when masked.
// From the first line that would pass trayTipLength on, the lines are left out.
TrayTip trayTipText(std::wstring_view name, const PayShown& shown, const TipLines& lines);

// The tip for `settings` at the system time `fileTime`, with the lines they switch on.
TrayTip trayTipAt(std::wstring_view name, const Settings& settings, KnownDays known, std::uint64_t fileTime);

// The tip's first line: the name it was made with.
std::wstring_view trayTipName(std::wstring_view tip);
