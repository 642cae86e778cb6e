// The previews of a settings file's week: a folder of the test's own, for the settings file and
// the day files beside it.
#pragma once
#include <set>
#include <string>

#include "harness.h"

namespace e2e {

// The names of a folder's entries.
inline std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

class WeekFolderTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        week = scratchFolder() / "week";
        fs::create_directories(week);
    }

    fs::path week;
};

} // namespace e2e
