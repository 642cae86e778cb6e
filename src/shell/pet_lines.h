// The lines under the pet's amount that the settings switch on, and what they show at an instant:
// the one choice of the pet window and of the preview.
#pragma once
#include <optional>

#include "model/month.h"
#include "render/pet.h"

// `monthEarned` and `paydayIn` are this month's figure and the days to payday at the instant
// (monthEarnedAt and daysToPayday, or a FrameDecision's).
inline PetLines petLinesOf(const Settings& settings, double monthEarned, std::optional<int> paydayIn) {
    PetLines lines;
    lines.countdownSlot = settings.countdown;
    lines.monthLine = settings.month;
    if (settings.month) lines.month = monthEarned;
    lines.paydayLine = settings.payday.has_value();
    lines.paydayIn = paydayIn;
    lines.mask = settings.mask;
    return lines;
}

// The pet's scale on top of the monitor's: its size in percent.
inline double sizeScale(const Settings& settings) { return settings.size / 100.0; }
