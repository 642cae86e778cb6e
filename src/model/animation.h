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

// One moment of the 20-second fishing cycle; the first catch begins at 20 s.
class FishingSample {
public:
    explicit FishingSample(double elapsedSeconds);

    double elapsed = 0; // the elapsed time, or 0 when it was not above 0
    double phase = 0;   // seconds into the current cycle, [0, 20)
    int stage = 0;      // 0 waiting, 1 lift, 2 swing, 3 drop, 4 recast

    double lift() const;                    // rod lift, 0 (down) to 1 (up)
    CellPoint hook() const;                 // where the hook is
    std::optional<CellPoint> fish() const;  // where the fish is, while one is shown
    std::optional<double> rewardAge() const; // seconds since the catch landed, for 0.6 s
};

// The farmer's eight-frame hoe loop (0.96 s, one impact at 0.48 s into each loop).
struct HoeAnimation {
    int frame = 0;                     // hoe frame 0-7 at the last advance
    double start = 0;                  // elapsed time at which the loop begins
    std::int64_t lastImpact = -1;      // latest impact index taken note of
    std::optional<double> impactTime;  // time of the latest impact at or before the last advance

    // Moves the loop to t; true when an impact not reported before lies less than 0.6 s back.
    bool advance(double t);
    // Seconds since the latest impact while under 0.6 s.
    std::optional<double> feedbackAge(double t) const;
};
