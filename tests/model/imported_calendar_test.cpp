#include "model/imported_calendar.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_io.h"
#include "scratch_folder.h"

namespace {

using Days = std::vector<MarkedDay>;

// A notice of 2028 as the reader gives it, cut down to its New Year's Day with a make-up day in
// the December before ("一、元旦：1月1日（周六）至3日（周一）放假，共3天。2027年12月26日（周日）上班。").
const HolidayNotice notice2028{2028, "国办发明电〔2027〕9号", {{"元旦", {20280101, 20280102, 20280103}, {20271226}}}};

const std::string section2028 = "# 2028 国办发明电〔2027〕9号\n"
                                "2027-12-26 work # 元旦\n"
                                "2028-01-01 rest # 元旦\n"
                                "2028-01-02 rest # 元旦\n"
                                "2028-01-03 rest # 元旦\n";

TEST(ImportedCalendar, SectionsTellTheYearsTheLinesTellTheDays) {
    const ImportedCalendar read =
        parseImportedCalendar("\xEF\xBB\xBF"
                              "# mine\n2030-01-02 rest\n" +
                              section2028 + "#2026\n2026-10-08 Work\n# 2029年 no section\nnonsense\n");
    EXPECT_EQ(read.years, (std::vector<int>{2026, 2028}));
    EXPECT_EQ(read.days,
              (Days{{20261008, true},
                    {20271226, true},
                    {20280101, false},
                    {20280102, false},
                    {20280103, false},
                    {20300102, false}}));
    EXPECT_EQ(read.badLines, (std::vector<BadLine>{{11, "nonsense"}}));
}

// A section's heading names a year of four digits; a shorter or longer number is a comment.
TEST(ImportedCalendar, OnlyAYearOfFourDigitsOpensASection) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> years;
    };
    const Case cases[] = {
        {"four digits and a word", "# 2028 国办发明电〔2027〕9号\n", {2028}},
        {"four digits alone", "# 2028\n", {2028}},
        {"no blank after the mark", "#2028\n", {2028}},
        {"tabs", "\t#\t2028\tx\n", {2028}},
        {"a line ended by a carriage return and a line feed", "# 2028\r\n", {2028}},
        {"a last line ended by a carriage return alone", "# 2028\r", {2028}},
        {"one digit", "# 3\n", {}},
        {"three digits", "# 202\n", {}},
        {"three digits and a word", "# 202 x\n", {}},
        {"one digit before a carriage return and a line feed", "# 3\r\n", {}},
        {"a last line of one digit ended by a carriage return alone", "# 3\r", {}},
        {"three digits as the last line, without its end", "# 202", {}},
        {"five digits", "# 20281\n", {}},
        {"a mark alone", "#\n", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseImportedCalendar(c.text).years, c.years) << c.what;
}

TEST(ImportedCalendar, ImportingWritesOneSectionAYearInOrder) {
    struct Case {
        const char* what;
        std::string before;
        std::string after;
        std::vector<int> years; // of the file written, read back
    };
    const std::string section2027 = "# 2027 x\n2027-01-01 rest\n";
    const std::string section2029 = "# 2029\n2029-01-01 rest\n";
    const std::vector<int> only2028{2028};
    const Case cases[] = {
        {"a new file", "", section2028, only2028},
        {"after the lines before any section", "# my own notes\n2030-05-05 rest\n",
         "# my own notes\n2030-05-05 rest\n" + section2028, only2028},
        {"between the years around it",
         section2027 + section2029,
         section2027 + section2028 + section2029,
         {2027, 2028, 2029}},
        {"in place of its year's section, its lines of other years too",
         section2027 + "# 2028 old\n2027-12-25 work\n2028-01-01 work\n" + section2029,
         section2027 + section2028 + section2029,
         {2027, 2028, 2029}},
        {"every section of its year goes", "# 2028 a\n2028-01-01 work\n# 2028 b\n2028-01-02 work\n", section2028,
         only2028},
        {"after a last line without its end", "# note", "# note\n" + section2028, only2028},
        {"with the file's line ends", "# note\r\n",
         "# note\r\n# 2028 国办发明电〔2027〕9号\r\n2027-12-26 work # 元旦\r\n2028-01-01 rest # 元旦\r\n"
         "2028-01-02 rest # 元旦\r\n2028-01-03 rest # 元旦\r\n",
         only2028},
        {"the byte-order mark stays first", "\xEF\xBB\xBF", "\xEF\xBB\xBF" + section2028, only2028},
        {"after a last line of a short number ended by a carriage return alone", "# 3\r", "# 3\r\n" + section2028,
         only2028},
        {"a short number in its year's section is that section's comment and goes with it",
         "# 2028 a\n2028-01-01 work\n# 3\n2028-01-02 work\n", section2028, only2028},
    };
    for (const Case& c : cases) {
        const std::string after = calendarTextImporting(c.before, notice2028);
        EXPECT_EQ(after, c.after) << c.what;
        EXPECT_EQ(parseImportedCalendar(after).years, c.years) << c.what;
    }
}

// An imported year takes the built-in table's place; a line of another year in it overrides the
// table for that date only; a year it does not cover keeps the table.
TEST(ImportedCalendar, ImportsComeBeforeTheBuiltInTable) {
    const ImportedCalendar read =
        parseImportedCalendar("# 2026 corrected\n2026-10-08 rest\n2025-12-31 rest\n" + section2028);
    const CalendarImports imports = importsOf(read);
    const std::pair<int, std::optional<bool>> cases[] = {
        {20261008, false},        // the import's own day
        {20261001, std::nullopt}, // a table day of the imported year, which the import left out
        {20251231, false},        // another year's line: that date only
        {20250101, false},        // the table, for the rest of that year
        {20271001, false},        // a year without an import: the table
        {20271226, true},         // the December before 2028, from its notice
        {20280102, false},        // a year beyond the table
        {20280104, std::nullopt}, {20290101, std::nullopt},
    };
    for (const auto& [key, working] : cases) EXPECT_EQ(officialWorkingDay(imports, key), working) << key;

    for (const int year : {2020, 2026, 2027, 2028}) EXPECT_TRUE(calendarKnowsYear(imports, year)) << year;
    for (const int year : {2019, 2029}) EXPECT_FALSE(calendarKnowsYear(imports, year)) << year;
    EXPECT_FALSE(calendarKnowsYear({}, 2028));
}

class ImportedCalendarFile : public ::testing::Test {
protected:
    ScratchFolder scratch;
    const std::wstring path = scratch.path(L"calendar.txt");
};

TEST_F(ImportedCalendarFile, ImportedAtomicallyAndReadBack) {
    EXPECT_EQ(importedCalendarPath(scratch.path(L"settings.ini")), path);
    EXPECT_FALSE(loadImportedCalendar(path).unreadable);
    ASSERT_EQ(importNotice(path, notice2028), CalendarImport::imported);
    EXPECT_EQ(scratch.bytes(u8"calendar.txt"), section2028);
    EXPECT_EQ(scratch.names(), std::set<std::string>{"calendar.txt"}) << "no temporary file left";
    EXPECT_EQ(loadImportedCalendar(path).years, std::vector<int>{2028});
}

TEST_F(ImportedCalendarFile, AFileThatCannotBeReadIsReportedAndNeverReplaced) {
    std::filesystem::create_directory(scratch.folder / "calendar.txt");
    EXPECT_TRUE(loadImportedCalendar(path).unreadable);
    EXPECT_EQ(importNotice(path, notice2028), CalendarImport::unreadable);
    EXPECT_TRUE(std::filesystem::is_directory(scratch.folder / "calendar.txt"));

    std::filesystem::remove(scratch.folder / "calendar.txt");
    const std::string large = "# 2028\n" + std::string(largestDayFile, '#');
    scratch.put(u8"calendar.txt", large);
    EXPECT_TRUE(loadImportedCalendar(path).unreadable);
    EXPECT_EQ(importNotice(path, notice2028), CalendarImport::unreadable);
    EXPECT_EQ(scratch.bytes(u8"calendar.txt"), large);
}

TEST_F(ImportedCalendarFile, AWriteThatFailsIsToldApart) {
    EXPECT_EQ(importNotice(scratch.path(L"missing/calendar.txt"), notice2028), CalendarImport::unwritten);
    EXPECT_EQ(scratch.names(), std::set<std::string>{});
}

} // namespace
