// Every Basic level with the hint a player is shown: drawn through the pointer
// input on a fresh start of the game, it wins; it wins on the same frame every
// time and whichever of two skins the character wears; and a short line in
// an empty corner does not win, so no level is won by doing nothing. A level
// whose template is not in the resources yet is skipped.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "Campaign/CampaignRun.h"

namespace lg::test {
namespace {

constexpr int kSkins[] = {0, 1};  // both owned from the first start

// Short strokes (longer than the shortest line the drawer keeps) near each
// corner of the 7.2 x 12.8 screen, clear of the in-level screen's buttons
// (which reach down to y = 3.4). The first one the level lets the drawer
// keep is the one judged.
const std::vector<Vec2> kCornerStrokes[] = {
    {{-3.3f, 3.0f}, {-2.5f, 3.0f}},
    {{2.5f, 3.0f}, {3.3f, 3.0f}},
    {{-3.3f, -6.1f}, {-2.5f, -6.1f}},
    {{2.5f, -6.1f}, {3.3f, -6.1f}},
};

class CampaignLevelsTest : public CampaignRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(CampaignLevelsTest, TheHintWinsTheSameWayEveryTimeAndACornerLineDoesNot) {
    const int level = GetParam();
    if (!TemplatePresent(level)) GTEST_SKIP() << "no template for level " << level << " yet";

    const LevelResult first = Attempt(level, kSkins[0], TheHint);
    ASSERT_EQ(first.level, level);
    ASSERT_EQ(first.verdict, AutoplayVerdict::Won) << FormatResult(first);

    const LevelResult again = Attempt(level, kSkins[0], TheHint);
    EXPECT_EQ(again.verdict, first.verdict) << "replayed: " << FormatResult(again);
    EXPECT_EQ(again.framesToVerdict, first.framesToVerdict) << "replayed";

    const LevelResult otherSkin = Attempt(level, kSkins[1], TheHint);
    EXPECT_EQ(otherSkin.verdict, first.verdict) << "skin " << kSkins[1] << ": " << FormatResult(otherSkin);
    EXPECT_EQ(otherSkin.framesToVerdict, first.framesToVerdict) << "skin " << kSkins[1];

    bool judged = false;
    for (const std::vector<Vec2>& corner : kCornerStrokes) {
        const LevelResult r = Attempt(level, kSkins[0], [&](Autoplay&) { return corner; });
        if (r.verdict == AutoplayVerdict::NoLine) continue;  // blocked there; the next corner
        EXPECT_NE(r.verdict, AutoplayVerdict::Won)
            << "a short line at (" << corner.front().x << ", " << corner.front().y << ") wins";
        judged = true;
        break;
    }
    EXPECT_TRUE(judged) << "no corner of level " << level << " takes a line";
}

INSTANTIATE_TEST_SUITE_P(Basic, CampaignLevelsTest, ::testing::Range(1, 81),
                         [](const ::testing::TestParamInfo<int>& info) { return fmt::format("Level_{:03}", info.param); });

}  // namespace
}  // namespace lg::test
