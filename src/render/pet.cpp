// The pet's label over its scene, in the words of the table of texts, its lines written into room
// on the stack (label_text.h), so that drawing a picture allocates nothing of its own.
#include "render/pet.h"

#include <algorithm>

#include "model/label_text.h"

namespace {

constexpr float lineSpacing = 20;

// The label, centred in its box, and the coin at its left. English words are wider than Chinese
// ones: their box sits further right, the coin further left, so that an amount of four figures
// before the point still clears the coin.
struct LabelPlace {
    RectF box;
    float coinX;
};
constexpr LabelPlace labelPlaces[languageCount] = {
    {{28, 12, 230, 28}, 45},
    {{36, 12, 222, 28}, 36},
};
constexpr float coinY = 15;
constexpr float labelSize = 18;
constexpr RectF countdownBox{28, 40, 230, 20};
constexpr float countdownSize = 13;

void writeCountdown(CountdownLabel& label, std::int64_t secondsLeft) {
    writeClockLabel(label, TextKey::countdown, secondsLeft, ClockShown::toTheSecond);
}

void drawScene(Canvas& canvas, Scene scene, double elapsed) {
    if (scene == Scene::fishing)
        fishing(canvas, elapsed);
    else
        farm(canvas, elapsed);
}

// How far the scene moves down: a line's spacing for each line past the first.
float sceneShift(const PayShown& shown, const PetLines& lines) {
    return lineSpacing * static_cast<float>(std::max(0, petLineCount(lines, shown.overtimeSeconds.has_value()) - 1));
}

// The label, the coin beside it and the lines under them.
void labelAndLines(Canvas& canvas, const PayShown& shown, const PetLines& lines) {
    const LabelPlace& place = labelPlaces[static_cast<std::size_t>(shownLanguage())];
    if (shown.amount) {
        AmountLabel label;
        writeAmountLabel(label, TextKey::earnedToday, *shown.amount, lines.mask);
        canvas.text(label.view(), place.box, labelSize, 1, true);
    } else {
        canvas.text(shownText(TextKey::restDay), place.box, labelSize, 1, true);
    }
    canvas.coin(place.coinX, coinY, 1);
    RectF line = countdownBox;
    // A running overtime's time takes the countdown's place: no shift runs beside it.
    if (shown.overtimeSeconds) {
        CountdownLabel overtime;
        writeClockLabel(overtime, TextKey::overtimeRunning, *shown.overtimeSeconds, ClockShown::toTheSecond);
        canvas.text(overtime.view(), line, countdownSize, 1, true);
    } else if (shown.secondsLeft) {
        CountdownLabel countdown;
        writeCountdown(countdown, *shown.secondsLeft);
        canvas.text(countdown.view(), line, countdownSize, 1, true);
    }
    if (lines.countdownSlot || shown.overtimeSeconds) line.y += lineSpacing;
    if (lines.monthLine) {
        AmountLabel month;
        writeAmountLabel(month, TextKey::earnedThisMonth, lines.month, lines.mask);
        canvas.text(month.view(), line, countdownSize, 1, true);
        line.y += lineSpacing;
    }
    if (lines.paydayLine) {
        if (lines.paydayIn == 0) {
            canvas.text(shownText(TextKey::paydayToday), line, countdownSize, 1, true);
        } else if (lines.paydayIn) {
            CountdownLabel payday;
            writePaydayLabel(payday, *lines.paydayIn);
            canvas.text(payday.view(), line, countdownSize, 1, true);
        }
    }
}

} // namespace

Scene sceneNamed(std::string_view style) { return style == "fishing" ? Scene::fishing : Scene::farm; }

void renderPet(Canvas& canvas, Scene scene, double elapsed, double amount) {
    renderPetShowing(canvas, scene, elapsed, PayShown{amount, {}, {}});
}

void renderPetShowing(Canvas& canvas, Scene scene, double elapsed, const PayShown& shown) {
    renderPetWithLines(canvas, scene, elapsed, shown, PetLines{});
}

int petLineCount(const PetLines& lines, bool overtimeRuns) {
    return (lines.countdownSlot || overtimeRuns ? 1 : 0) + (lines.monthLine ? 1 : 0) + (lines.paydayLine ? 1 : 0);
}

int petHeightFor(int lineCount) { return petHeight + static_cast<int>(lineSpacing) * std::max(0, lineCount - 1); }

void renderPetWithLines(Canvas& canvas, Scene scene, double elapsed, const PayShown& shown, const PetLines& lines) {
    labelAndLines(canvas, shown, lines);
    canvas.shiftDown(sceneShift(shown, lines));
    drawScene(canvas, scene, elapsed);
}

void renderPetWithLines(Canvas& canvas, const PackScene& scene, double elapsed, const PayShown& shown,
                        const PetLines& lines) {
    const float shift = sceneShift(shown, lines);
    canvas.shiftDown(shift);
    packScene(canvas, scene, elapsed);
    canvas.shiftDown(-shift);
    labelAndLines(canvas, shown, lines);
}

std::wstring countdownText(std::int64_t secondsLeft) {
    CountdownLabel countdown;
    writeCountdown(countdown, secondsLeft);
    return std::wstring(countdown.view());
}
