#include "harness.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace e2e {

namespace {

const fs::path buildRoot = BRINDLEWORK_BUILD_ROOT;

// Native runs get a home of their own, so that no test ever touches the real user's files.
fs::path nativeHome() { return buildRoot / "e2e-home"; }

// The Wine set-up the running test uses: the build's own, or a desktop lane's (see takeDesktopLane).
fs::path laneRoot = buildRoot;

fs::path winePrefix() { return wineRoot() / "wineprefix"; }

// The Wine user's profile folder (named after the Linux user, which the environment may not say;
// see docs/wine.md, Linux's files as drive Z:).
fs::path wineProfile() {
    for (const auto& entry : fs::directory_iterator(winePrefix() / "drive_c" / "users")) {
        if (entry.is_directory() && entry.path().filename() != "Public") return entry.path();
    }
    return winePrefix() / "drive_c" / "users" / "root";
}

// Applies one change ("NAME=value" or a bare "NAME") in place of any earlier entry of that name:
// a program reading its environment would otherwise see the first of two entries.
void change(std::vector<std::string>& env, const std::string& entry) {
    const std::string name = entry.substr(0, entry.find('='));
    std::erase_if(env, [&](const std::string& e) { return e.substr(0, e.find('=')) == name; });
    if (entry.size() > name.size()) env.push_back(entry);
}

std::vector<std::string> environmentFor(Program program, const EnvironmentChanges& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    if (program == Program::native) {
        fs::create_directories(nativeHome() / "data");
        fs::create_directories(nativeHome() / "tmp");
        change(env, "HOME=" + nativeHome().string());
        change(env, "XDG_DATA_HOME=" + (nativeHome() / "data").string());
        change(env, "TMPDIR=" + (nativeHome() / "tmp").string());
    } else {
        change(env, "BRINDLEWORK_BUILD=" + wineRoot().string());
    }
    for (const std::string& entry : changes) change(env, entry);
    return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (auto& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

std::string name(Program program) { return program == Program::native ? "native" : "wine"; }

void PrintTo(Program program, std::ostream* out) { *out << name(program); }

fs::path programFile(Program program) {
    return program == Program::native ? BRINDLEWORK_NATIVE_EXE : BRINDLEWORK_WINDOWS_EXE;
}

bool available(Program program) { return fs::exists(programFile(program)); }

Running::Running(Program program, const std::vector<std::string>& args, const fs::path& workingFolder,
                 const EnvironmentChanges& environment, const fs::path& errorFile, const fs::path& outputFile) {
    std::vector<std::string> command;
    if (program == Program::wine) {
        command = {std::string(BRINDLEWORK_TOOLS) + "/wine-run", BRINDLEWORK_WINDOWS_EXE};
    } else {
        command = {BRINDLEWORK_NATIVE_EXE};
    }
    command.insert(command.end(), args.begin(), args.end());
    spawn(std::move(command), environmentFor(program, environment), workingFolder, errorFile, outputFile);
}

Running::Running(const fs::path& windowsProgram, const std::vector<std::string>& args,
                 const EnvironmentChanges& environment) {
    std::vector<std::string> command = {std::string(BRINDLEWORK_TOOLS) + "/wine-run", windowsProgram.string()};
    command.insert(command.end(), args.begin(), args.end());
    spawn(std::move(command), environmentFor(Program::wine, environment), {}, {});
}

void Running::spawn(std::vector<std::string> command, std::vector<std::string> env, const fs::path& workingFolder,
                    const fs::path& errorFile, const fs::path& outputFile) {
    auto argv = pointers(command);
    auto envp = pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (!errorFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    if (!outputFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) pid_ = child;
    posix_spawn_file_actions_destroy(&actions);
}

Running::~Running() {
    if (!running()) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
}

bool Running::running() { return wait(0ms) == -1 && pid_ > 0; }

int Running::wait(std::chrono::milliseconds timeout) {
    if (pid_ <= 0) return exitCode_;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) return -1;
        std::this_thread::sleep_for(5ms);
    }
    pid_ = -1;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode_;
}

int run(Program program, const std::vector<std::string>& args, std::chrono::milliseconds timeout,
        const fs::path& workingFolder) {
    Running child(program, args, workingFolder);
    return child.wait(timeout);
}

Outcome runWith(Program program, const std::vector<std::string>& args, const EnvironmentChanges& environment,
                const fs::path& workingFolder, std::chrono::milliseconds timeout) {
    const fs::path errorFile = buildRoot / ("e2e-stderr-" + std::to_string(getpid()));
    const fs::path outputFile = buildRoot / ("e2e-stdout-" + std::to_string(getpid()));
    EnvironmentChanges changes = environment;
    if (program == Program::wine) changes.push_back("BRINDLEWORK_WINE_ERRORS=" + errorFile.string());
    Running child(program, args, workingFolder, changes, errorFile, outputFile);
    Outcome outcome{child.wait(timeout), readBytes(errorFile), readBytes(outputFile)};
    fs::remove(errorFile);
    fs::remove(outputFile);
    return outcome;
}

fs::path wineRoot() { return laneRoot; }

EnvironmentChanges inLocale(const std::string& locale) { return {"BRINDLEWORK_LOCALE=" + locale}; }

void takeDesktopLane() {
    if (laneRoot != buildRoot) return;
    const std::vector<fs::path> lanes = {buildRoot, buildRoot / "lane2", buildRoot / "lane3"};
    for (;;) {
        for (const fs::path& lane : lanes) {
            fs::create_directories(lane);
            // Held until the process ends; the system lets it go however the test ends.
            const int descriptor = open((lane / "desktop-lane.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (descriptor < 0) continue;
            if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
                laneRoot = lane;
                return;
            }
            close(descriptor);
        }
        std::this_thread::sleep_for(50ms);
    }
}

void ensureWine() {
    const std::string command = std::string(BRINDLEWORK_TOOLS) + "/wine-env.sh up '" + wineRoot().string() + "'";
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << "the Wine set-up did not come up";
        return;
    }
    // Programs started from here on (tools/wine-run) need not check it again (see docs/wine.md, A
    // program start pays for the wineserver).
    setenv("BRINDLEWORK_WINE_UP", wineRoot().c_str(), 1);
}

std::string shellOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

fs::path testsDisplayFile() { return wineRoot() / "wine.display"; }

std::string onDisplay(const std::string& command) {
    const std::string display = readBytes(testsDisplayFile());
    // X tools print window names in the locale's encoding; a fresh system's shell may have none.
    return shellOutput("export LC_ALL=C.UTF-8 BRINDLEWORK_BUILD='" + wineRoot().string() +
                       "' DISPLAY=:" + display.substr(0, display.find('\n')) + "; " + command);
}

std::string programPath(Program program, const fs::path& path) {
    if (program == Program::native) return path.string();
    std::string text = "Z:" + fs::absolute(path).lexically_normal().string();
    for (char& c : text) {
        if (c == '/') c = '\\';
    }
    return text;
}

fs::path scratchFolder() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string leaf = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : leaf) {
        if (c == '/') c = '_';
    }
    const fs::path folder = buildRoot / "e2e-scratch" / leaf;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

fs::path userSettingsFolder(Program program) {
    if (program == Program::native) return nativeHome() / "data" / "Quillmere";
    return wineProfile() / "AppData" / "Local" / "Quillmere";
}

fs::path temporaryFolder(Program program) {
    if (program == Program::native) return nativeHome() / "tmp";
    return wineProfile() / "Temp";
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

namespace {

struct ChangeKind {
    std::uint32_t mask;
    const char* word;
};

// Whatever changes what the folder holds, or how: reading an entry changes nothing here.
constexpr ChangeKind changeKinds[] = {
    {IN_CREATE, "created"},
    {IN_DELETE, "deleted"},
    {IN_MOVED_FROM, "moved away"},
    {IN_MOVED_TO, "moved in"},
    {IN_MODIFY, "written"},
    {IN_CLOSE_WRITE, "closed after writing"},
    {IN_ATTRIB, "attributes changed"},
};

} // namespace

FolderWatch::FolderWatch(const fs::path& folder) : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    std::uint32_t mask = 0;
    for (const ChangeKind& kind : changeKinds) mask |= kind.mask;
    if (descriptor_ >= 0 && inotify_add_watch(descriptor_, folder.c_str(), mask) < 0) {
        close(descriptor_);
        descriptor_ = -1;
    }
}

FolderWatch::~FolderWatch() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::vector<std::string> FolderWatch::changes() {
    if (descriptor_ < 0) return {"the folder could not be watched"};
    std::vector<std::string> seen;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = read(descriptor_, buffer, sizeof buffer)) > 0;) {
        for (const char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            const std::string name = event->len > 0 ? event->name : "the folder itself";
            if (event->mask & IN_Q_OVERFLOW) seen.push_back("more than the watch could hold");
            for (const ChangeKind& kind : changeKinds) {
                if (event->mask & kind.mask) seen.push_back(std::string(kind.word) + " " + name);
            }
            at += sizeof(inotify_event) + event->len;
        }
    }
    return seen;
}

void ProgramTest::SetUp() {
    if (!available(program())) GTEST_SKIP() << name(program()) << " program not built";
    if (program() == Program::wine) ensureWine();
}

} // namespace e2e
