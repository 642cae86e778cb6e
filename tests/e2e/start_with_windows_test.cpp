// "开机启动" as its user meets it: the program on the user's own settings file, in a Wine prefix of
// its own (never the tests' shared one, whose registry other tests read), toggled through the
// program menu, and the Run value read back with `reg query`.
#include <thread>

#include "desktop.h"

namespace e2e {
namespace {

const std::string runKey = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

class StartWithWindows : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        // Made once beside the shared prefix and kept, as that one is, with a wineserver of its own
        // that stays up until the set-up is brought down.
        prefix = testsDisplayFile().parent_path() / "run-key-prefix";
        onPrefix("wine-env.sh up >/dev/null 2>&1");
        const fs::path users = prefix / "drive_c" / "users";
        for (const auto& entry : fs::directory_iterator(users)) {
            if (entry.is_directory() && entry.path().filename() != "Public") profile = entry.path();
        }
        ASSERT_FALSE(profile.empty()) << "the prefix has no user";
        writeBytes(profile / "AppData" / "Local" / "Quillmere" / "settings.ini", settingsFile("farm", 700, 100));
        onPrefix("wine-run reg delete '" + runKey + "' /v brindlework /f >/dev/null 2>&1");
    }

    // A shell command of tools/ run on the prefix; what it printed.
    std::string onPrefix(const std::string& command) {
        return onDisplay("export BRINDLEWORK_PREFIX='" + prefix.string() + "'; " + BRINDLEWORK_TOOLS + "/" + command);
    }

    // The Run value brindlework, or nothing. Read through a file: the first Wine program of a
    // server starts the system's programs, which would hold a pipe open (see docs/wine.md, Wine's
    // system processes keep the caller's output open).
    std::optional<std::string> runValue() {
        const fs::path out = folder / "reg.txt";
        onPrefix("wine-run reg query '" + runKey + "' /v brindlework >'" + out.string() + "' 2>/dev/null");
        const std::string text = readBytes(out);
        const std::string marker = "brindlework    REG_SZ    ";
        const std::size_t at = text.find(marker);
        if (at == std::string::npos) return std::nullopt;
        const std::size_t start = at + marker.size();
        return text.substr(start, text.find_first_of("\r\n", start) - start);
    }

    void plantRunValue(const std::string& value) {
        onPrefix("wine-run reg add '" + runKey + "' /v brindlework /t REG_SZ /d '" + value + "' /f >/dev/null 2>&1");
    }

    // The program on the prefix user's own settings file, unless `args` name another; its pet.
    std::optional<ScreenWindow> startProgram(const std::vector<std::string>& args = {}) {
        program = std::make_unique<Running>(Program::wine, args, fs::path{},
                                            EnvironmentChanges{"BRINDLEWORK_PREFIX=" + prefix.string()});
        return waitFor([&] { return petWindowOf(program->pid()); });
    }

    void toggle(const ScreenWindow& pet) { chooseFromPetMenu(pet.geometry, startWithWindowsItem); }

    fs::path prefix;
    fs::path profile;
    std::unique_ptr<Running> program;
};

TEST_F(StartWithWindows, TheMenuWritesAndRemovesTheRunValueOfThisProgram) {
    const std::string thisProgram = quoted(programPath(Program::wine, programFile(Program::wine)));
    const auto pet = startProgram();
    ASSERT_TRUE(pet);
    ASSERT_FALSE(runValue());

    toggle(*pet);
    EXPECT_TRUE(waitUntil([&] { return runValue() == thisProgram; })) << runValue().value_or("no value");
    toggle(*pet);
    EXPECT_TRUE(waitUntil([&] { return !runValue(); })) << "the second choice removes it";

    // A value of a program that has moved is no check mark: the choice writes this path.
    plantRunValue(quoted("C:\\old place\\brindlework.exe"));
    toggle(*pet);
    EXPECT_TRUE(waitUntil([&] { return runValue() == thisProgram; })) << runValue().value_or("no value");

    // This path in other letters is this program, checked: the choice removes it.
    std::string lowered = thisProgram;
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    plantRunValue(lowered);
    toggle(*pet);
    EXPECT_TRUE(waitUntil([&] { return !runValue(); }));
    EXPECT_EQ(readBytes(profile / "AppData" / "Local" / "Quillmere" / "settings.ini"), settingsFile("farm", 700, 100))
        << "the settings file is not touched";
}

TEST_F(StartWithWindows, ARunOnATestSettingsFileLeavesTheRunKeyAlone) {
    const std::string thisProgram = quoted(programPath(Program::wine, programFile(Program::wine)));
    plantRunValue(thisProgram);
    writeBytes(settings, settingsFile("farm", 700, 100));
    const auto pet = startProgram({"--test-configpath", programPath(Program::wine, settings)});
    ASSERT_TRUE(pet);
    toggle(*pet);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(runValue(), thisProgram);
}

} // namespace
} // namespace e2e
