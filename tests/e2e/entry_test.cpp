// The entry as a calling script sees it: which mode runs, where reports go, exit codes, and the
// guard that keeps every check away from the user's own settings file.
#include <algorithm>
#include <regex>

#include "../model/model_report.h"
#include "harness.h"

namespace e2e {
namespace {

// The scratch folders the check modes made in the temporary folder since `before`.
std::vector<fs::path> scratchFoldersSince(Program program, fs::file_time_type before) {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(temporaryFolder(program))) {
        if (entry.path().filename().string().starts_with("Quillmere-test-") && entry.last_write_time() >= before)
            folders.push_back(entry.path());
    }
    return folders;
}

class ModelSelfCheck : public ProgramTest {};
BRINDLEWORK_FOR_BOTH_PROGRAMS(ModelSelfCheck);

TEST_P(ModelSelfCheck, PassingRunWritesTheWholeReportAndRemovesItsScratchFile) {
    const fs::path folder = scratchFolder();
    ASSERT_EQ(run({"--self-test", path(folder / "report.json"), "--test-configpath", path(folder / "s.ini")}), 0);
    EXPECT_EQ(readBytes(folder / "report.json"), passingModelReport());
    EXPECT_FALSE(fs::exists(folder / "s.ini"));
}

TEST_P(ModelSelfCheck, ReportBesideTheScratchFileWhenNoPathFollows) {
    const fs::path folder = scratchFolder();
    for (const std::vector<std::string>& tail :
         {std::vector<std::string>{"--self-test"}, std::vector<std::string>{"--self-test", "--ui-self-test"}}) {
        fs::remove(folder / "s.ini.report.json");
        std::vector<std::string> args = {"--test-configpath", path(folder / "s.ini")};
        args.insert(args.end(), tail.begin(), tail.end());
        ASSERT_EQ(run(args), 0);
        EXPECT_EQ(readBytes(folder / "s.ini.report.json"), passingModelReport());
    }
}

TEST_P(ModelSelfCheck, FreshTemporaryFolderWhenNoTestPathIsGiven) {
    const auto before = fs::file_time_type::clock::now() - 2s;
    ASSERT_EQ(run({"--self-test"}), 0);
    const auto folders = scratchFoldersSince(program(), before);
    ASSERT_FALSE(folders.empty());
    const fs::path newest =
        *std::ranges::max_element(folders, {}, [](const fs::path& p) { return fs::last_write_time(p); });
    EXPECT_TRUE(std::regex_match(newest.filename().string(), std::regex("Quillmere-test-[1-9][0-9]*-[1-9][0-9]*")));
    EXPECT_EQ(readBytes(newest / "settings.ini.report.json"), passingModelReport());
    EXPECT_FALSE(fs::exists(newest / "settings.ini"));
}

TEST_P(ModelSelfCheck, UnwritableReportGivesOneAfterAFullRunAndStillRemovesTheScratchFile) {
    const fs::path folder = scratchFolder();
    writeBytes(folder / "s.ini", "left from an earlier run");
    EXPECT_EQ(
        run({"--self-test", path(folder / "missing" / "report.json"), "--test-configpath", path(folder / "s.ini")}), 1);
    EXPECT_FALSE(fs::exists(folder / "s.ini"));
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_P(ModelSelfCheck, WinsOverThePreview) {
    const fs::path folder = scratchFolder();
    EXPECT_EQ(run({"--preview", path(folder / "pet.png"), "--self-test", path(folder / "report.json")}), 0);
    EXPECT_TRUE(fs::exists(folder / "report.json"));
    EXPECT_FALSE(fs::exists(folder / "pet.png"));
}

// A check run deletes its settings file, so a test path naming the user's real file must stop the
// run before anything is touched, however the path is spelt.
class UserSettingsGuard : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        userFile = userSettingsFolder(program()) / "settings.ini";
        writeBytes(userFile, savedSettings);
    }
    void TearDown() override {
        if (userFile.empty()) return;
        EXPECT_EQ(readBytes(userFile), savedSettings) << "the user's settings were touched";
        fs::remove(userFile);
    }
    // The real file in another letter case, and through a detour of "..".
    std::vector<std::string> spellings() const {
        const fs::path folder = userSettingsFolder(program());
        std::vector<std::string> result = {path(folder / "..") + (program() == Program::wine ? "\\" : "/") +
                                           "Quillmere" + (program() == Program::wine ? "\\" : "/") + "settings.ini"};
        if (program() == Program::wine) {
            result.push_back("C:\\USERS\\" + folder.parent_path().parent_path().parent_path().filename().string() +
                             "\\appdata\\LOCAL\\quillmere\\Settings.INI");
        }
        result.push_back(path(folder / "SETTINGS.INI"));
        result.push_back(path(userFile));
        return result;
    }

    const std::string savedSettings = "version=1\nwage=800.00\nstart=09:00\nend=17:00\nstyle=fishing\npinned=1\n"
                                      "x=231\ny=100\n";
    fs::path userFile;
};
BRINDLEWORK_FOR_BOTH_PROGRAMS(UserSettingsGuard);

TEST_P(UserSettingsGuard, RefusesEverySpellingOfTheUsersFileInEveryMode) {
    const fs::path folder = scratchFolder();
    for (const std::string& spelling : spellings()) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(run({"--self-test", path(folder / "report.json"), "--test-configpath", spelling}), 2);
        EXPECT_EQ(run({"--preview", path(folder / "pet.png"), "--test-configpath", spelling}), 2);
        EXPECT_EQ(run({"--test-configpath", spelling}), 2);
    }
    EXPECT_FALSE(fs::exists(folder / "report.json"));
    EXPECT_FALSE(fs::exists(folder / "pet.png"));
}

TEST_P(UserSettingsGuard, RefusesARelativePathFromTheSettingsFolder) {
    const fs::path folder = scratchFolder();
    EXPECT_EQ(e2e::run(program(), {"--self-test", path(folder / "report.json"), "--test-configpath", "settings.ini"},
                       60s, userSettingsFolder(program())),
              2);
    EXPECT_EQ(e2e::run(program(),
                       {"--self-test", path(folder / "report.json"), "--test-configpath",
                        program() == Program::wine ? "..\\QUILLMERE\\SETTINGS.INI" : "../Quillmere/settings.ini"},
                       60s, userSettingsFolder(program())),
              2);
}

TEST_P(UserSettingsGuard, RefusesTheUsersPathEvenBeforeTheFileExists) {
    fs::remove(userFile);
    const fs::path folder = scratchFolder();
    for (const std::string& spelling : spellings()) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(run({"--self-test", path(folder / "report.json"), "--test-configpath", spelling}), 2);
        EXPECT_FALSE(fs::exists(userFile));
    }
    writeBytes(userFile, savedSettings);
}

TEST_P(UserSettingsGuard, AnotherFileBesideItIsFine) {
    const fs::path sibling = userSettingsFolder(program()) / "settings-copy.ini";
    EXPECT_EQ(run({"--self-test", path(sibling.string() + ".report.json"), "--test-configpath", path(sibling)}), 0);
    EXPECT_FALSE(fs::exists(sibling));
    fs::remove(sibling.string() + ".report.json");
}

TEST(NativeDesktop, SaysInOneLineThatThePetNeedsWindows) {
    if (!available(Program::native)) GTEST_SKIP();
    const fs::path folder = scratchFolder();
    EXPECT_EQ(e2e::run(Program::native, {"--test-configpath", (folder / "s.ini").string()}), 2);
}

} // namespace
} // namespace e2e
