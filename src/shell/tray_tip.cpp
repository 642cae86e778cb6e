#include "shell/tray_tip.h"

#include "model/month.h"

TrayTip trayTipText(std::wstring_view name, const PayShown& shown, const TipLines& lines) {
    TrayTip tip;
    tip.append(name.substr(0, trayTipLength));
    bool room = true;
    const auto addLine = [&](std::wstring_view line) {
        room = room && tip.view().size() + 1 + line.size() <= trayTipLength;
        if (!room) return;
        tip.append(L'\n');
        tip.append(line);
    };
    if (shown.amount) {
        AmountLabel amount;
        writeAmountLabel(amount, TextKey::earnedToday, *shown.amount, lines.mask);
        addLine(amount.view());
    } else {
        addLine(shownText(TextKey::restDay));
    }
    if (shown.overtimeSeconds) {
        CountdownLabel overtime;
        writeClockLabel(overtime, TextKey::overtimeRunning, *shown.overtimeSeconds, ClockShown::toTheMinute);
        addLine(overtime.view());
    } else if (shown.secondsLeft) {
        CountdownLabel countdown;
        // Up to the minute, so that it never says 0:00 while a second is left.
        writeClockLabel(countdown, TextKey::countdown, (*shown.secondsLeft + 59) / 60 * 60, ClockShown::toTheMinute);
        addLine(countdown.view());
    }
    if (lines.month) {
        AmountLabel month;
        writeAmountLabel(month, TextKey::earnedThisMonth, lines.monthEarned, lines.mask);
        addLine(month.view());
    }
    if (lines.payday && lines.paydayIn) {
        if (*lines.paydayIn == 0) {
            addLine(shownText(TextKey::paydayToday));
        } else {
            CountdownLabel payday;
            writePaydayLabel(payday, *lines.paydayIn);
            addLine(payday.view());
        }
    }
    return tip;
}

TrayTip trayTipAt(std::wstring_view name, const Settings& settings, KnownDays known, std::uint64_t fileTime) {
    TipLines lines;
    lines.month = settings.month;
    if (settings.month) lines.monthEarned = monthEarnedAt(settings, known, fileTime);
    lines.payday = settings.payday.has_value();
    lines.paydayIn = daysToPayday(settings, known, fileTime);
    lines.mask = settings.mask;
    return trayTipText(name, payShownAt(settings, known, fileTime), lines);
}

std::wstring_view trayTipName(std::wstring_view tip) { return tip.substr(0, tip.find(L'\n')); }
