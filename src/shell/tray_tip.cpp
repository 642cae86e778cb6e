#include "shell/tray_tip.h"

#include <vector>

#include "base/decimal_text.h"
#include "model/amount_text.h"
#include "model/label_text.h"

namespace {

std::wstring money(std::wstring_view prefix, double amount, bool masked) {
    return std::wstring(prefix) + (masked ? std::wstring(maskedAmount) : wageText(amount)) + std::wstring(amountSuffix);
}

// "H:MM", hours not zero-padded.
std::wstring hoursAndMinutes(std::int64_t minutes) {
    const std::int64_t m = minutes % 60;
    return wideDecimal(minutes / 60) + (m < 10 ? L":0" : L":") + wideDecimal(m);
}

} // namespace

std::wstring trayTipText(std::wstring_view name, const PayShown& shown, const TipLines& lines) {
    std::vector<std::wstring> parts;
    parts.push_back(shown.amount ? money(amountPrefix, *shown.amount, lines.mask) : std::wstring(restDayLabel));
    if (shown.overtimeSeconds) {
        parts.push_back(std::wstring(overtimePrefix) + hoursAndMinutes(*shown.overtimeSeconds / 60));
    } else if (shown.secondsLeft) {
        // Up to the minute, so that it never says 0:00 while a second is left.
        parts.push_back(std::wstring(countdownPrefix) + hoursAndMinutes((*shown.secondsLeft + 59) / 60));
    }
    if (lines.month) parts.push_back(money(monthPrefix, lines.monthEarned, lines.mask));
    if (lines.payday && lines.paydayIn)
        parts.push_back(*lines.paydayIn == 0
                            ? std::wstring(paydayToday)
                            : std::wstring(paydayPrefix) + wideDecimal(*lines.paydayIn) + std::wstring(paydaySuffix));
    std::wstring tip(name.substr(0, trayTipLength));
    for (const std::wstring& part : parts) {
        if (tip.size() + 1 + part.size() > trayTipLength) break;
        tip += L'\n';
        tip += part;
    }
    return tip;
}

std::wstring_view trayTipName(std::wstring_view tip) { return tip.substr(0, tip.find(L'\n')); }
