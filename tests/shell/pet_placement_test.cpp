#include "shell/pet_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int petWidth = 260;
constexpr int petHeight = 250;

// A 1920 x 1080 primary with its taskbar along the bottom, a second one of the same size to its
// right or left, and a larger one to its right at one and a half times the scale.
const MonitorArea primary{{0, 0, 1920, 1040}, 96};
const MonitorArea right{{1920, 0, 3840, 1080}, 96};
const MonitorArea left{{-1920, 0, 0, 1080}, 96};
const MonitorArea rightScaled{{1920, 0, 4800, 1620}, 144};

PixelRect petAt(int x, int y, unsigned dpi = 96) {
    return {x, y, x + petWidth * static_cast<int>(dpi) / 96, y + petHeight * static_cast<int>(dpi) / 96};
}

TEST(PetPlacement, FollowsTheMonitorsThatComeAndGo) {
    struct Case {
        const char* what;
        std::vector<MonitorArea> monitors;
        ScreenPoint home;
        std::optional<PixelRect> shown;
        ScreenPoint expected;
    };
    const Case cases[] = {
        {"one monitor: home inside stays home", {primary}, {100, 100}, std::nullopt, {100, 100}},
        {"one monitor: home in the corner of the work area", {primary}, {1660, 790}, petAt(1660, 790), {1660, 790}},
        {"one monitor: home under the taskbar goes up", {primary}, {100, 900}, std::nullopt, {100, 790}},
        {"one monitor: home past two edges goes into the corner", {primary}, {5000, -300}, std::nullopt, {1660, 0}},
        {"one monitor: the taskbar grew over the pet",
         {{{0, 0, 1920, 900}, 96}},
         {100, 700},
         petAt(100, 700),
         {100, 650}},
        {"two side by side: home on the second", {primary, right}, {2500, 100}, std::nullopt, {2500, 100}},
        {"second removed: the pet comes to the first's edge", {primary}, {2500, 100}, petAt(2500, 100), {1660, 100}},
        {"second removed before start-up", {primary}, {2500, 100}, std::nullopt, {1660, 100}},
        {"second returned: back home", {primary, right}, {2500, 100}, petAt(1660, 100), {2500, 100}},
        {"home gone but the pet still inside: it stays", {primary}, {2500, 100}, petAt(1000, 500), {1000, 500}},
        {"straddling two: into the one it covers most", {primary, right}, {1800, 100}, petAt(1800, 100), {1920, 100}},
        {"straddling two, mostly the first", {primary, right}, {1700, 100}, petAt(1700, 100), {1660, 100}},
        {"monitor left of the primary: the nearest takes it",
         {primary, left},
         {-300, 2000},
         petAt(-300, 2000),
         {-300, 830}},
        {"higher scale: home that fits at 96 dpi but not at 144",
         {primary, rightScaled},
         {4600, 100},
         petAt(4600, 100, 144),
         {4410, 100}},
        {"higher scale: home that fits there too stays",
         {primary, rightScaled},
         {4400, 1200},
         std::nullopt,
         {4400, 1200}},
        {"higher scale removed: onto the first at its scale",
         {primary},
         {4410, 1200},
         petAt(4410, 1200, 144),
         {1660, 790}},
        {"work area smaller than the pet: its top left corner",
         {{{0, 0, 200, 200}, 96}},
         {50, 50},
         std::nullopt,
         {0, 0}},
        {"no monitor: home", {}, {-5000, -5000}, petAt(0, 0), {-5000, -5000}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(petPlacement(c.monitors, c.home, petWidth, petHeight, c.shown), c.expected) << c.what;
    }
}

} // namespace
