#include "model/self_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_io.h"
#include "model_report.h"
#include "scratch_folder.h"

namespace {

TEST(RunModelTests, PassingRunWritesTheFullReportAndRemovesTheScratchFile) {
    ScratchFolder scratch;
    const int exitCode = runModelTests(scratch.path(L"settings.ini"), scratch.path(L"report.json"));
    const std::string report = scratch.bytes(u8"report.json");
    EXPECT_EQ(report, passingModelReport());
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(scratch.names(), std::set<std::string>{"report.json"});

    int total = 0;
    for (const auto& check : modelChecks) total += check.second;
    EXPECT_EQ(total, 74);
    EXPECT_EQ(report.find("\"checks\":[\"350 base valid\","), report.find("\"checks\":["));
    EXPECT_EQ(report.rfind("\"no backlog after sleep\"]}"), report.size() - 26);
    EXPECT_EQ(report.find("\"reward .65 expiry .6\",\"bucket endpoint\",\"continuous fishing boundary\""),
              report.find("\"reward .65 expiry .6\""));
}

TEST(RunModelTests, UnwritableReportGivesOneAndStillRemovesTheScratchFile) {
    ScratchFolder scratch;
    const int exitCode =
        runModelTests(scratch.path(L"settings.ini"), scratch.path(L"missing") + pathSeparator + L"report.json");
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(scratch.names(), std::set<std::string>{});
}

TEST(RunModelTests, AFailingCheckEndsTheRunAndIsReported) {
    ScratchFolder scratch;
    // The scratch file cannot be written in a folder that does not exist: check 11 fails.
    const std::wstring unwritable = scratch.path(L"missing") + pathSeparator + L"settings.ini";
    const int exitCode = runModelTests(unwritable, scratch.path(L"report.json"));
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(scratch.bytes(u8"report.json"),
              "{\"status\":\"FAIL\",\"failure\":\"write isolated corrupt config\",\"checks\":[" +
                  modelCheckEntries(10) + "]}");
    EXPECT_EQ(scratch.names(), std::set<std::string>{"report.json"});
}

} // namespace
