// The pet's label over its scene. The label's texts live here and nowhere else. They are
// written into room on the stack, so that drawing a picture allocates nothing of its own.
#include "render/pet.h"

#include <algorithm>
#include <array>

#include "model/amount_text.h"
#include "model/label_text.h"

namespace {

constexpr float lineSpacing = 20;

constexpr RectF labelBox{28, 12, 230, 28};
constexpr float labelSize = 18;
constexpr RectF countdownBox{28, 40, 230, 20};
constexpr float countdownSize = 13;

// A label's characters, written one piece after another.
template <std::size_t capacity> class LabelText {
public:
    void append(std::wstring_view piece) {
        size_ = std::copy(piece.begin(), piece.end(), chars_.begin() + size_) - chars_.begin();
    }
    void append(wchar_t c) { chars_[size_++] = c; }
    // Decimal digits of a value that is not negative, at least `width` of them.
    void appendDigits(std::int64_t value, int width) {
        std::array<wchar_t, 20> digits;
        int count = 0;
        do {
            digits[static_cast<std::size_t>(count++)] = static_cast<wchar_t>(L'0' + value % 10);
            value /= 10;
        } while (value > 0 || count < width);
        while (count > 0) append(digits[static_cast<std::size_t>(--count)]);
    }
    std::wstring_view view() const { return {chars_.data(), size_}; }

private:
    std::array<wchar_t, capacity> chars_;
    std::size_t size_ = 0;
};

using AmountLabel = LabelText<monthPrefix.size() + wageTextRoom + amountSuffix.size()>;
// The prefix, at most 19 digits of hours and ":MM:SS".
using CountdownLabel = LabelText<std::max(countdownPrefix.size(), overtimePrefix.size()) + 19 + 6>;

// "<prefix><amount> rmb", or "<prefix>**** rmb" masked.
void writeAmountLabel(AmountLabel& label, std::wstring_view prefix, double amount, bool masked) {
    std::array<wchar_t, wageTextRoom> digits;
    label.append(prefix);
    label.append(masked ? maskedAmount : wageText(amount, digits));
    label.append(amountSuffix);
}

// The prefix, then H:MM:SS with the hours not zero-padded.
void writeClock(CountdownLabel& label, std::wstring_view prefix, std::int64_t secondsShown) {
    const std::int64_t seconds = secondsShown < 0 ? 0 : secondsShown;
    label.append(prefix);
    label.appendDigits(seconds / 3600, 1);
    label.append(L':');
    label.appendDigits(seconds / 60 % 60, 2);
    label.append(L':');
    label.appendDigits(seconds % 60, 2);
}

void writeCountdown(CountdownLabel& label, std::int64_t secondsLeft) {
    writeClock(label, countdownPrefix, secondsLeft);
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
    if (shown.amount) {
        AmountLabel label;
        writeAmountLabel(label, amountPrefix, *shown.amount, lines.mask);
        canvas.text(label.view(), labelBox, labelSize, 1, true);
    } else {
        canvas.text(restDayLabel, labelBox, labelSize, 1, true);
    }
    canvas.coin(45, 15, 1);
    RectF line = countdownBox;
    // A running overtime's time takes the countdown's place: no shift runs beside it.
    if (shown.overtimeSeconds) {
        CountdownLabel overtime;
        writeClock(overtime, overtimePrefix, *shown.overtimeSeconds);
        canvas.text(overtime.view(), line, countdownSize, 1, true);
    } else if (shown.secondsLeft) {
        CountdownLabel countdown;
        writeCountdown(countdown, *shown.secondsLeft);
        canvas.text(countdown.view(), line, countdownSize, 1, true);
    }
    if (lines.countdownSlot || shown.overtimeSeconds) line.y += lineSpacing;
    if (lines.monthLine) {
        AmountLabel month;
        writeAmountLabel(month, monthPrefix, lines.month, lines.mask);
        canvas.text(month.view(), line, countdownSize, 1, true);
        line.y += lineSpacing;
    }
    if (lines.paydayLine) {
        if (lines.paydayIn == 0) {
            canvas.text(paydayToday, line, countdownSize, 1, true);
        } else if (lines.paydayIn) {
            CountdownLabel payday;
            payday.append(paydayPrefix);
            payday.appendDigits(*lines.paydayIn, 1);
            payday.append(paydaySuffix);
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
