// Starting the real programs from the end-to-end tests: the native build's brindlework, and
// brindlework.exe under the shared Wine set-up. Tests speak of files by their Linux paths and
// ask programPath() how the program under test spells them.
#pragma once
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

enum class Program { native, wine };

std::string name(Program program);
void PrintTo(Program program, std::ostream* out);

// The program was built (the Windows build is optional for a native-only run).
bool available(Program program);

// The program's file as the build made it.
fs::path programFile(Program program);

// Changes to the environment a program starts with: "NAME=value" sets NAME, a bare "NAME" removes it.
using EnvironmentChanges = std::vector<std::string>;

// Under Wine a program takes its system's language from the Unix locale it starts in: zh_CN.UTF-8,
// a Chinese system, unless the environment names another (tools/wine-env.sh, BRINDLEWORK_LOCALE;
// docs/wine.md, The system's language from the Unix locale). inLocale("en_US.UTF-8") or
// inLocale("C.UTF-8") starts it on an English system.
EnvironmentChanges inLocale(const std::string& locale);

// A program started in the background; killed when the object goes. Its standard error goes to
// `errorFile` when one is given (natively; under Wine the programs' errors go to the Wine log
// unless the environment names a file in BRINDLEWORK_WINE_ERRORS, as runWith does: see
// docs/wine.md, Wine's system processes keep the caller's output open).
class Running {
public:
    Running(Program program, const std::vector<std::string>& args, const fs::path& workingFolder = {},
            const EnvironmentChanges& environment = {}, const fs::path& errorFile = {},
            const fs::path& outputFile = {});
    // Another Windows program (the probe), under Wine as brindlework.exe runs.
    Running(const fs::path& windowsProgram, const std::vector<std::string>& args,
            const EnvironmentChanges& environment = {});
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    // The exit code once the program has ended within `timeout`; -1 when it is still running.
    int wait(std::chrono::milliseconds timeout);
    bool running();
    // The process id, which is also the Windows program's own under Wine; -1 once it has ended.
    int pid() const { return pid_; }

private:
    void spawn(std::vector<std::string> command, std::vector<std::string> environment, const fs::path& workingFolder,
               const fs::path& errorFile, const fs::path& outputFile = {});
    int pid_ = -1;
    int exitCode_ = -1;
};

// Runs the program with `args`; its exit code, or -1 when it had to be killed after `timeout`.
int run(Program program, const std::vector<std::string>& args, std::chrono::milliseconds timeout = 60s,
        const fs::path& workingFolder = {});

// How a run ended: its exit code (-1 when it had to be killed) and what it wrote to its standard
// error and output.
struct Outcome {
    int exitCode = -1;
    std::string errors;
    std::string output;
};

// Runs the program in a changed environment and keeps what it wrote to its standard error and output.
Outcome runWith(Program program, const std::vector<std::string>& args, const EnvironmentChanges& environment,
                const fs::path& workingFolder = {}, std::chrono::milliseconds timeout = 60s);

// Brings the running test's Wine set-up (prefix, X server, wineserver) up, if it is not already.
void ensureWine();

// Where the running test's Wine set-up lives: the build folder, unless the test took a desktop lane.
fs::path wineRoot();

// Desktop tests own an X display, its focus and pointer, and a Wine session while they run. Three
// lanes, each a Wine set-up of its own (the build's, build/lane2 and build/lane3), let three of
// them run at once: this takes a free one for the rest of the process, waiting while all are
// taken. Every other Wine test runs on the build's set-up (see docs/wine.md, One display and one
// Wine session for every desktop test).
void takeDesktopLane();

// Runs a shell command and returns what it printed.
std::string shellOutput(const std::string& command);

// The file that names the tests' X display (its number), written by tools/wine-env.sh.
fs::path testsDisplayFile();

// Runs a shell command on the tests' X display (xdotool, xwininfo, import) and returns what it printed.
std::string onDisplay(const std::string& command);

// How the program names a Linux path: unchanged natively, "Z:\..." under Wine.
std::string programPath(Program program, const fs::path& path);

// A fresh, empty folder for the running test.
fs::path scratchFolder();

// The folder where the program under test keeps the user's own settings, and its temporary folder.
fs::path userSettingsFolder(Program program);
fs::path temporaryFolder(Program program);

std::string readBytes(const fs::path& path);
// The names of what a folder holds.
std::set<std::string> namesIn(const fs::path& folder);
void writeBytes(const fs::path& path, const std::string& bytes);

// Every change made inside a folder while the watch lives, as Linux reports it: an entry created
// and removed at once shows here, though no listing taken afterwards could show it.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // What was done since the watch began or since the last call, one "what name" line each
    // ("created holidays.txt"); a line of its own when the watch itself failed.
    std::vector<std::string> changes();

private:
    int descriptor_ = -1;
};

// A test suite run once per program; skips the Wine runs when brindlework.exe was not built.
class ProgramTest : public testing::TestWithParam<Program> {
protected:
    void SetUp() override;
    Program program() const { return GetParam(); }
    int run(const std::vector<std::string>& args, std::chrono::milliseconds timeout = 60s) {
        return e2e::run(program(), args, timeout);
    }
    std::string path(const fs::path& p) const { return programPath(program(), p); }
};

#define BRINDLEWORK_FOR_BOTH_PROGRAMS(suite)                                                                           \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(e2e::Program::native, e2e::Program::wine),                       \
                             [](const auto& info) { return e2e::name(info.param); })

} // namespace e2e
