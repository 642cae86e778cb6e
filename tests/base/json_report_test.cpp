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

} // namespace
