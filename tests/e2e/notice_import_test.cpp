// "--import-notice NOTICE --settings SETTINGS" from both programs, as a script calls it: the
// notice's year written into calendar.txt beside the settings file, whatever encoding the notice
// was saved in, and for anything wrong an exit code, a message and nothing written.
#include <iconv.h>
#include <sys/stat.h>

#include "harness.h"

namespace e2e {
namespace {

const std::string notice2027 =
    "国务院办公厅关于2027年部分节假日安排的通知\n国办发明电〔2026〕10号\n\n"
    "一、元旦：1月1日（周五）至3日（周日）放假，共3天。\n"
    "二、春节：2月5日（农历除夕、周五）至13日（农历正月初八、周六）放假调休，共9天。1月31日（周日）、2月14日（周日）"
    "上班。\n"
    "三、清明节：4月3日（周六）至5日（周一）放假，共3天。\n"
    "四、劳动节：5月1日（周六）至5日（周三）放假调休，共5天。5月8日（周六）上班。\n"
    "五、端午节：6月9日（周三）放假，共1天。\n"
    "六、中秋节：9月15日（周三）放假，共1天。\n"
    "七、国庆节：10月1日（周五）至7日（周四）放假调休，共7天。9月26日（周日）、10月9日（周六）上班。\n";

const std::string section2027 =
    "# 2027 国办发明电〔2026〕10号\n"
    "2027-01-01 rest # 元旦\n2027-01-02 rest # 元旦\n2027-01-03 rest # 元旦\n"
    "2027-01-31 work # 春节\n2027-02-05 rest # 春节\n2027-02-06 rest # 春节\n2027-02-07 rest # 春节\n"
    "2027-02-08 rest # 春节\n2027-02-09 rest # 春节\n2027-02-10 rest # 春节\n2027-02-11 rest # 春节\n"
    "2027-02-12 rest # 春节\n2027-02-13 rest # 春节\n2027-02-14 work # 春节\n"
    "2027-04-03 rest # 清明节\n2027-04-04 rest # 清明节\n2027-04-05 rest # 清明节\n"
    "2027-05-01 rest # 劳动节\n2027-05-02 rest # 劳动节\n2027-05-03 rest # 劳动节\n2027-05-04 rest # 劳动节\n"
    "2027-05-05 rest # 劳动节\n2027-05-08 work # 劳动节\n"
    "2027-06-09 rest # 端午节\n2027-09-15 rest # 中秋节\n2027-09-26 work # 国庆节\n"
    "2027-10-01 rest # 国庆节\n2027-10-02 rest # 国庆节\n2027-10-03 rest # 国庆节\n"
    "2027-10-04 rest # 国庆节\n2027-10-05 rest # 国庆节\n2027-10-06 rest # 国庆节\n"
    "2027-10-07 rest # 国庆节\n2027-10-09 work # 国庆节\n";

const std::string settingsBytes =
    "version=1\nwage=350.00\nstart=09:00\nend=18:00\nstyle=farm\npinned=1\nx=100\ny=100\n";

// The text in another encoding, through the C library's converter.
std::string converted(const std::string& text, const char* encoding) {
    const iconv_t conversion = iconv_open(encoding, "UTF-8");
    std::string out(text.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    iconv(conversion, &in, &inLeft, &to, &outLeft);
    iconv_close(conversion);
    out.resize(out.size() - outLeft);
    return out;
}

class NoticeImport : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        folder = scratchFolder();
        writeBytes(folder / "settings.ini", settingsBytes);
    }

    Outcome import(const std::string& noticeBytes, const std::vector<std::string>& extra = {}) {
        writeBytes(folder / "notice.txt", noticeBytes);
        std::vector<std::string> args = {"--import-notice", path(folder / "notice.txt"), "--settings",
                                         path(folder / "settings.ini")};
        args.insert(args.end(), extra.begin(), extra.end());
        return runWith(program(), args, {});
    }

    fs::path folder;
};
BRINDLEWORK_FOR_BOTH_PROGRAMS(NoticeImport);

TEST_P(NoticeImport, StoresTheYearBesideTheSettingsFileWhateverItsEncoding) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"UTF-8", notice2027},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + notice2027},
        {"UTF-16 little-endian with its mark", converted(notice2027, "UTF-16")},
        {"UTF-16 big-endian with its mark", "\xFE\xFF" + converted(notice2027, "UTF-16BE")},
        {"GBK, as older Notepads save it", converted(notice2027, "GBK")},
        {"Windows line ends", converted(notice2027, "UTF-8") + "\r\n"},
    };
    for (const Case& c : cases) {
        fs::remove(folder / "calendar.txt");
        const Outcome outcome = import(c.bytes);
        EXPECT_EQ(outcome.exitCode, 0) << c.what << ": " << outcome.errors;
        EXPECT_EQ(readBytes(folder / "calendar.txt"), section2027) << c.what;
    }
    EXPECT_EQ(readBytes(folder / "settings.ini"), settingsBytes) << "the settings file is only read";
}

// The import says what it read and did in the settings file's language: the same calendar.txt.
TEST_P(NoticeImport, SpeaksTheSettingsFilesLanguage) {
    writeBytes(folder / "settings.ini", settingsBytes + "lang=en\n");
    const Outcome outcome = import(notice2027);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(readBytes(folder / "calendar.txt"), section2027);
    EXPECT_NE(outcome.output.find("Imported: "), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("已导入"), std::string::npos) << outcome.output;
    const Outcome refused = import("一、元旦：1月1日放假，共1天。\n三、清明节：4月3日放假，共1天。\n");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.errors.find("Not imported."), std::string::npos) << refused.errors;
}

TEST_P(NoticeImport, ImportingTheYearAgainReplacesItsSectionAndKeepsTheOthers) {
    const std::string other = "# 2030 mine\n2030-01-01 rest\n";
    writeBytes(folder / "calendar.txt", "# 2027 older\n2027-01-04 rest\n" + other);
    EXPECT_EQ(import(notice2027).exitCode, 0);
    EXPECT_EQ(readBytes(folder / "calendar.txt"), section2027 + other);
}

TEST_P(NoticeImport, WhatCannotBeImportedIsSaidAndNothingIsWritten) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    const std::string lines = notice2027.substr(notice2027.find("一、"));
    const Case cases[] = {
        {"no notice in it", "经国务院批准，现将放假安排通知如下。\n", "没有找到放假安排"},
        {"no title naming the year", lines, "无法判断是哪一年的安排"},
        {"a weekday that is not the date's",
         "关于2027年部分节假日安排\n一、元旦：1月1日（周四）至3日（周日）放假，共3天。\n",
         "第 2 行：2027年1月1日是周五，括号中写的是周四。"},
        {"a count that does not fit", "关于2027年部分节假日安排\n一、元旦：1月1日至3日放假，共4天。\n",
         "与“共4天”不符"},
        {"neither UTF-8, UTF-16 nor GBK", "关于2027年\xFF\xFF", "编码无法识别"},
        {"over 1 MB of text", notice2027 + std::string(1 << 20, ' '), "超过 1 MB"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = import(c.bytes);
        EXPECT_EQ(outcome.exitCode, 1) << c.what;
        EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << c.what << ": " << outcome.errors;
        EXPECT_FALSE(fs::exists(folder / "calendar.txt")) << c.what;
    }
}

// A notice of the arrangement that is not whole would take the built-in table's place for its year
// with what it leaves out as working days: it is refused, and calendar.txt stays as it was.
TEST_P(NoticeImport, ANoticeInPartIsRefusedAndCalendarTxtStaysAsItWas) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    const std::size_t second = notice2027.find("二、");
    const std::size_t third = notice2027.find("三、");
    const std::size_t fourth = notice2027.find("四、");
    std::string outOfYear = notice2027;
    outOfYear.insert(notice2027.find("5月8日"), "2026年3月1日（周日）、");
    const Case cases[] = {
        {"two items left out", notice2027.substr(0, second) + notice2027.substr(fourth),
         "第 5 行：缺少“二、”（编号不连续）。未导入。"},
        {"the first two items alone", notice2027.substr(0, third),
         "通知缺少节日：清明节、劳动节、端午节、中秋节、国庆节。未导入。"},
        {"a NUL before an item", notice2027.substr(0, third) + '\0' + notice2027.substr(third),
         "第 6 行：含有通知中不应出现的控制字符。未导入。"},
        {"a date outside its year", outOfYear, "第 7 行：2026年3月1日不在 2027 年的安排之内。未导入。"},
    };
    const std::string calendar = "# 2026 mine\n2026-10-08 rest\n";
    writeBytes(folder / "calendar.txt", calendar);
    for (const Case& c : cases) {
        const Outcome outcome = import(c.bytes);
        EXPECT_EQ(outcome.exitCode, 1) << c.what;
        EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << c.what << ": " << outcome.errors;
        EXPECT_EQ(readBytes(folder / "calendar.txt"), calendar) << c.what;
    }
}

TEST_P(NoticeImport, AFileThatCannotBeReadOrWrittenIsSaid) {
    const auto exitOf = [&](const fs::path& notice) {
        return run({"--import-notice", path(notice), "--settings", path(folder / "settings.ini")});
    };
    EXPECT_EQ(exitOf(folder / "missing.txt"), 1);
    fs::create_directory(folder / "a-folder");
    EXPECT_EQ(exitOf(folder / "a-folder"), 1);
    EXPECT_FALSE(fs::exists(folder / "calendar.txt"));

    // An existing calendar that cannot be read is never replaced.
    fs::create_directory(folder / "calendar.txt");
    const Outcome outcome = import(notice2027);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.errors.find("calendar.txt"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("brindlework: 无法读取 " + path(folder / "calendar.txt") + "，未作更改。"),
              std::string::npos)
        << outcome.errors;
    EXPECT_TRUE(fs::is_directory(folder / "calendar.txt"));
}

// Every argument is judged before any file is read: a notice that is a FIFO would hold a reader
// until someone writes into it.
TEST_P(NoticeImport, ASettingsFileMustBeNamedBeforeAnythingIsRead) {
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0644), 0);
    EXPECT_EQ(run({"--import-notice", path(folder / "fifo")}, 20s), 2);
    EXPECT_EQ(run({"--import-notice", path(folder / "fifo"), "--settings"}, 20s), 2);
    EXPECT_EQ(run({"--settings", path(folder / "settings.ini"), "--import-notice"}, 20s), 2);
    EXPECT_FALSE(fs::exists(folder / "calendar.txt"));
}

TEST_P(NoticeImport, TheFirstOfARepeatedSwitchCounts) {
    fs::create_directories(folder / "second");
    writeBytes(folder / "notice.txt", notice2027);
    EXPECT_EQ(
        run({"--import-notice", path(folder / "notice.txt"), "--settings", path(folder / "settings.ini"), "--settings",
             path(folder / "second" / "settings.ini"), "--import-notice", path(folder / "none.txt")}),
        0);
    EXPECT_EQ(readBytes(folder / "calendar.txt"), section2027);
    EXPECT_FALSE(fs::exists(folder / "second" / "calendar.txt"));
}

} // namespace
} // namespace e2e
