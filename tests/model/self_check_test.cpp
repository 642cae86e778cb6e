#include "model/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/file_io.h"
#include "scratch_folder.h"

namespace {

// Every check name with how often a passing run lists it, in order.
const std::pair<const char*, int> checkTable[] = {
    {"350 base valid", 1},
    {"salary second boundaries and midnight", 8},
    {"UTC FILETIME Shanghai +8 midnight and second precision", 1},
    {"wall-clock sampling not tick accumulation", 1},
    {"800 midpoint 400", 1},
    {"zero accepted", 1},
    {"invalid wages blocked", 7},
    {"strict times blocked", 4},
    {"same-day order", 1},
    {"fresh mandatory config", 1},
    {"write isolated corrupt config", 1},
    {"corrupt mandatory config", 1},
    {"atomic save", 1},
    {"roundtrip", 1},
    {"draft cancel unchanged", 1},
    {"write failure does not change saved config", 1},
    {"legacy style test", 1},
    {"unknown mining default farm", 1},
    {"1000 fishing cycles no catch-up", 1},
    {"20s 40s boundaries", 1},
    {"fish detached at .38", 1},
    {"fish falls independently", 1},
    {"empty hook recast", 1},
    {"reward .65 expiry .6", 1},
    {"bucket endpoint", 1},
    {"continuous fishing boundary", 5},
    {"farm frames .12 eight", 25},
    {"one impact per farm cycle", 1},
    {"dropped ticks latest impact only", 1},
    {"no backlog after sleep", 1},
};

// The quoted, comma-separated entries of the first `checks` checks of the table.
std::string entries(std::size_t checks) {
    std::string list;
    for (std::size_t i = 0; i < checks; ++i) {
        for (int n = 0; n < checkTable[i].second; ++n) {
            if (!list.empty()) list += ',';
            list += '"' + std::string(checkTable[i].first) + '"';
        }
    }
    return list;
}

TEST(RunModelTests, PassingRunWritesTheFullReportAndRemovesTheScratchFile) {
    ScratchFolder scratch;
    const int exitCode = runModelTests(scratch.path(L"settings.ini"), scratch.path(L"report.json"));
    const std::string report = scratch.bytes(u8"report.json");
    EXPECT_EQ(report, "{\"status\":\"PASS\",\"failure\":\"\",\"checks\":[" + entries(30) + "]}");
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(scratch.names(), std::set<std::string>{"report.json"});

    int total = 0;
    for (const auto& check : checkTable) total += check.second;
    EXPECT_EQ(total, 74);
    EXPECT_EQ(report.find("\"checks\":[\"350 base valid\","), report.find("\"checks\":["));
    EXPECT_EQ(report.rfind("\"no backlog after sleep\"]}"), report.size() - 26);
    EXPECT_EQ(
        report.find("\"reward .65 expiry .6\",\"bucket endpoint\",\"continuous fishing boundary\""),
        report.find("\"reward .65 expiry .6\""));
}

TEST(RunModelTests, UnwritableReportGivesOneAndStillRemovesTheScratchFile) {
    ScratchFolder scratch;
    const int exitCode = runModelTests(scratch.path(L"settings.ini"),
                                       scratch.path(L"missing") + pathSeparator + L"report.json");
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
                  entries(10) + "]}");
    EXPECT_EQ(scratch.names(), std::set<std::string>{"report.json"});
}

} // namespace
