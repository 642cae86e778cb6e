// The lines under the pet's amount that the settings switch on, and what they show at an instant:
// the one choice of the pet window and of the preview.
#pragma once
#include <cstdint>

#include "model/month.h"
#include "render/pet.h"

// `monthEarned` is this month's figure at `fileTime` (monthEarnedAt, or a MonthFigure's).
inline PetLines petLinesAt(const Settings& settings, KnownDays known, std::uint64_t fileTime, double monthEarned) {
    PetLines lines;
    lines.countdownSlot = settings.countdown;
    lines.monthLine = settings.month;
    if (settings.month) lines.month = monthEarned;
    lines.paydayLine = settings.payday.has_value();
    lines.paydayIn = daysToPayday(settings, known, fileTime);
    lines.mask = settings.mask;
    return lines;
}

// The pet's scale on top of the monitor's: its size in percent.
inline double sizeScale(const Settings& settings) { return settings.size / 100.0; }
