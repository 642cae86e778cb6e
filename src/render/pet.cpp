// The pet's label over its scene, in the words of the table of texts, its lines written into room
// on the stack (label_text.h), so that drawing a picture allocates nothing of its own.
#include "render/pet.h"

#include <algorithm>

#include "model/label_text.h"

namespace {

constexpr float lineSpacing = 20;

constexpr RectF labelBox{28, 12, 230, 28};
constexpr float labelSize = 18;
constexpr RectF countdownBox{28, 40, 230, 20};
constexpr float countdownSize = 13;

// The pattern filled with H:MM:SS, the hours not zero-padded.
void writeClock(CountdownLabel& label, TextKey pattern, std::int64_t secondsShown) {
    const std::int64_t seconds = secondsShown < 0 ? 0 : secondsShown;
    LabelFigure clock;
    clock.appendDigits(seconds / 3600, 1);
    clock.append(L':');
    clock.appendDigits(seconds / 60 % 60, 2);
    clock.append(L':');
    clock.appendDigits(seconds % 60, 2);
    label.fill(pattern, clock.view());
}

void writeCountdown(CountdownLabel& label, std::int64_t secondsLeft) {
    writeClock(label, TextKey::countdown, secondsLeft);
}

void drawScene(Canvas& canvas, Scene scene, double elapsed) {
    if (scene == Scene::fishing)
        fishing(canvas, elapsed);
    else
        farm(canvas, elapsed);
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
    if (shown.amount) {
        AmountLabel label;
        writeAmountLabel(label, TextKey::earnedToday, *shown.amount, lines.mask);
        canvas.text(label.view(), labelBox, labelSize, 1, true);
    } else {
        canvas.text(shownText(TextKey::restDay), labelBox, labelSize, 1, true);
    }
    canvas.coin(45, 15, 1);
    RectF line = countdownBox;
    // A running overtime's time takes the countdown's place: no shift runs beside it.
    if (shown.overtimeSeconds) {
        CountdownLabel overtime;
        writeClock(overtime, TextKey::overtimeRunning, *shown.overtimeSeconds);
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
    const int extra = petLineCount(lines, shown.overtimeSeconds.has_value()) - 1;
    if (extra > 0) canvas.shiftDown(lineSpacing * static_cast<float>(extra));
    drawScene(canvas, scene, elapsed);
}

std::wstring countdownText(std::int64_t secondsLeft) {
    CountdownLabel countdown;
    writeCountdown(countdown, secondsLeft);
    return std::wstring(countdown.view());
}
