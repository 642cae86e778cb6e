// The animation clocks of both scenes: pure functions of the elapsed time, on whole
// microseconds, so that cycle boundaries stay exact however long the pet has run.
#pragma once
#include <cstdint>
#include <optional>

// A point in scene grid cells (x to the right, y downwards).
struct CellPoint {
    double x = 0;
    double y = 0;
};

// How long a "+1" coin rises and fades after a strike, a catch or a pack's coin frame, in seconds.
inline constexpr double rewardDuration = 0.6;

// The fishing scene's fixed points, in grid cells: where the hook rests in the pond, the top of
// its lift, where the fish is let go, and the bucket it falls into.
inline constexpr CellPoint pondRest{65, 49};
inline constexpr CellPoint liftTop{55, 26};
inline constexpr CellPoint release{44, 35};
inline constexpr CellPoint bucket{44, 54};

// The fishing cycle's timeline, in seconds into the cycle.
namespace fishingTimeline {
inline constexpr double cycle = 20.0;     // a catch at the start of every cycle from the second on
inline constexpr double liftEnd = 0.18;   // the rod is up, the fish out of the water
inline constexpr double swingEnd = 0.38;  // the fish hangs over the bucket and is let go
inline constexpr double dropEnd = 0.65;   // it lands in the bucket, and the "+1" rises
inline constexpr double splashEnd = 0.83; // the bucket stops splashing
inline constexpr double hookBack = 0.85;  // the empty hook is back in the pond, with its float
inline constexpr double recastEnd = 1.05; // the angler waits for the next bite
} // namespace fishingTimeline

// One moment of the 20-second fishing cycle; the first catch begins at 20 s.
class FishingSample {
public:
    explicit FishingSample(double elapsedSeconds);

    double elapsed = 0; // the elapsed time, or 0 when it was not above 0
    double phase = 0;   // seconds into the current cycle, [0, 20)
    int stage = 0;      // 0 waiting, 1 lift, 2 swing, 3 drop, 4 recast

    double lift() const;                     // rod lift, 0 (down) to 1 (up)
    CellPoint hook() const;                  // where the hook is
    std::optional<CellPoint> fish() const;   // where the fish is, while one is shown
    std::optional<double> rewardAge() const; // seconds since the catch landed, for 0.6 s
};

// The farmer's eight-frame hoe loop (0.96 s, one impact at 0.48 s into each loop).
struct HoeAnimation {
    int frame = 0;                    // hoe frame 0-7 at the last advance
    double start = 0;                 // elapsed time at which the loop begins
    std::int64_t lastImpact = -1;     // latest impact index taken note of
    std::optional<double> impactTime; // time of the latest impact at or before the last advance

    // Moves the loop to t; true when an impact not reported before lies less than 0.6 s back.
    bool advance(double t);
    // Seconds since the latest impact while under 0.6 s.
    std::optional<double> feedbackAge(double t) const;
};
