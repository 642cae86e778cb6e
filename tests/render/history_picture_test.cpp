// The pay history's picture: its month total against the pet's month line, the calendar's cells
// and marks, the bars, the mask, and the file at 96 dpi.
#include "render/history_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "model/amount_text.h"
#include "png_decode.h"
#include "scratch_folder.h"

namespace {

std::uint64_t beijing(CivilDate date, int hour, int minute = 0) {
    return beijingFileTime(dayNumber(date), hour * 3600 + minute * 60);
}

const std::string keys = " start=09:00 end=18:00 workdays=12345 holidays=cn lunch=12:00-13:00";

// 09:00-18:00 with a break, Monday to Friday with China's calendar; 360 a day, 400 from
// 12 October 2026 by history.txt; in force 400 with the month's line, a payday and overtime.
struct Week {
    PayHistory history = parsePayHistory("- wage=360.00" + keys + "\n2026-10-12 wage=400.00" + keys + "\n");
    std::vector<MarkedDay> userDays = {{20261009, false}};
    std::vector<OvertimePeriod> overtime = {{20261010, 19 * 3600, 20 * 3600}, {20261011, 10 * 3600, 11 * 3600}};
    Settings inForce = [this] {
        Settings settings = history.periods.back().settings;
        settings.month = true;
        return settings;
    }();
    KnownDays known() const { return {userDays, {}, overtime, history.periods}; }
};

std::vector<TextOp> textsOf(const DisplayList& list) {
    std::vector<TextOp> texts;
    for (const DrawOp& op : list)
        if (const auto* text = std::get_if<TextOp>(&op)) texts.push_back(*text);
    return texts;
}

std::vector<RectOp> rectsOf(const DisplayList& list, std::uint32_t rgb) {
    std::vector<RectOp> rects;
    for (const DrawOp& op : list)
        if (const auto* rect = std::get_if<RectOp>(&op); rect && rect->argb == (0xFF000000u | rgb)) rects.push_back(*rect);
    return rects;
}

bool hasText(const DisplayList& list, std::wstring_view label) {
    return std::ranges::any_of(textsOf(list), [&](const TextOp& t) { return t.label == label; });
}

DisplayList pictureOf(const HistoryMonth& shown, bool mask) {
    Canvas canvas;
    renderHistory(canvas, shown, mask);
    return canvas.displayList();
}

TEST(HistoryPicture, TheMonthsTotalIsThePetsMonthLineAtTheSameInstant) {
    const Week week;
    for (const std::uint64_t t : {beijing({2026, 10, 13}, 12, 30), beijing({2026, 10, 31}, 23, 59),
                                  beijing({2026, 11, 2}, 10, 15), beijing({2027, 1, 1}, 0, 0)}) {
        const CivilDate today = civilDate(beijingDay(t));
        const HistoryMonth shown = historyMonth(week.inForce, week.known(), today.year, today.month, t);
        const double monthLine = monthEarnedAt(week.inForce, week.known(), t);
        EXPECT_EQ(shown.months.back().total, monthLine) << t;
        EXPECT_TRUE(hasText(pictureOf(shown, false), L"合计 " + wageText(monthLine) + L" rmb")) << t;
        MonthFigure figure;
        EXPECT_EQ(shown.months.back().total, figure.at(week.inForce, week.known(), t)) << "the pet's frames' figure";
    }
}

TEST(HistoryPicture, TwelveMonthsUpToTheShownOneAndItsYearSoFar) {
    const Week week;
    const HistoryMonth shown = historyMonth(week.inForce, week.known(), 2026, 3, beijing({2026, 10, 13}, 12, 30));
    EXPECT_EQ(shown.months.front().year, 2025);
    EXPECT_EQ(shown.months.front().month, 4);
    EXPECT_EQ(shown.months.back().month, 3);
    double firstQuarter = 0;
    for (int month = 1; month <= 3; ++month)
        firstQuarter += historyMonth(week.inForce, week.known(), 2026, month, beijing({2026, 10, 13}, 12, 30)).months.back().total;
    EXPECT_NEAR(shown.yearTotal, firstQuarter, 1e-9) << "January to March";
    EXPECT_EQ(shown.days.size(), 31u);
    const HistoryMonth coming = historyMonth(week.inForce, week.known(), 2026, 11, beijing({2026, 10, 13}, 12, 30));
    EXPECT_TRUE(coming.days.empty()) << "no day after today";
    EXPECT_EQ(coming.months.back().total, 0);
}

TEST(HistoryPicture, EachDaysPayAndMarksAndTodayFramed) {
    const Week week;
    const HistoryMonth shown = historyMonth(week.inForce, week.known(), 2026, 10, beijing({2026, 10, 13}, 12, 30));
    const DisplayList list = pictureOf(shown, false);
    EXPECT_TRUE(hasText(list, L"2026年10月"));
    for (const std::wstring_view amount : {L"360.00", L"427.50", L"90.00", L"400.00", L"150.00"})
        EXPECT_TRUE(hasText(list, amount)) << "a day's pay";
    EXPECT_FALSE(hasText(list, L"0.00")) << "a day off without pay shows none";
    EXPECT_EQ(rectsOf(list, 0xFFBA21).size(), 2u) << "the two days of overtime";
    EXPECT_EQ(rectsOf(list, 0xFFD36B).size(), 2u) << "today's frame and the shown month's bar";
    const auto tags = textsOf(list);
    EXPECT_EQ(std::ranges::count(tags, std::wstring(L"节"), &TextOp::label), 7) << "1 to 7 October";
    EXPECT_EQ(std::ranges::count(tags, std::wstring(L"班"), &TextOp::label), 1) << "the make-up Saturday";
    EXPECT_EQ(std::ranges::count(tags, std::wstring(L"假"), &TextOp::label), 1) << "the day taken off";
    // Monday first: 1 October 2026 is a Thursday, in the fourth column.
    const auto first = std::ranges::find(tags, std::wstring(L"1"), &TextOp::label);
    ASSERT_NE(first, tags.end());
    const auto monday = std::ranges::find(tags, std::wstring(L"一"), &TextOp::label);
    ASSERT_NE(monday, tags.end());
    EXPECT_NEAR(first->box.x - monday->box.x, 3 * 60 + 5, 1e-3);
}

TEST(HistoryPicture, MaskedEveryAmountIsStarsAndTheBarsHaveNoScale) {
    const Week week;
    const HistoryMonth shown = historyMonth(week.inForce, week.known(), 2026, 10, beijing({2026, 10, 13}, 12, 30));
    const DisplayList masked = pictureOf(shown, true);
    for (const TextOp& text : textsOf(masked))
        EXPECT_EQ(text.label.find(L'.'), std::wstring::npos) << "no amount: " << text.label.size();
    EXPECT_TRUE(hasText(masked, L"合计 **** rmb"));
    EXPECT_TRUE(hasText(masked, L"2026年累计 **** rmb"));
    // The bars are 9 units high; today's frame, of the shown bar's colour, a whole cell.
    const auto barsOf = [](const DisplayList& list) {
        std::vector<RectOp> bars;
        for (const std::uint32_t colour : {0xC8923Au, 0xFFD36Bu})
            for (const RectOp& rect : rectsOf(list, colour))
                if (rect.area.height == 9) bars.push_back(rect);
        return bars;
    };
    const std::vector<RectOp> bars = barsOf(masked);
    ASSERT_EQ(bars.size(), 12u) << "every month earned something";
    for (const RectOp& bar : bars) EXPECT_EQ(bar.area.width, bars.front().area.width);
    const std::vector<RectOp> plainBars = barsOf(pictureOf(shown, false));
    EXPECT_FALSE(std::ranges::all_of(plainBars, [&](const RectOp& b) { return b.area.width == plainBars.front().area.width; }))
        << "unmasked, the bars have a scale";
}

TEST(HistoryPicture, WrittenAsAPngOfItsSizeAt96Dpi) {
    const Week week;
    const HistoryMonth shown = historyMonth(week.inForce, week.known(), 2026, 10, beijing({2026, 10, 13}, 12, 30));
    const ScratchFolder scratch;
    ASSERT_TRUE(exportHistoryPicture(scratch.path(L"history.png"), shown, false, 1));
    const auto decoded = decodePng(scratch.folder / "history.png");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, historyPictureWidth);
    EXPECT_EQ(decoded->height, historyPictureHeight);
    EXPECT_EQ(decoded->at(0, 0) >> 24, 0u) << "a cut corner";
    EXPECT_EQ(decoded->at(historyPictureWidth / 2, 3) >> 24, 0xFFu);
}

} // namespace
