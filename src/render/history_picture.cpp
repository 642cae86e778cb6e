// The pay history's picture. Its words come from the table of texts, its
// amounts are written as the pet writes them, so that its month total reads as "本月已赚" does.
#include "render/history_picture.h"

#include <algorithm>

#include "base/decimal_text.h"
#include "model/amount_text.h"
#include "model/texts.h"
#include "render/preview.h"
#include "render/text.h"

namespace {

constexpr float margin = 10;
constexpr float columnWidth = 60;
constexpr float rowHeight = 46;
constexpr float calendarTop = 76;
constexpr int calendarRows = 6;
constexpr float barsTop = calendarTop + rowHeight * calendarRows + 10;
constexpr float barRowHeight = 17;
constexpr float barLeft = 76;
constexpr float barLength = 246;
constexpr float barTotalLeft = 330;
constexpr float pictureWidth = historyPictureWidth;

constexpr float titleSize = 18;
constexpr float totalSize = 13;
constexpr float headerSize = 12;
constexpr float dayTextSize = 11;
constexpr float tagSize = 10;

constexpr unsigned background = textOutline;
constexpr unsigned workdayCell = 0x6B4A2B;
constexpr unsigned restCell = 0x4A3420;
constexpr unsigned holidayCell = 0x7A2E22;
constexpr unsigned makeUpCell = 0x2E4A6B;
constexpr unsigned leaveCell = 0x5C4A26;
constexpr unsigned comingCell = 0x45301C; // a day after today
constexpr unsigned todayFrame = 0xFFD36B;
constexpr unsigned overtimeMark = 0xFFBA21;
constexpr unsigned bar = 0xC8923A;
constexpr unsigned shownBar = 0xFFD36B;

unsigned cellColour(DayKind kind) {
    constexpr unsigned colours[] = {workdayCell, restCell, holidayCell, makeUpCell, leaveCell};
    return colours[static_cast<std::size_t>(kind)];
}

std::wstring amountText(double amount, bool mask) {
    return mask ? std::wstring(shownText(TextKey::maskedFigure)) : wageText(amount);
}

// "2026-01", the month of a bar.
std::wstring monthKey(int year, int month) {
    return wideDecimal(year) + (month < 10 ? L"-0" : L"-") + wideDecimal(month);
}

void drawCalendar(Canvas& canvas, const HistoryMonth& shown, bool mask) {
    for (int weekday = 0; weekday < 7; ++weekday)
        canvas.text(shownText(weekdayLetter(weekday + 1)), {margin + columnWidth * weekday, 56, columnWidth, 18}, headerSize, 1, true);
    const std::int64_t first = dayNumber({shown.year, shown.month, 1});
    const int lead = isoWeekday(first) - 1;
    for (std::int64_t day = first; civilDate(day).month == shown.month; ++day) {
        const int index = lead + static_cast<int>(day - first);
        const float x = margin + columnWidth * static_cast<float>(index % 7);
        const float y = calendarTop + rowHeight * static_cast<float>(index / 7);
        const auto paid = std::ranges::find(shown.days, day, &PaidDay::day);
        const bool known = paid != shown.days.end();
        if (day == shown.today) canvas.rect(x, y, columnWidth, rowHeight, todayFrame, 1);
        canvas.rect(x + 2, y + 2, columnWidth - 4, rowHeight - 4, known ? cellColour(paid->kind) : comingCell, 1);
        canvas.text(wideDecimal(civilDate(day).day), {x + 5, y + 3, 24, 16}, dayTextSize, known ? 1.0F : 0.5F, false);
        if (!known) continue;
        const std::wstring_view tag = dayKindTag(paid->kind);
        if (!tag.empty()) canvas.text(tag, {x + columnWidth - 20, y + 3, 16, 14}, tagSize, 1, false);
        if (paid->overtime) canvas.rect(x + columnWidth - 12, y + rowHeight - 12, 6, 6, overtimeMark, 1);
        if (paid->workedSeconds || paid->total() > 0)
            canvas.text(amountText(paid->total(), mask), {x + 2, y + 22, columnWidth - 4, 16}, dayTextSize, 1, true);
    }
}

void drawBars(Canvas& canvas, const HistoryMonth& shown, bool mask) {
    double largest = 0;
    for (const MonthTotal& month : shown.months) largest = std::max(largest, month.total);
    for (std::size_t i = 0; i < shown.months.size(); ++i) {
        const MonthTotal& month = shown.months[i];
        const float y = barsTop + barRowHeight * static_cast<float>(i);
        canvas.text(monthKey(month.year, month.month), {margin, y, barLeft - margin, 15}, dayTextSize, 1, false);
        if (month.total > 0) {
            const double share = mask ? 1.0 : month.total / largest;
            const float length = std::max(2.0F, static_cast<float>(share) * barLength);
            const bool isShown = month.year == shown.year && month.month == shown.month;
            canvas.rect(barLeft, y + 4, length, 9, isShown ? shownBar : bar, 1);
        }
        canvas.text(amountText(month.total, mask), {barTotalLeft, y, pictureWidth - barTotalLeft - margin, 15},
                    dayTextSize, 1, false);
    }
    const std::wstring year = filledText(TextKey::yearTotal, {wideDecimal(shown.year), amountText(shown.yearTotal, mask)});
    canvas.text(year, {0, barsTop + barRowHeight * 12 + 4, pictureWidth, 20}, totalSize, 1, true);
}

// The month's total as the picture writes it: "合计 X rmb".
std::wstring monthTotalText(double total, bool mask) {
    return filledText(TextKey::monthTotal, {amountText(total, mask)});
}

} // namespace

void renderHistory(Canvas& canvas, const HistoryMonth& shown, bool mask) {
    // Corners cut by a pixel or two, as the pet's pixel art would round them.
    canvas.rect(2, 0, pictureWidth - 4, historyPictureHeight, background, 1);
    canvas.rect(0, 2, pictureWidth, historyPictureHeight - 4, background, 1);
    canvas.rect(1, 1, pictureWidth - 2, historyPictureHeight - 2, background, 1);
    const std::wstring title = filledText(TextKey::monthTitle, {wideDecimal(shown.year), wideDecimal(shown.month)});
    canvas.text(title, {0, 6, pictureWidth, 26}, titleSize, 1, true);
    canvas.text(monthTotalText(shown.months.back().total, mask), {0, 32, pictureWidth, 20}, totalSize, 1, true);
    drawCalendar(canvas, shown, mask);
    drawBars(canvas, shown, mask);
}

bool exportHistoryPicture(const std::wstring& path, const HistoryMonth& shown, bool mask, double scale) {
    Canvas canvas;
    renderHistory(canvas, shown, mask);
    return exportDisplayList(path, canvas.displayList(), historyPictureWidth, historyPictureHeight, scale);
}
