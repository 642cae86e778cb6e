// What the pay history's window decides: which month it shows as the user moves, the range its
// export takes from its two fields, and what it says of history.txt's skipped lines.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/calendar.h"
#include "model/pay_history.h"

// The month `by` months from `month`'s (its day ignored), never past `latest`'s: there is nothing
// to see after today.
CivilDate movedMonth(CivilDate month, int by, CivilDate latest);

struct DayRange {
    CivilDate first;
    CivilDate last;
};

// The days from the field `first` to the field `last`, each a date as "--history-csv" takes one;
// nothing when either is none or `first` is after `last`.
std::optional<DayRange> exportRange(std::wstring_view first, std::wstring_view last);

// What the window says of history.txt as last read: nothing while it is missing or every line
// was read; that it cannot be read; or its skipped lines with their reasons, after a line that
// counts them, as many as `room` lines hold, the last place then saying how many more there are.
std::wstring historyFileReport(const PayHistory& read, std::size_t room);
