#include "base/json_report.h"

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "scratch_folder.h"

namespace {

TEST(WriteReport, WritesTheTextByteForByte) {
    using namespace std::string_literals;
    ScratchFolder scratch;
    const std::string text = "{\"a\":\"\xE5\xB7\xB2\xE8\xB5\x9A\"}\r\n\0end"s;
    ASSERT_EQ(text.size(), 20u);
    ASSERT_TRUE(writeReport(scratch.path(L"report.json"), text));
    EXPECT_EQ(scratch.bytes(u8"report.json"), text);
}

TEST(WriteReport, ReplacesTheWholeContent) {
    ScratchFolder scratch;
    scratch.put(u8"report.json", std::string(1000, 'x'));
    ASSERT_TRUE(writeReport(scratch.path(L"report.json"), "short"));
    EXPECT_EQ(scratch.bytes(u8"report.json"), "short");
}

TEST(WriteReport, EmptyTextGivesAnEmptyFile) {
    ScratchFolder scratch;
    scratch.put(u8"report.json", "old");
    EXPECT_TRUE(writeReport(scratch.path(L"report.json"), ""));
    EXPECT_EQ(scratch.bytes(u8"report.json"), "");
    EXPECT_TRUE(writeReport(scratch.path(L"fresh.json"), std::string_view{}));
    EXPECT_EQ(scratch.bytes(u8"fresh.json"), "");
}

TEST(WriteReport, MissingFolderGivesFalseAndCreatesNothing) {
    ScratchFolder scratch;
    EXPECT_FALSE(writeReport(scratch.path(L"missing") + pathSeparator + L"report.json", "text"));
    EXPECT_EQ(scratch.names(), std::set<std::string>{});
}

TEST(WriteReport, NonAsciiFileName) {
    ScratchFolder scratch;
    ASSERT_TRUE(writeReport(scratch.path(L"报告.json"), "{}"));
    EXPECT_EQ(scratch.bytes(u8"报告.json"), "{}");
}

// Strings are quoted as JSON wants them: quotes and backslashes escaped, the control characters
// as \u00XX, everything else (DEL, UTF-8) as it is; keys the same.
TEST(JsonObject, EscapesWhatJsonRequiresAndNothingElse) {
    struct Case {
        const char* what;
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"empty", "", R"("")"},
        {"plain", "PASS", R"("PASS")"},
        {"a quote", "say \"hi\"", R"("say \"hi\"")"},
        {"a backslash", R"(C:\Users\me)", R"("C:\\Users\\me")"},
        {"a line feed and a tab", "a\nb\tc", R"("a\u000ab\u0009c")"},
        {"the first and last control characters", std::string("\x01") + "\x1F", R"("\u0001\u001f")"},
        {"a NUL", std::string("a\0b", 3), R"("a\u0000b")"},
        {"DEL is no control character here", "\x7F", "\"\x7F\""},
        {"UTF-8 as it is", "\xE5\xB7\xB2\xE8\xB5\x9A", "\"\xE5\xB7\xB2\xE8\xB5\x9A\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonObject().add("k", c.text).text(), "{\"k\":" + c.quoted + "}") << c.what;
        EXPECT_EQ(JsonObject().add(c.text, true).text(), "{" + c.quoted + ":true}") << c.what << " as a key";
    }
}

TEST(JsonObject, MembersInTheOrderAddedWithoutSpaces) {
    const std::string text = JsonObject()
                                 .add("status", "PASS")
                                 .add("count", 30)
                                 .add("seen", false)
                                 .add("wage", 175.0)
                                 .add("third", 1.0 / 3)
                                 .add("checks", std::vector<std::string>{"a", "b\"c"})
                                 .add("none", std::vector<std::string>{})
                                 .text();
    EXPECT_EQ(text,
              R"({"status":"PASS","count":30,"seen":false,"wage":175,"third":0.333333,"checks":["a","b\"c"],)"
              R"("none":[]})");
}

} // namespace
