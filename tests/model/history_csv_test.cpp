// The export's bytes for a small range with every kind of day.
#include "model/history_csv.h"

#include <gtest/gtest.h>

namespace {

// 09:00-18:00 with a break at noon, Monday to Friday with China's calendar: 360 a day before
// 12 October 2026, 400 from then on (45 and 50 an hour). 1 to 7 October are off by the calendar,
// Saturday the 10th is worked; the user worked the 7th and took the 9th off, and did overtime on
// the 10th and on Sunday the 11th.
TEST(HistoryCsv, EveryKindOfDayInASmallRangeToTheByte) {
    const std::string keys = " start=09:00 end=18:00 workdays=12345 holidays=cn lunch=12:00-13:00";
    const PayHistory history = parsePayHistory("- wage=360.00" + keys + "\n2026-10-12 wage=400.00" + keys + "\n");
    ASSERT_TRUE(history.badLines.empty());
    Settings inForce = history.periods[1].settings;
    inForce.mask = true;
    const MarkedDay userDays[] = {{20261007, true}, {20261009, false}};
    const std::vector<OvertimePeriod> overtime = {{20261010, 19 * 3600, 20 * 3600}, {20261011, 10 * 3600, 11 * 3600}};
    const KnownDays known{userDays, {}, overtime, history.periods};
    const std::uint64_t lunchtime = beijingFileTime(dayNumber({2026, 10, 13}), 12 * 3600 + 30 * 60);
    const std::vector<PaidDay> days = paidDays(inForce, known, dayNumber({2026, 10, 6}), dayNumber({2026, 10, 20}), lunchtime);
    EXPECT_EQ(historyCsv(days), "\xEF\xBB\xBF"
                                "日期,星期,类型,工时,工资,加班工资,合计\r\n"
                                "2026-10-06,二,法定节假日,,0.00,0.00,0.00\r\n"
                                "2026-10-07,三,工作日,8:00,360.00,0.00,360.00\r\n"
                                "2026-10-08,四,工作日,8:00,360.00,0.00,360.00\r\n"
                                "2026-10-09,五,请假,,0.00,0.00,0.00\r\n"
                                "2026-10-10,六,调休上班,8:00,360.00,67.50,427.50\r\n"
                                "2026-10-11,日,休息日,,0.00,90.00,90.00\r\n"
                                "2026-10-12,一,工作日,8:00,400.00,0.00,400.00\r\n"
                                "2026-10-13,二,工作日,3:00,150.00,0.00,150.00\r\n");
    EXPECT_EQ(historyCsv({}), "\xEF\xBB\xBF日期,星期,类型,工时,工资,加班工资,合计\r\n") << "no day: the header alone";
    showLanguage(Language::en);
    EXPECT_EQ(historyCsv(days), "\xEF\xBB\xBF"
                                "Date,Weekday,Kind,Hours,Pay,Overtime pay,Total\r\n"
                                "2026-10-06,Tue,Public holiday,,0.00,0.00,0.00\r\n"
                                "2026-10-07,Wed,Working day,8:00,360.00,0.00,360.00\r\n"
                                "2026-10-08,Thu,Working day,8:00,360.00,0.00,360.00\r\n"
                                "2026-10-09,Fri,Leave,,0.00,0.00,0.00\r\n"
                                "2026-10-10,Sat,Make-up working day,8:00,360.00,67.50,427.50\r\n"
                                "2026-10-11,Sun,Day off,,0.00,90.00,90.00\r\n"
                                "2026-10-12,Mon,Working day,8:00,400.00,0.00,400.00\r\n"
                                "2026-10-13,Tue,Working day,3:00,150.00,0.00,150.00\r\n")
        << "in English";
    showLanguage(Language::zh);
}

TEST(HistoryCsv, HoursInWholeMinutesAndAmountsRoundedAsThePetRoundsThem) {
    const PaidDay day{dayNumber({2026, 12, 7}), DayKind::workday, 10 * 3600 + 5 * 60 + 59.9, 434.78260869565217, 0.005, true};
    EXPECT_EQ(historyCsv({&day, 1}), "\xEF\xBB\xBF日期,星期,类型,工时,工资,加班工资,合计\r\n"
                                     "2026-12-07,一,工作日,10:05,434.78,0.01,434.79\r\n");
}

} // namespace
