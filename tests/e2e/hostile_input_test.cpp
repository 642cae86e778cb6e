// Hostile input as a calling script meets it: arguments and folder variables that are not UTF-8,
// test paths that name something other than a plain file, and what earlier saves left behind.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>

#include "../model/model_report.h"
#include "harness.h"

namespace e2e {
namespace {

// A block device number that no driver has registered (the range kept for local use, less
// what /proc/devices lists).
unsigned unusedBlockMajor() {
    std::ifstream devices("/proc/devices");
    std::set<unsigned> taken;
    bool block = false;
    for (std::string line; std::getline(devices, line);) {
        if (line.starts_with("Block devices:")) block = true;
        unsigned number = 0;
        if (block && std::sscanf(line.c_str(), "%u", &number) == 1) taken.insert(number);
    }
    for (unsigned major = 240; major <= 254; ++major) {
        if (!taken.contains(major)) return major;
    }
    ADD_FAILURE() << "every block device number kept for local use is taken";
    return 240;
}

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
        {"stray byte in the report path",
         {"--self-test", report + "\xff"},
         R"(argument 2 is not UTF-8: ")" + report + R"(\xff")"},
        {"surrogate in the test path",
         {"--self-test", report, "--test-configpath", "s\xed\xa0\x80.ini"},
         R"(argument 4 is not UTF-8: "s\xed\xa0\x80.ini")"},
        {"overlong slash in the preview path",
         {"--preview",
          "a\xc0\xaf"
          "b.png"},
         R"(argument 2 is not UTF-8: "a\xc0\xafb.png")"},
        {"beyond U+10FFFF, after a good Chinese argument",
         {"--style", "农场", "\xf4\x90\x80\x80"},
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
    EXPECT_EQ(
        run(Program::native,
            {"--self-test", (folder / "报告.json").string(), "--test-configpath", (folder / "设置.ini").string()}),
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
    const Outcome outcome = runWith(
        Program::native, {"--self-test", (folder / "report.json").string(), "--test-configpath", "s.ini"}, {}, working);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(fs::is_empty(working));
    EXPECT_FALSE(fs::exists(folder / "report.json"));
}

// A socket file left in `folder`, bound through a relative name: socket paths are short.
void makeSocket(const fs::path& folder, const char* name) {
    const fs::path working = fs::current_path();
    fs::current_path(folder);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", name);
    EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(socket);
    fs::current_path(working);
}

// Every entry of a folder as what it is: its type, where a link points, a file's bytes (or
// size, when there are many).
std::map<std::string, std::string> entriesOf(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::file_type type = entry.symlink_status().type();
        std::string description = std::to_string(static_cast<int>(type));
        if (type == fs::file_type::symlink) description += " -> " + fs::read_symlink(entry.path()).string();
        if (type == fs::file_type::regular) {
            const std::string bytes = readBytes(entry.path());
            description += " " + (bytes.size() <= 64 ? bytes : std::to_string(bytes.size()) + " bytes");
        }
        entries[entry.path().filename().string()] = description;
    }
    return entries;
}

// A test path names a file that the check modes create, write and delete: anything else found
// there is refused in every mode and left as it was, and nothing is written.
class TestPathGuard : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        folder = scratchFolder();
        writeBytes(folder / "victim.txt", "victim");
        fs::create_directory(folder / "folder");
        ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0644), 0);
        makeSocket(folder, "socket");
        fs::create_symlink("victim.txt", folder / "link-to-file");
        fs::create_symlink("folder", folder / "link-to-folder");
        fs::create_symlink("nowhere.ini", folder / "dangling-link");
    }

    enum class Mode { selfTest, preview, settingsCapture, uiSelfTest, desktop };

    std::vector<std::string> commandLine(Mode mode, const std::string& testPath) const {
        switch (mode) {
        case Mode::selfTest: return {"--self-test", path(folder / "report.json"), "--test-configpath", testPath};
        case Mode::preview: return {"--preview", path(folder / "pet.png"), "--test-configpath", testPath};
        case Mode::settingsCapture:
            return {"--preview", path(folder / "settings.png"), "--settings-preview", "--test-configpath", testPath};
        case Mode::uiSelfTest: return {"--ui-self-test", path(folder / "ui.json"), "--test-configpath", testPath};
        case Mode::desktop: return {"--test-configpath", testPath, "--test-exit-after", "100"};
        }
        return {};
    }

    // Each entry as the test path of one mode: every mode passes the same guard first.
    void expectRefused(const std::vector<std::pair<std::string, Mode>>& cases) {
        const auto before = entriesOf(folder);
        for (const auto& [name, mode] : cases) {
            const auto args = commandLine(mode, path(folder / name));
            SCOPED_TRACE(name + " with " + args.front());
            EXPECT_EQ(run(args), 2);
        }
        EXPECT_EQ(entriesOf(folder), before);
    }

    fs::path folder;
};
BRINDLEWORK_FOR_BOTH_PROGRAMS(TestPathGuard);

TEST_P(TestPathGuard, AnythingButAPlainFileIsRefusedInEveryMode) {
    expectRefused({{"folder", Mode::selfTest},
                   {"fifo", Mode::preview},
                   {"socket", Mode::settingsCapture},
                   {"link-to-file", Mode::selfTest},
                   {"link-to-folder", Mode::uiSelfTest},
                   {"dangling-link", Mode::desktop}});
}

// Device nodes stand in for the machine's own: one that discards what is written to it, and a
// block device of a number no driver has taken, which cannot even be opened.
TEST_P(TestPathGuard, DeviceNodesAreRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
    ASSERT_EQ(mknod((folder / "char-device").c_str(), S_IFCHR | 0644, makedev(1, 3)), 0);
    ASSERT_EQ(mknod((folder / "block-device").c_str(), S_IFBLK | 0644, makedev(unusedBlockMajor(), 0)), 0);
    expectRefused({{"char-device", Mode::selfTest}, {"block-device", Mode::selfTest}});
}

TEST_P(TestPathGuard, ALinkOnTheWayToThePathIsFine) {
    EXPECT_EQ(run({"--self-test", path(folder / "report.json"), "--test-configpath",
                   path(folder / "link-to-folder" / "s.ini")}),
              0);
    EXPECT_EQ(readBytes(folder / "report.json"), passingModelReport());
    EXPECT_TRUE(fs::is_empty(folder / "folder"));
}

// A save clears the temporary files that ended processes left beside the settings file, and only
// those: plain files named exactly as a save names them.
class LeftoverTemporaryFiles : public ProgramTest {};
BRINDLEWORK_FOR_BOTH_PROGRAMS(LeftoverTemporaryFiles);

TEST_P(LeftoverTemporaryFiles, TheSelfCheckSaveClearsThoseOfEndedProcessesOnly) {
    const fs::path folder = scratchFolder();
    // Ids that no process has on Linux (beyond the largest) nor, in practice, on Windows.
    const std::vector<std::string> gone = {"s.ini.tmp.99999996", "s.ini.tmp.99999988"};
    std::vector<std::string> kept = {"s.ini.tmp.099999996", "s.ini.tmp.99999996.bak", "other.ini.tmp.99999996",
                                     "S.INI.tmp.99999984"};
    if (program() == Program::native) kept.push_back("s.ini.tmp." + std::to_string(getpid()));
    for (const auto& name : gone) writeBytes(folder / name, "left");
    for (const auto& name : kept) writeBytes(folder / name, "left");
    writeBytes(folder / "victim.txt", "victim");
    fs::create_symlink("victim.txt", folder / "s.ini.tmp.99999992");
    fs::create_directory(folder / "s.ini.tmp.99999980");
    const auto before = entriesOf(folder);

    EXPECT_EQ(run({"--self-test", path(folder / "report.json"), "--test-configpath", path(folder / "s.ini")}), 0);
    auto expected = before;
    for (const auto& name : gone) expected.erase(name);
    auto after = entriesOf(folder);
    after.erase("report.json");
    EXPECT_EQ(after, expected);
}

// A link at the temporary name of a save is left alone and the save fails: the self-check reports
// it, and nothing is lost or written (see docs/wine.md, Deleting a link deletes its target).
TEST(WineSave, ALinkAtTheTemporaryNameFailsTheSaveAndTouchesNothing) {
    if (!available(Program::wine)) GTEST_SKIP() << "wine program not built";
    const fs::path folder = scratchFolder();
    writeBytes(folder / "victim.txt", "victim");
    // The program's process id is not known beforehand; Wine's are multiples of four from 32,
    // and reused long before they reach 8192 (see docs/wine.md, Wine's process ids).
    for (int id = 32; id < 8192; id += 4) {
        fs::create_symlink("victim.txt", folder / ("s.ini.tmp." + std::to_string(id)));
    }
    const auto kindsOf = [&] {
        std::map<std::string, int> kinds;
        for (const auto& [name, description] : entriesOf(folder)) ++kinds[description];
        return kinds;
    };
    const auto before = kindsOf();
    EXPECT_EQ(run(Program::wine,
                  {"--self-test", programPath(Program::wine, folder / "report.json"), "--test-configpath",
                   programPath(Program::wine, folder / "s.ini")}),
              1);
    EXPECT_EQ(readBytes(folder / "report.json"),
              R"({"status":"FAIL","failure":"atomic save","checks":[)" + modelCheckEntries(12) + "]}");
    fs::remove(folder / "report.json");
    EXPECT_EQ(kindsOf(), before);
}

} // namespace
} // namespace e2e
