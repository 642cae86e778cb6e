// The export's bytes. Every amount is written as the pet writes one (wageText), the sum from the
// unrounded figures as the pet adds them, so that a day's total is what the pet showed that day.
#include "model/history_csv.h"

#include <cmath>

#include "base/ascii_text.h"
#include "base/unicode_text.h"
#include "model/amount_text.h"
#include "model/day_lines.h"
#include "model/texts.h"

namespace {

constexpr std::string_view rowEnd = "\r\n";

// "H:MM" of whole minutes, the hours not padded.
std::string hoursText(double seconds) {
    const auto minutes = static_cast<int>(std::floor(seconds / 60.0));
    return paddedDigits(minutes / 60) + ":" + paddedDigits(minutes % 60, 2);
}

std::string amountText(double amount) { return utf8OfWide(wageText(amount)); }

} // namespace

std::string historyCsv(std::span<const PaidDay> days) {
    std::string text(byteOrderMark);
    text.append(utf8OfWide(shownText(TextKey::historyCsvHeader))).append(rowEnd);
    for (const PaidDay& day : days) {
        text.append(dateText(civilDate(day.day))).append(",");
        text.append(utf8OfWide(shownText(weekdayLetter(isoWeekday(day.day))))).append(",");
        text.append(utf8OfWide(dayKindText(day.kind))).append(",");
        if (day.workedSeconds) text.append(hoursText(*day.workedSeconds));
        text.append(",").append(amountText(day.shiftPay));
        text.append(",").append(amountText(day.overtimePay));
        text.append(",").append(amountText(day.total())).append(rowEnd);
    }
    return text;
}
