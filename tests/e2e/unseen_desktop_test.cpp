// The pet when nobody can see it, and its pace, as the desktop shows them: the farm's picture
// stops changing while a full-screen program lies over it or the session is locked or left, and moves
// again after; the tray's pace is saved to the file and shown. The picture is read from the pet's
// own window, so that it counts while other windows cover it. The session's changes are posted by
// the probe as the system would send them (see docs/wine.md, No session or power notifications).
#include <future>
#include <thread>

#include "desktop.h"

namespace e2e {
namespace {

// The farm's hoe moves every 0.12 s: awake, a second shows several pictures.
constexpr int awakeChangesAtLeast = 3;

class UnseenPet : public DesktopTest {
protected:
    std::optional<ScreenWindow> startFarm(const std::string& extraLines = "") {
        writeBytes(settings, settingsFile("farm") + extraLines);
        program = start({"--test-exit-after", "60000"});
        return waitForPet();
    }

    void TearDown() override {
        program.reset();
        waitUntil([] { return !petWindow() && windowsTitled("probe full screen").empty(); }, 5s);
    }

    std::unique_ptr<Running> program;
};

TEST_F(UnseenPet, AFullScreenProgramOverThePetStopsItsFramesUntilItGoes) {
    const auto pet = startFarm();
    ASSERT_TRUE(pet);
    EXPECT_GE(pictureChanges(*pet, 1s), awakeChangesAtLeast) << "the farm moves while it is seen";

    auto covering = std::async(std::launch::async, [] { return probe("cover 5000"); });
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("probe full screen").empty(); }));
    // The pet looks for full-screen windows once a second.
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(pictureChanges(*pet, 1500ms), 0) << "nothing is drawn under a full-screen window";

    covering.get();
    EXPECT_GE(pictureChanges(*pet, 2500ms), awakeChangesAtLeast) << "the farm moves again once it is seen";
}

// How a session goes out of sight and comes back, as the system tells it.
struct SessionAway {
    const char* name;
    const char* away;
    const char* back;
};

class UnseenSession : public UnseenPet, public testing::WithParamInterface<SessionAway> {};

TEST_P(UnseenSession, StopsTheFramesUntilTheSessionIsSeenAgain) {
    const auto pet = startFarm();
    ASSERT_TRUE(pet);
    const std::string session = "session '" + programPath(Program::wine, settings) + "' ";
    ASSERT_EQ(probe(session + GetParam().away), "");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(pictureChanges(*pet, 1500ms), 0) << "nothing is drawn while nobody can see the session";
    ASSERT_EQ(probe(session + GetParam().back), "");
    EXPECT_GE(pictureChanges(*pet, 1s), awakeChangesAtLeast) << "the farm moves again once it is seen";
}

INSTANTIATE_TEST_SUITE_P(Changes, UnseenSession,
                         testing::Values(SessionAway{"LockedThenUnlocked", "lock", "unlock"},
                                         // another user switched to, then the session taken over by a
                                         // remote desktop
                                         SessionAway{"LeftByTheConsoleThenConnectedRemotely", "console-disconnect",
                                                     "remote-connect"}),
                         [](const testing::TestParamInfo<SessionAway>& info) { return info.param.name; });

// 省电 is saved and the farm still moves, eight pictures a second at most; 静止 shows it standing
// still with the amount changing at most once a second; 流畅 takes the line away again, so the
// file is as it was.
TEST_F(UnseenPet, ThePaceChosenFromTheMenuIsSavedAndShown) {
    const auto pet = startFarm();
    ASSERT_TRUE(pet);
    chooseFromPetMenu(pet->geometry, ecoPaceItem);
    ASSERT_TRUE(waitUntil([&] { return readBytes(settings) == settingsFile("farm") + "pace=eco\n"; }))
        << readBytes(settings);
    std::this_thread::sleep_for(300ms);
    const int ecoChanges = pictureChanges(*pet, 2s);
    EXPECT_GE(ecoChanges, 2 * awakeChangesAtLeast) << "eco: the farm keeps moving";
    EXPECT_LE(ecoChanges, 2 * 8 + 1) << "eco: eight pictures a second at most";

    chooseFromPetMenu(pet->geometry, stillPaceItem);
    ASSERT_TRUE(waitUntil([&] { return readBytes(settings) == settingsFile("farm") + "pace=still\n"; }))
        << readBytes(settings);
    std::this_thread::sleep_for(300ms);
    EXPECT_LE(pictureChanges(*pet, 2500ms), 3) << "still: only the amount, once a second at most";

    chooseFromPetMenu(pet->geometry, smoothPaceItem);
    EXPECT_TRUE(waitUntil([&] { return readBytes(settings) == settingsFile("farm"); })) << readBytes(settings);
    EXPECT_GE(pictureChanges(*pet, 1s), awakeChangesAtLeast);
}

} // namespace
} // namespace e2e
