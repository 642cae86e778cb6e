// The pet's label over its scene. The label's texts live here and nowhere else.
#include "render/pet.h"

#include "model/earnings.h"

namespace {

constexpr wchar_t restDayLabel[] = L"今日休息";
constexpr wchar_t countdownPrefix[] = L"距下班 ";

constexpr RectF labelBox{28, 12, 230, 28};
constexpr float labelSize = 18;
constexpr RectF countdownBox{28, 40, 230, 20};
constexpr float countdownSize = 13;

std::wstring amountLabel(double amount) { return L"已赚 " + wageText(amount) + L" rmb"; }

// Decimal digits of a value that is not negative, at least `width` of them.
void appendDigits(std::wstring& text, std::int64_t value, int width) {
    wchar_t digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<wchar_t>(L'0' + value % 10);
        value /= 10;
    } while (value > 0 || count < width);
    while (count > 0) text += digits[--count];
}

void scene(Canvas& canvas, const Settings& settings, double elapsed) {
    if (settings.style == "fishing")
        fishing(canvas, elapsed);
    else
        farm(canvas, elapsed);
}

} // namespace

void renderPet(Canvas& canvas, const Settings& settings, double elapsed, double amount) {
    renderPetShowing(canvas, settings, elapsed, PayShown{amount, {}});
}

void renderPetShowing(Canvas& canvas, const Settings& settings, double elapsed, const PayShown& shown) {
    canvas.text(shown.amount ? amountLabel(*shown.amount) : restDayLabel, labelBox, labelSize, 1, true);
    canvas.coin(45, 15, 1);
    if (shown.secondsLeft) canvas.text(countdownText(*shown.secondsLeft), countdownBox, countdownSize, 1, true);
    scene(canvas, settings, elapsed);
}

std::wstring countdownText(std::int64_t secondsLeft) {
    const std::int64_t seconds = secondsLeft < 0 ? 0 : secondsLeft;
    std::wstring text = countdownPrefix;
    appendDigits(text, seconds / 3600, 1);
    text += L':';
    appendDigits(text, seconds / 60 % 60, 2);
    text += L':';
    appendDigits(text, seconds % 60, 2);
    return text;
}
