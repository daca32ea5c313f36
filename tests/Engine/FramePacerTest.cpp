#include "Engine/Loop/FramePacer.h"

#include <gtest/gtest.h>

namespace lg {
namespace {

constexpr double kBudget = 1.0 / 60;

// Each case: when frames begin, relative to the first frame's start, in
// budgets; and where each should end, in budgets.
struct PacingCase {
    const char* name;
    std::vector<double> starts;
    std::vector<double> ends;
};

TEST(FramePacer, FramesEndOnAGridOfWholeBudgetsUnlessTheyFallAFrameBehind) {
    const PacingCase cases[] = {
        {"on time", {0, 1, 2, 3}, {1, 2, 3, 4}},
        // Waking a little late each time must not add up: every end stays on
        // the grid, so the rate is the target's.
        {"woken a little late", {0, 1.05, 2.05, 3.05}, {1, 2, 3, 4}},
        {"woken a little early", {0, 0.98, 1.99}, {1, 2, 3}},
        {"one slow frame is made up", {0, 1, 2.6, 3}, {1, 2, 3, 4}},
        // A stall of more than a frame starts a new grid instead of running
        // the missed frames back to back.
        {"after a stall", {0, 1, 5.5, 6.5}, {1, 2, 6.5, 7.5}},
        {"a clock that went back", {10, 3}, {11, 4}},
    };
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        FramePacer pacer;
        const double origin = 1000.0;  // a steady clock's reading, not zero
        for (size_t i = 0; i < c.starts.size(); ++i)
            EXPECT_NEAR(pacer.FrameEnd(origin + c.starts[i] * kBudget, kBudget), origin + c.ends[i] * kBudget, 1e-9)
                << "frame " << i;
    }
}

}  // namespace
}  // namespace lg
