// The temporary file of a save: made anew whatever holds its name, never through a link.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/file_io.h"
#include "model/settings_file.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const Settings saved{800, 540, 1020, "fishing", true, 231, 100};
const std::string savedText = "version=1\nwage=800.00\nstart=09:00\nend=17:00\nstyle=fishing\npinned=1\nx=231\ny=100\n";

class TemporaryFile : public testing::Test {
protected:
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
        std::error_code error;
        fs::create_symlink(target, scratch.folder / ownName, error);
        if (!fs::is_symlink(fs::symlink_status(scratch.folder / ownName))) {
            GTEST_SKIP() << "this system made no symbolic link (Wine 8 makes none; Windows needs a privilege)";
        }
        ASSERT_TRUE(saveSettings(path, saved));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(scratch.folder / "settings.ini")));
        EXPECT_EQ(scratch.bytes(u8"settings.ini"), savedText);
        EXPECT_EQ(scratch.bytes(u8"victim.txt"), "victim");
        EXPECT_EQ(scratch.names(), (std::set<std::string>{"settings.ini", "victim.txt"}));
        fs::remove(scratch.folder / "settings.ini");
    }
}

} // namespace
