// The days exported for a spreadsheet: UTF-8 with a byte-order mark and CRLF line ends, so that
// one opens the file as it is; the real amounts, whatever the pet masks.
#pragma once
#include <span>
#include <string>

#include "model/paid_days.h"

// The header, then a row a day: "YYYY-MM-DD", the weekday, the day's kind, the shift's counted
// hours "H:MM" (whole minutes; empty without a shift), its pay, its overtime's pay and their sum,
// each with two decimals.
std::string historyCsv(std::span<const PaidDay> days);
