// Hostile input as a calling script meets it: arguments and folder variables that are not UTF-8,
// test paths that name something other than a plain file, and what earlier saves left behind.
#include <unistd.h>

#include "../model/model_report.h"
#include "harness.h"

namespace e2e {
namespace {

class NativeProgram : public testing::Test {
protected:
    void SetUp() override {
        if (!available(Program::native)) GTEST_SKIP() << "native program not built";
        folder = scratchFolder();
    }
    fs::path folder;
};

// Bytes that are not UTF-8, each in some argument; the program names the first one and stops.
struct BadArgument {
    const char* what;
    std::vector<std::string> args;
    std::string line;
};

TEST_F(NativeProgram, AnArgumentThatIsNotUtf8GivesTwoAndOneLineNamingIt) {
    const std::string report = (folder / "report.json").string();
    const BadArgument cases[] = {
        {"truncated sequence", {"\xc3("}, R"(argument 1 is not UTF-8: "\xc3(")"},
        {"stray byte in the report path", {"--self-test", report + "\xff"}, R"(argument 2 is not UTF-8: ")" +
                                                                               report + R"(\xff")"},
        {"surrogate in the test path",
         {"--self-test", report, "--test-configpath", "s\xed\xa0\x80.ini"},
         R"(argument 4 is not UTF-8: "s\xed\xa0\x80.ini")"},
        {"overlong slash in the preview path", {"--preview", "a\xc0\xaf" "b.png"},
         R"(argument 2 is not UTF-8: "a\xc0\xafb.png")"},
        {"beyond U+10FFFF, after a good Chinese argument", {"--style", "农场", "\xf4\x90\x80\x80"},
         R"(argument 3 is not UTF-8: "\xf4\x90\x80\x80")"},
        {"quote and backslash escaped too", {"\"\\\xfe"}, R"(argument 1 is not UTF-8: "\x22\x5c\xfe")"},
    };
    for (const BadArgument& bad : cases) {
        SCOPED_TRACE(bad.what);
        const Outcome outcome = runWith(Program::native, bad.args, {});
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.errors, "brindlework: " + bad.line + "\n");
    }
    EXPECT_FALSE(fs::exists(report));
}

TEST_F(NativeProgram, ChinesePathsWork) {
    EXPECT_EQ(run(Program::native, {"--self-test", (folder / "报告.json").string(), "--test-configpath",
                                    (folder / "设置.ini").string()}),
              0);
    EXPECT_EQ(readBytes(folder / "报告.json"), passingModelReport());
    EXPECT_EQ(run(Program::native, {"--preview", (folder / "宠物.png").string()}), 0);
    EXPECT_TRUE(fs::exists(folder / "宠物.png"));
}

// A folder variable that is not UTF-8 is passed over as if it were unset.
TEST_F(NativeProgram, AFolderVariableThatIsNotUtf8CountsAsUnset) {
    const fs::path badFolder = folder / "bad\xff";
    fs::create_directories(badFolder);
    const std::string bad = badFolder.string();
    const std::string report = (folder / "report.json").string();
    const std::vector<std::string> selfTest = {"--self-test", report, "--test-configpath", (folder / "s.ini").string()};

    // XDG_DATA_HOME gives way to HOME, whose settings file the guard then protects.
    const fs::path home = folder / "home";
    const std::string homeSettings = (home / ".local" / "share" / "Quillmere" / "settings.ini").string();
    const EnvironmentChanges badData = {"XDG_DATA_HOME=" + bad, "HOME=" + home.string()};
    EXPECT_EQ(runWith(Program::native, selfTest, badData).exitCode, 0);
    EXPECT_EQ(readBytes(report), passingModelReport());
    EXPECT_EQ(runWith(Program::native, {"--self-test", report, "--test-configpath", homeSettings}, badData).exitCode,
              2);

    // Without a usable HOME no user folder is known, and a test path cannot be checked against it.
    EXPECT_EQ(runWith(Program::native, selfTest, {"XDG_DATA_HOME", "HOME=" + bad}).exitCode,
              runWith(Program::native, selfTest, {"XDG_DATA_HOME", "HOME"}).exitCode);

    // TMPDIR gives way to TMP, the next variable the temporary folder is read from.
    fs::create_directories(folder / "tmp");
    const Outcome scratchRun =
        runWith(Program::native, {"--self-test"}, {"TMPDIR=" + bad, "TMP=" + (folder / "tmp").string()});
    EXPECT_EQ(scratchRun.exitCode, 0);
    EXPECT_EQ(scratchRun.errors, "");
    std::vector<fs::path> made;
    for (const auto& entry : fs::directory_iterator(folder / "tmp")) made.push_back(entry.path());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(readBytes(made.front() / "settings.ini.report.json"), passingModelReport());
    EXPECT_TRUE(fs::is_empty(badFolder));
}

TEST_F(NativeProgram, ARelativeTestPathInAWorkingFolderThatIsNotUtf8IsRefused) {
    const fs::path working = folder / "work\xff";
    fs::create_directories(working);
    const Outcome outcome = runWith(Program::native, {"--self-test", (folder / "report.json").string(),
                                                      "--test-configpath", "s.ini"},
                                    {}, working);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(fs::is_empty(working));
    EXPECT_FALSE(fs::exists(folder / "report.json"));
}

} // namespace
} // namespace e2e
