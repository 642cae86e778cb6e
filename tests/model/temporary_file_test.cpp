// The temporary file of a save: made anew whatever holds its name, never through a link, and
// cleared by a later save of the same file when the process that made it is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#ifdef _WIN32
#include <windows.h>

#include <tlhelp32.h>
#else
#include <unistd.h>
#endif

#include "base/file_io.h"
#include "model/imported_calendar.h"
#include "model/overtime_file.h"
#include "model/settings_file.h"
#include "model/user_days.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const Settings saved{800, 540, 1020, "fishing", true, 231, 100};
const std::string savedText = "version=1\nwage=800.00\nstart=09:00\nend=17:00\nstyle=fishing\npinned=1\nx=231\ny=100\n";

class TemporaryFile : public testing::Test {
protected:
    // Makes `name` a symbolic link to `target`; false where none can be made.
    bool plantLink(const char* target, const std::string& name) const {
        std::error_code error;
        fs::create_symlink(target, scratch.folder / name, error);
        return fs::is_symlink(fs::symlink_status(scratch.folder / name));
    }
    static constexpr const char* noLinks =
        "this system made no symbolic link (Wine 8 makes none; Windows needs a privilege)";

    ScratchFolder scratch;
    const std::wstring path = scratch.path(L"settings.ini");
    // This process's temporary name beside the settings file.
    const std::string ownName = "settings.ini.tmp." + std::to_string(currentProcessId());
};

// A link at the temporary name would carry the write to its target and leave the settings file a
// link; whether it points at a file or at nothing, the link goes and its target stays as it was.
TEST_F(TemporaryFile, ALinkPlantedAtTheTemporaryNameIsRemovedNotFollowed) {
    for (const char* target : {"victim.txt", "nowhere.txt"}) {
        SCOPED_TRACE(target);
        scratch.put(u8"victim.txt", "victim");
        if (!plantLink(target, ownName)) GTEST_SKIP() << noLinks;
        ASSERT_TRUE(saveSettings(path, saved));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(scratch.folder / "settings.ini")));
        EXPECT_EQ(scratch.bytes(u8"settings.ini"), savedText);
        EXPECT_EQ(scratch.bytes(u8"victim.txt"), "victim");
        EXPECT_EQ(scratch.names(), (std::set<std::string>{"settings.ini", "victim.txt"}));
        fs::remove(scratch.folder / "settings.ini");
    }
}

// A name for a failure message: ASCII as it is, anything else as its code.
std::string printable(std::wstring_view text) {
    std::string result;
    for (const wchar_t c : text) {
        result +=
            c < 0x80 ? std::string(1, static_cast<char>(c)) : "\\x{" + std::to_string(static_cast<unsigned>(c)) + "}";
    }
    return result;
}

struct OwnerCase {
    const wchar_t* name;
    std::optional<std::uint32_t> owner;
};

TEST(TemporaryFileOwner, OnlyTheExactNameAndADecimalProcessIdQualify) {
    const OwnerCase cases[] = {
        {L"settings.ini.tmp.4", 4},
        {L"settings.ini.tmp.4242", 4242},
        {L"settings.ini.tmp.4294967295", 4294967295u},
        {L"settings.ini.tmp.4294967296", std::nullopt},
        {L"settings.ini.tmp.99999999999999999999", std::nullopt},
        {L"settings.ini.tmp.0", std::nullopt},
        {L"settings.ini.tmp.007", std::nullopt},
        {L"settings.ini.tmp.", std::nullopt},
        {L"settings.ini.tmp.12a", std::nullopt},
        {L"settings.ini.tmp.+12", std::nullopt},
        {L"settings.ini.tmp.-12", std::nullopt},
        {L"settings.ini.tmp. 12", std::nullopt},
        {L"settings.ini.tmp.12 ", std::nullopt},
        {L"settings.ini.tmp.\x0661\x0662", std::nullopt}, // Arabic-Indic digits
        {L"settings.ini.tmp.\xff11\xff12", std::nullopt}, // full-width digits
        {L"settings.ini.tmp.12.bak", std::nullopt},
        {L"settings.ini.tmp", std::nullopt},
        {L"settings.ini", std::nullopt},
        {L"settings.ini.TMP.12", std::nullopt},
        {L"SETTINGS.INI.tmp.12", std::nullopt},
        {L"xsettings.ini.tmp.12", std::nullopt},
        {L"other.ini.tmp.12", std::nullopt},
    };
    for (const OwnerCase& c : cases) {
        EXPECT_EQ(temporaryFileOwner(c.name, L"settings.ini"), c.owner) << printable(c.name);
    }
    EXPECT_EQ(temporaryFileOwner(L".tmp.12", L""), std::nullopt);
}

TEST(TemporaryFileOwner, ReadsTheNamesASaveWrites) {
    for (const unsigned long id : {1ul, 4ul, 4242ul, 4294967295ul}) {
        EXPECT_EQ(temporaryFileOwner(temporaryName(L"设置.ini", id), L"设置.ini"), id);
    }
}

// A process id that no process has (beyond Linux's largest, and one Windows never hands out in
// practice) and one of a process that runs for the whole test.
constexpr std::uint32_t goneProcess = 99999996;

std::uint32_t anotherRunningProcess() {
#ifdef _WIN32
    // Under Wine the system processes, on Windows the System process, run as long as the test.
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    std::uint32_t found = 0;
    for (bool more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID != 0 && entry.th32ProcessID != GetCurrentProcessId()) found = entry.th32ProcessID;
    }
    CloseHandle(snapshot);
    return found;
#else
    return static_cast<std::uint32_t>(getppid());
#endif
}

TEST_F(TemporaryFile, ASaveRemovesWhatProcessesNoLongerRunningLeftAndNothingElse) {
    const std::string gone = "settings.ini.tmp." + std::to_string(goneProcess);
    const std::string keptFiles[] = {
        "settings.ini.tmp." + std::to_string(anotherRunningProcess()),
        "settings.ini.tmp.0" + std::to_string(goneProcess),
        gone + ".bak",
        "other.ini.tmp." + std::to_string(goneProcess),
    };
    const std::string keptFolder = "settings.ini.tmp.99999992";
    for (const std::string& name : keptFiles) scratch.put(std::u8string(name.begin(), name.end()), "left");
    scratch.put(std::u8string(gone.begin(), gone.end()), "left");
    fs::create_directory(scratch.folder / keptFolder);

    ASSERT_TRUE(saveSettings(path, saved));
    std::set<std::string> expected(std::begin(keptFiles), std::end(keptFiles));
    expected.insert({"settings.ini", keptFolder});
    EXPECT_EQ(scratch.names(), expected);
    for (const std::string& name : keptFiles) EXPECT_EQ(scratch.bytes(std::u8string(name.begin(), name.end())), "left");

    // This process's own temporary file belongs to a save that may still be under way.
    scratch.put(std::u8string(ownName.begin(), ownName.end()), "own");
    removeAbandonedTemporaryFiles(path);
    expected.insert(ownName);
    EXPECT_EQ(scratch.names(), expected);
}

// The files beside the settings are replaced the same way, and a write cut short there leaves the
// same leftovers: each write clears those of its own file.
TEST_F(TemporaryFile, EveryFileBesideTheSettingsClearsWhatProcessesNoLongerRunningLeft) {
    struct Write {
        std::string file;
        std::function<bool(const std::wstring&)> write;
    };
    const Write writes[] = {
        {"calendar.txt",
         [](const std::wstring& at) {
             return importNotice(at, HolidayNotice{2028, "", {}}) == CalendarImport::imported;
         }},
        {"overtime.txt",
         [](const std::wstring& at) {
             return rewriteOvertime(at, {}, OvertimePeriod{20280104, 18 * 3600, {}});
         }},
        {"holidays.txt",
         [](const std::wstring& at) {
             return markUserDay(at, CivilDate{2028, 1, 4}, false, true);
         }},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.file);
        const std::string gone = w.file + ".tmp." + std::to_string(goneProcess);
        const std::string running = w.file + ".tmp." + std::to_string(anotherRunningProcess());
        for (const std::string& name : {gone, running}) scratch.put(std::u8string(name.begin(), name.end()), "left");

        ASSERT_TRUE(w.write(scratch.path(std::wstring(w.file.begin(), w.file.end()))));
        EXPECT_EQ(scratch.names(), (std::set<std::string>{w.file, running}));
        EXPECT_EQ(scratch.bytes(std::u8string(running.begin(), running.end())), "left");
        for (const std::string& name : scratch.names()) fs::remove(scratch.folder / name);
    }
}

TEST_F(TemporaryFile, ALinkNamedAsALeftoverIsNeitherRemovedNorFollowed) {
    scratch.put(u8"victim.txt", "victim");
    const std::string link = "settings.ini.tmp." + std::to_string(goneProcess);
    if (!plantLink("victim.txt", link)) GTEST_SKIP() << noLinks;
    ASSERT_TRUE(saveSettings(path, saved));
    EXPECT_EQ(scratch.names(), (std::set<std::string>{"settings.ini", link, "victim.txt"}));
    EXPECT_EQ(scratch.bytes(u8"victim.txt"), "victim");
}

} // namespace
