#include "model/holiday_notice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "base/ascii_text.h"
#include "embedded_files.h"
#include "model/cn_holidays.h"

std::span<const EmbeddedFile> keptNotices();
std::span<const EmbeddedFile> noticeFixtures();

namespace {

std::string_view fileNamed(std::span<const EmbeddedFile> files, std::string_view name) {
    const auto found = std::ranges::find(files, name, &EmbeddedFile::name);
    return found == files.end() ? std::string_view{} : found->bytes;
}

std::string_view fixture(std::string_view name) { return fileNamed(noticeFixtures(), name); }

std::string_view kept(std::string_view name) { return fileNamed(keptNotices(), name); }

// The days as the calendar file writes them, one "YYYY-MM-DD rest" a line, for readable failures.
std::string daysText(const std::vector<MarkedDay>& days) {
    std::string text;
    for (const MarkedDay& day : days) text += dayLineText(civilDateOfKey(day.date), day.working) + "\n";
    return text;
}

std::vector<MarkedDay> markedDays(const HolidayNotice& notice) {
    std::vector<MarkedDay> days;
    for (const NoticeDay& day : noticeDays(notice)) days.push_back(day.day);
    return days;
}

// The built-in table's days of the notice's year up to its last date (a day after it, the
// December before a New Year's Day, belongs to the next year's notice), and those of the year
// before that the notice names.
std::vector<MarkedDay> tableDays(int year, const std::vector<MarkedDay>& notice) {
    std::vector<MarkedDay> days;
    for (const OfficialDate& date : officialDates()) {
        const bool inItsYear = date.date / 10000 == year || date.date >= notice.front().date;
        if (inItsYear && date.date <= notice.back().date) days.push_back({date.date, date.working});
    }
    return days;
}

// "0101-0103 0131" in `year`: days and ranges of days, a day of another year written in full
// ("20181230-0101"); a range's end without a year lies after its start.
std::vector<int> dayList(int year, std::string_view text) {
    std::vector<int> days;
    const auto key = [&](std::string_view digits, int yearOfIt) {
        return digits.size() == 8 ? *smallDigitsValue(digits) : yearOfIt * 10000 + *smallDigitsValue(digits);
    };
    while (!text.empty()) {
        const std::size_t space = std::min(text.find(' '), text.size());
        const std::string_view token = text.substr(0, space);
        text.remove_prefix(std::min(space + 1, text.size()));
        const std::size_t dash = token.find('-');
        const int first = key(token.substr(0, dash), year);
        int last = dash == std::string_view::npos ? first : key(token.substr(dash + 1), first / 10000);
        if (last < first) last += 10000;
        for (std::int64_t day = dayNumber(civilDateOfKey(first)); day <= dayNumber(civilDateOfKey(last)); ++day)
            days.push_back(dateKey(civilDate(day)));
    }
    return days;
}

std::vector<MarkedDay> daysOf(int year, std::string_view rest, std::string_view work) {
    std::vector<MarkedDay> days;
    for (const int day : dayList(year, rest)) days.push_back({day, false});
    for (const int day : dayList(year, work)) days.push_back({day, true});
    std::ranges::sort(days, {}, &MarkedDay::date);
    return days;
}

// The items of a notice of the arrangement around `line`, which is about one or two of its
// festivals: every other festival in its place, on a day of November where no case has a date.
std::string withTheOtherFestivals(const std::string& line) {
    constexpr std::pair<std::string_view, std::string_view> others[] = {
        {"元旦", "一、元旦：11月1日放假。"},     {"春节", "二、春节：11月2日放假。"},
        {"清明节", "三、清明节：11月3日放假。"}, {"劳动节", "四、劳动节：11月4日放假。"},
        {"端午节", "五、端午节：11月5日放假。"}, {"中秋节", "六、中秋节：11月6日放假。"},
        {"国庆节", "七、国庆节：11月7日放假。"},
    };
    std::string text;
    bool placed = false;
    for (const auto& [festival, item] : others) {
        const bool named = line.find(festival) != std::string::npos;
        if (named && placed) continue;
        if (!text.empty()) text += '\n';
        text.append(named ? std::string_view(line) : item);
        placed = placed || named;
    }
    return text;
}

// The days of a notice made by withTheOtherFestivals but those of the other festivals.
std::vector<MarkedDay> daysBesideNovember(const HolidayNotice& notice) {
    std::vector<MarkedDay> days = markedDays(notice);
    std::erase_if(days, [](const MarkedDay& day) { return day.date / 100 % 100 == 11; });
    return days;
}

// The notices this program keeps are the source of the built-in table for their years.
TEST(HolidayNotice, TheKeptNoticesGiveTheBuiltInTableOfTheirYears) {
    ASSERT_GE(keptNotices().size(), 2u);
    for (const EmbeddedFile& file : keptNotices()) {
        const NoticeReading read = readHolidayNotice(file.bytes);
        ASSERT_TRUE(read.notice) << file.name << ": " << read.problem;
        EXPECT_EQ(paddedDigits(read.notice->year) + ".txt", file.name);
        const auto days = markedDays(*read.notice);
        EXPECT_EQ(daysText(days), daysText(tableDays(read.notice->year, days))) << file.name;
    }
    EXPECT_EQ(officialCalendarYears().last, 2027);
}

// Reprints of every notice from 2014 on, as whole pages and as their numbered lines only, in the
// forms they come in. The notices of 2021 on give the built-in table's days (from the package,
// which starts in 2020); the older ones the days they state.
TEST(HolidayNotice, ReadsTheNoticesOfEveryYearInTheFormsTheyComeIn) {
    for (const EmbeddedFile& file : noticeFixtures()) {
        const int year = *smallDigitsValue(file.name.substr(0, 4));
        if (file.name.find("extension") != std::string_view::npos ||
            file.name.find("amendment") != std::string_view::npos)
            continue;
        // A page names its year; the numbered lines alone do only where a date carries it.
        const NoticeReading read = readHolidayNotice(file.bytes, year);
        ASSERT_TRUE(read.notice) << file.name << ": " << read.problem;
        EXPECT_EQ(read.notice->year, year) << file.name;
        if (year >= 2021) {
            const auto days = markedDays(*read.notice);
            EXPECT_EQ(daysText(days), daysText(tableDays(year, days))) << file.name;
        }
    }
}

TEST(HolidayNotice, TheNoticesBeforeThePackageGiveTheDaysTheyState) {
    struct Case {
        int year;
        const char* rest;
        const char* work;
    };
    const Case cases[] = {
        {2014, "0101 0131-0206 0405 0407 0501-0503 0602 0908 1001-1007", "0126 0208 0504 0928 1011"},
        {2015, "0101-0103 0218-0224 0405 0406 0501 0620 0622 0927 1001-1007", "0104 0215 0228 1010"},
        {2016, "0101 0207-0213 0404 0501 0502 0609-0611 0915-0917 1001-1007", "0206 0214 0612 0918 1008 1009"},
        {2017, "0101 0102 0127-0202 0402-0404 0501 0528-0530 1001-1008", "0122 0204 0401 0527 0930"},
        {2018, "0101 0215-0221 0405-0407 0429-0501 0618 0924 1001-1007", "0211 0224 0408 0428 0929 0930"},
        {2019, "20181230-0101 0204-0210 0405 0501 0607 0913 1001-1007", "20181229 0202 0203 0929 1012"},
        // The package also carries a later notice that lengthened the Spring Festival to 2 February.
        {2020, "0101 0124-0130 0404-0406 0501-0505 0625-0627 1001-1008", "0119 0201 0426 0509 0628 0927 1010"},
    };
    for (const Case& c : cases) {
        for (const char* form : {"-page.txt", "-lines.txt"}) {
            const std::string name = paddedDigits(c.year) + form;
            const NoticeReading read = readHolidayNotice(fixture(name), c.year);
            ASSERT_TRUE(read.notice) << name << ": " << read.problem;
            EXPECT_EQ(daysText(markedDays(*read.notice)), daysText(daysOf(c.year, c.rest, c.work))) << name;
        }
    }
}

// The year comes from the title, or the sentence that opens the items; without either, from a
// year the dates write; else it is asked for.
TEST(HolidayNotice, TellsTheYearOrSaysItCannot) {
    struct Case {
        const char* what;
        std::string text;
        std::optional<int> given;
        std::optional<int> year; // nothing: the year is unknown
    };
    const std::string item = withTheOtherFestivals("一、元旦：1月1日放假。") + "\n";
    const Case cases[] = {
        {"title", "国务院办公厅关于2027年部分节假日安排的通知\n" + item, {}, 2027},
        {"title broken over two lines", "国务院办公厅关于2027年\n部分节假日安排的通知\n" + item, {}, 2027},
        {"title wins over the year given", "关于2027年部分节假日安排\n" + item, 2030, 2027},
        {"opening sentence", "经国务院批准，现将2015年元旦、春节放假调休日期的具体安排通知如下。\n" + item, {}, 2015},
        {"a date's year", withTheOtherFestivals("一、元旦：2022年12月31日至2023年1月2日放假调休，共3天。"), {}, 2023},
        {"the December before",
         withTheOtherFestivals("一、元旦：1月1日至3日放假，共3天。2027年12月26日（周日）上班。"),
         {},
         2028},
        {"the year given", item, 2028, 2028},
        {"nothing tells it", item, {}, {}},
        {"a signature's date is no title", item + "国务院办公厅\n2026年11月5日\n", {}, {}},
    };
    for (const Case& c : cases) {
        const NoticeReading read = readHolidayNotice(c.text, c.given);
        EXPECT_EQ(read.notice ? std::optional(read.notice->year) : std::nullopt, c.year)
            << c.what << ": " << read.problem;
        EXPECT_EQ(read.yearUnknown, !c.year) << c.what;
    }
}

// Lines as pasted: the forms every reprint uses, and page text around them that is no item.
TEST(HolidayNotice, ReadsEveryFormOfALine) {
    struct Case {
        const char* what;
        std::string line;
        const char* rest;
        const char* work;
    };
    const Case cases[] = {
        {"a range with its count", "一、元旦：1月1日（周五）至3日（周日）放假，共3天。", "0101-0103", ""},
        {"make-up days", "二、春节：2月5日至13日放假调休，共9天。1月31日（周日）、2月14日（周日）上班。", "0205-0213",
         "0131 0214"},
        {"half-width and 星期", "二、春节:2月5日至13日放假调休,共9天。1月31日(星期日)、2月14日(星期天)上班。",
         "0205-0213", "0131 0214"},
        {"full-width digits", "一、元旦：１月１日至３日放假，共３天。", "0101-0103", ""},
        {"indented with ideographic spaces", "\u3000\u3000一、元旦：1月1日放假，与周末连休。", "0101", ""},
        {"indented with a tab, blanks inside", "\t一、 元旦 : 1月1日 (周五) 放假 1天 , 不调休 。", "0101", ""},
        {"one day off, not moved", "一、元旦：1月1日（周五）放假1天，不调休。", "0101", ""},
        {"a day added after a weekend", "三、清明节：4月3日放假，4月5日（周一）补休。", "0403 0405", ""},
        {"across a month", "四、劳动节：4月29日至5月3日放假调休，共5天。", "0429-0503", ""},
        {"from the year before", "一、元旦：2026年12月31日至2027年1月2日放假调休，共3天。2026年12月27日（周日）上班。",
         "20261231-0102", "20261227"},
        {"a range's end without its year", "一、元旦：2026年12月31日至1月2日放假，共3天。", "20261231-0102", ""},
        {"lunar days in the brackets",
         "二、春节：2月5日（农历除夕、周五）至13日（农历正月初八、周六）放假调休，共9天。", "0205-0213", ""},
        {"two holidays in one item", "六、中秋节、国庆节：10月1日至8日放假调休，共8天。9月26日（周日）上班。",
         "1001-1008", "0926"},
        {"a sentence with a date that is no rule",
         "二、春节：2月10日至17日放假调休，共8天。鼓励各单位安排职工在除夕（2月9日）休息。", "0210-0217", ""},
        {"a line broken in the copy", "七、国庆节：10月1日至7日放假调休，\n共7天。10月9日（周六）上班。", "1001-1007",
         "1009"},
    };
    const std::string title = "国务院办公厅关于2027年部分节假日安排的通知\n各省、自治区、直辖市人民政府：\n";
    const std::string closing =
        "\n节假日期间，各地区、各部门要妥善安排好值班和安全、保卫等工作。\n国务院办公厅\n2026年11月5日\n";
    for (const Case& c : cases) {
        const NoticeReading read = readHolidayNotice(title + withTheOtherFestivals(c.line) + closing);
        ASSERT_TRUE(read.notice) << c.what << ": " << read.problem;
        EXPECT_EQ(daysText(daysBesideNovember(*read.notice)), daysText(daysOf(2027, c.rest, c.work))) << c.what;
    }
}

// What a check finds names the line and what disagrees; nothing is read then.
TEST(HolidayNotice, ACheckThatFailsNamesTheLine) {
    struct Case {
        const char* what;
        std::string items;
        std::string problem;
    };
    const Case cases[] = {
        {"a count that does not fit its range", "一、元旦：1月1日至3日放假，共4天。",
         "第 2 行：1月1日至1月3日是 3 天，与“共4天”不符。"},
        {"a count after its day", "一、元旦：1月1日放假2天。", "第 2 行：1月1日至1月1日是 1 天，与“共2天”不符。"},
        {"a weekday that is not the date's", "一、元旦：1月1日（周四）放假。",
         "第 2 行：2027年1月1日是周五，括号中写的是周四。"},
        {"the weekday of a range's end", "一、元旦：1月1日至3日（星期六）放假，共3天。",
         "第 2 行：2027年1月3日是周日，括号中写的是周六。"},
        {"a date that does not exist", "二、春节：2月29日放假。", "第 2 行：2027年2月29日不存在。"},
        {"a month that does not exist", "二、春节：13月1日放假。", "第 2 行：2027年13月1日不存在。"},
        {"a day both off and worked", "二、春节：2月5日至13日放假调休，共9天。2月6日（周六）上班。",
         "第 2 行：2027年2月6日既是放假日又是上班日。"},
        {"a day both off and worked, two items apart", "一、元旦：1月1日放假。\n二、春节：1月1日上班。",
         "第 3 行：2027年1月1日既是放假日又是上班日。"},
        {"a day off given twice in one item", "一、元旦：1月1日至3日放假，1月2日补休。",
         "第 2 行：2027年1月2日在通知中写了两次。"},
        {"the notice pasted twice", "一、元旦：1月1日放假。\n一、元旦：1月1日放假。",
         "第 3 行：2027年1月1日在通知中写了两次。"},
        {"a range that ends before it begins", "一、元旦：1月3日至1日放假。",
         "第 2 行：2027年1月1日早于2027年1月3日。"},
        {"a date of another year", "一、元旦：2030年1月1日放假。", "第 2 行：2030年1月1日不在 2027 年的安排之内。"},
        {"a half-copied line", "一、元旦：1月1日至", "第 2 行：无法识别“1月1日至”。"},
        {"a clause that opens with a date but says nothing known", "一、元旦：1月1日休息。",
         "第 2 行：无法识别“1月1日休息”。"},
        {"a count with nothing to count", "一、元旦：共3天。", "第 2 行：无法识别“共3天”。"},
        {"an item without a day off", "一、元旦：1月2日（周六）上班。", "第 2 行：“元旦”没有放假日期。"},
        {"no item at all", "经国务院批准，现将放假安排通知如下。",
         "没有找到放假安排：通知中应有“一、元旦：1月1日放假……”这样的编号行。"},
    };
    for (const Case& c : cases) {
        const NoticeReading read = readHolidayNotice("关于2027年部分节假日安排的通知\n" + c.items);
        EXPECT_FALSE(read.notice) << c.what;
        EXPECT_EQ(read.problem, c.problem) << c.what;
        EXPECT_FALSE(read.yearUnknown) << c.what;
    }
}

// The kept notice of 2027 with each piece of text replaced, the first time it stands there.
std::string damaged2027(const std::vector<std::pair<std::string, std::string>>& damage) {
    std::string text(kept("2027.txt"));
    for (const auto& [from, to] : damage) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return text;
}

// A notice of the year's arrangement is taken whole or not at all, since an imported year takes
// the built-in table's place: each item is read wherever it stands, and a notice that leaves a
// festival out, skips a number or holds a character no notice holds is refused.
TEST(HolidayNotice, ADamagedNoticeIsReadWholeOrRefused) {
    struct Case {
        const char* what;
        std::string text;
        std::string problem; // empty: read as the notice undamaged
    };
    const std::string nul(1, '\0');
    const Case cases[] = {
        {"something before an item", damaged2027({{"\n二、", "\nx 二、"}}), ""},
        {"a reprint's mark glued to an item", damaged2027({{"\n三、", "\n■三、"}}), ""},
        {"two items on one line", damaged2027({{"。\n三、", "。三、"}}), ""},
        {"the whole notice on one line",
         damaged2027({{"。\n二、", "。二、"},
                      {"。\n三、", "。三、"},
                      {"。\n四、", "。四、"},
                      {"。\n五、", "。五、"},
                      {"。\n六、", "。六、"},
                      {"。\n七、", "。七、"}}),
         ""},
        {"two items on one line, each range with its own count", damaged2027({{"。\n五、", "。五、"}}), ""},
        {"two items on one line, a count that does not fit its own range",
         damaged2027({{"。\n五、", "。五、"}, {"放假，共1天。\n六", "放假，共2天。\n六"}}),
         "第 7 行：6月9日至6月9日是 1 天，与“共2天”不符。"},
        {"zero-width characters, as browsers copy them",
         damaged2027({{"关于2027", "关于\u200B2027"}, {"\n三、", "\n\uFEFF三、"}, {"1月31日", "1月\u200B31日"}}), ""},
        {"a NUL before an item", damaged2027({{"\n二、", "\n" + nul + "二、"}}),
         "第 5 行：含有通知中不应出现的控制字符。"},
        {"a NUL inside an item", damaged2027({{"6月9日", "6月" + nul + "9日"}}),
         "第 8 行：含有通知中不应出现的控制字符。"},
        {"an escape in the title", damaged2027({{"关于", "\x1b关于"}}), "第 1 行：含有通知中不应出现的控制字符。"},
        {"a C1 control in the signature", damaged2027({{"11月5日", "11月5日\u0085"}}),
         "第 13 行：含有通知中不应出现的控制字符。"},
        {"a gap in the numbering", damaged2027({{"三、清明节：4月3日（周六）至5日（周一）放假，共3天。\n", ""}}),
         "第 6 行：缺少“三、”（编号不连续）。"},
        {"a number given twice", damaged2027({{"三、清明节", "二、清明节"}}), "第 6 行：缺少“三、”（编号不连续）。"},
        {"numbered from two", damaged2027({{"一、元旦", "二、元旦"}}), "第 4 行：缺少“一、”（编号不连续）。"},
        {"an item's colon lost", damaged2027({{"三、清明节：", "三、清明节 "}}), "第 6 行：无法读出“三、清明节”。"},
        {"an item's colon lost before another item on its line",
         damaged2027({{"三、清明节：4月3日（周六）至5日（周一）放假，共3天。\n四、", "三、清明节4月3日放假。四、"}}),
         "第 6 行：无法读出“三、清明节”。"},
        {"an item's colon lost after another item on its line", damaged2027({{"。\n三、清明节：", "。三、清明节"}}),
         "第 5 行：无法读出“三、清明节”。"},
        {"a festival left out", damaged2027({{"二、春节：", "二、新春："}}), "通知缺少节日：春节。"},
        {"the last items left out",
         damaged2027({{"六、中秋节：9月15日（周三）放假，共1天。\n", ""}, {"七、国庆节：", "六、国庆节："}}),
         "通知缺少节日：中秋节。"},
        {"one item pasted alone",
         "关于2027年部分节假日安排的通知\n一、元旦：1月1日（周五）至3日（周日）放假，共3天。\n",
         "通知缺少节日：春节、清明节、劳动节、端午节、中秋节、国庆节。"},
        {"one item without a title", "一、元旦：2026年12月31日至2027年1月2日放假调休，共3天。\n",
         "通知缺少节日：春节、清明节、劳动节、端午节、中秋节、国庆节。"},
        {"a date of the year before, not in its December",
         damaged2027({{"5月8日（周六）上班。", "5月8日（周六）上班。2026年3月1日（周日）上班。"}}),
         "第 7 行：2026年3月1日不在 2027 年的安排之内。"},
        {"the last day of the November before",
         damaged2027({{"5月8日（周六）上班。", "5月8日（周六）、2026年11月30日上班。"}}),
         "第 7 行：2026年11月30日不在 2027 年的安排之内。"},
    };
    const NoticeReading intact = readHolidayNotice(kept("2027.txt"));
    ASSERT_TRUE(intact.notice) << intact.problem;
    for (const Case& c : cases) {
        const NoticeReading read = readHolidayNotice(c.text);
        EXPECT_EQ(read.problem, c.problem) << c.what;
        if (c.problem.empty() && read.notice) {
            EXPECT_EQ(noticeSummary(*read.notice), noticeSummary(*intact.notice)) << c.what;
            EXPECT_EQ(*read.notice, *intact.notice) << c.what;
        }
        EXPECT_EQ(read.notice.has_value(), c.problem.empty()) << c.what;
    }
}

// A later change to a year's arrangement has a title of its own and names only what it changes.
TEST(HolidayNotice, ANoticeOfAnotherTitleIsReadAsItStands) {
    const NoticeReading read = readHolidayNotice(
        "国务院办公厅关于调整2027年劳动节假期安排的通知\n三、劳动节：5月1日至5日放假调休，共5天。\n", 2027);
    ASSERT_TRUE(read.notice) << read.problem;
    EXPECT_EQ(noticeSummary(*read.notice),
              (std::vector<std::string>{"2027 年", "劳动节：放假 5月1日（周六）至5月5日（周三），共 5 天"}));
}

TEST(HolidayNotice, APasteOverOneMegabyteIsRefusedUnread) {
    const std::string notice(fixture("2026-page.txt"));
    const std::string padding(largestNoticeText - notice.size() + 1, ' ');
    EXPECT_TRUE(readHolidayNotice(notice + std::string(largestNoticeText - notice.size(), ' ')).notice);
    const NoticeReading read = readHolidayNotice(notice + padding);
    EXPECT_FALSE(read.notice);
    EXPECT_EQ(read.problem, "文字超过 1 MB，未读取。");
}

TEST(HolidayNotice, TheDocumentNumberInAnyBrackets) {
    const std::string items = withTheOtherFestivals("一、元旦：1月1日放假。");
    const std::pair<std::string, std::string> cases[] = {
        {"国办发明电〔2026〕10号", "国办发明电〔2026〕10号"},
        {"国办发明电[2026]10号", "国办发明电〔2026〕10号"},
        {"国办发明电（2026）10号", "国办发明电〔2026〕10号"},
        {"国办发明电 〔2026〕 10 号", "国办发明电〔2026〕10号"},
        {"国办发", ""},
    };
    for (const auto& [written, number] : cases) {
        const NoticeReading read = readHolidayNotice("关于2027年部分节假日安排\n" + written + "\n" + items);
        ASSERT_TRUE(read.notice) << written;
        EXPECT_EQ(read.notice->documentNumber, number) << written;
    }
}

// What the user is shown before the year is kept: each holiday's days with their weekdays, a
// date of the year before with its year.
TEST(HolidayNotice, ASummaryOfWhatWasRead) {
    const NoticeReading read = readHolidayNotice(fixture("2023-lines.txt"), 2023);
    ASSERT_TRUE(read.notice) << read.problem;
    const std::vector<std::string> expected = {
        "2023 年",
        "元旦：放假 2022年12月31日（周六）至1月2日（周一），共 3 天",
        "春节：放假 1月21日（周六）至1月27日（周五），共 7 天；上班 1月28日（周六）、1月29日（周日）",
        "清明节：放假 4月5日（周三），共 1 天",
        "劳动节：放假 4月29日（周六）至5月3日（周三），共 5 天；上班 4月23日（周日）、5月6日（周六）",
        "端午节：放假 6月22日（周四）至6月24日（周六），共 3 天；上班 6月25日（周日）",
        "中秋节、国庆节：放假 9月29日（周五）至10月6日（周五），共 8 天；上班 10月7日（周六）、10月8日（周日）",
    };
    EXPECT_EQ(noticeSummary(*read.notice), expected);
    const NoticeReading ofTheFile = readHolidayNotice(kept("2027.txt"));
    ASSERT_TRUE(ofTheFile.notice);
    EXPECT_EQ(noticeSummary(*ofTheFile.notice).front(), "2027 年（国办发明电〔2026〕10号）");
}

// A page that is no notice of the arrangement, or a later change to one, is refused, not misread.
TEST(HolidayNotice, OtherNoticesAreNotTakenForOne) {
    for (const char* name : {"2020-extension-page.txt", "2019-amendment-page.txt"}) {
        const NoticeReading read = readHolidayNotice(fixture(name));
        EXPECT_FALSE(read.notice) << name;
        EXPECT_FALSE(read.problem.empty()) << name;
    }
}

} // namespace
