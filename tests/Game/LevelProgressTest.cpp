// How the Basic progress moves on a win and on a skip: the current level,
// the highest level reached (never down, never past 81), and the wrap after
// the last level.

#include <gtest/gtest.h>

#include <optional>

#include "Game/Level/LevelProgress.h"

namespace lg::test {
namespace {

constexpr std::optional<int> kWin;  // no skip: the current level was won

struct ProgressCase {
    const char* what;
    LevelInfo before;
    std::optional<int> skipTo;
    int cur, max;
};

TEST(LevelProgressTest, WinsAndSkipsMoveTheProgressByTheRules) {
    const ProgressCase cases[] = {
        {"win level 1 as a new player", {1, 1}, kWin, 2, 2},
        {"win level 5 with highest 20", {5, 20}, kWin, 6, 20},
        {"win level 79", {79, 79}, kWin, 80, 80},
        {"win level 80: back to 1, highest 81", {80, 80}, kWin, 1, 81},
        {"win level 80 again after the wrap", {80, 81}, kWin, 1, 81},
        {"win level 1 after the wrap", {1, 81}, kWin, 2, 81},
        {"skip to 3 with highest 10", {7, 10}, 3, 3, 10},
        {"skip to the next level", {4, 4}, 5, 5, 5},
        {"skip from level 80 (81)", {80, 80}, 81, 1, 81},
        {"skip far past the last level", {10, 10}, 500, 1, 81},
        {"skip to 80", {3, 3}, 80, 80, 80},
        {"skip to 0 goes to 1", {3, 10}, 0, 1, 10},
        {"skip to a negative level goes to 1", {3, 10}, -4, 1, 10},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.what);
        LevelInfo after = c.skipTo ? LevelProgress::AfterSkip(c.before, *c.skipTo) : LevelProgress::AfterWin(c.before);
        EXPECT_EQ(after, (LevelInfo{c.cur, c.max}));
    }
}

}  // namespace
}  // namespace lg::test
