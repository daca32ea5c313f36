// Every Basic level with the hint a player is shown: drawn through the pointer
// input on a fresh start of the game, it wins; it wins on the same frame every
// time and whichever of two skins the character wears; and a short line in
// an empty corner does not win, so no level is won by doing nothing; and
// both hold when the player draws only after looking at the level for a
// while. A level whose template is not in the resources yet is skipped.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "Campaign/CampaignRun.h"

namespace lg::test {
namespace {

constexpr int kSkins[] = {0, 1};  // both owned from the first start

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

    const std::optional<CornerTry> corner = FirstKeptCorner(level, kSkins[0]);
    ASSERT_TRUE(corner) << "no corner of level " << level << " takes a line";
    EXPECT_NE(corner->result.verdict, AutoplayVerdict::Won)
        << "a short line at (" << corner->stroke.front().x << ", " << corner->stroke.front().y << ") wins";
}

// The hint button pulses only after ten seconds, and players look before
// they draw: drawn that late, the hint still wins and a corner line still
// does not, so nothing that runs from the level's placing (a spawner, a
// spinner) has decided the level by the time the line comes.
constexpr int kLookingFrames = 600;

TEST_P(CampaignLevelsTest, DrawnTenSecondsLateTheHintStillWinsAndACornerLineStillDoesNot) {
    const int level = GetParam();
    if (!TemplatePresent(level)) GTEST_SKIP() << "no template for level " << level << " yet";

    const LevelResult late = Attempt(level, kSkins[0], After(kLookingFrames, TheHint));
    EXPECT_EQ(late.verdict, AutoplayVerdict::Won) << FormatResult(late);

    const std::optional<CornerTry> corner = FirstKeptCorner(level, kSkins[0], kLookingFrames);
    ASSERT_TRUE(corner) << "no corner of level " << level << " takes a line";
    EXPECT_NE(corner->result.verdict, AutoplayVerdict::Won)
        << "a short line at (" << corner->stroke.front().x << ", " << corner->stroke.front().y << ") wins";
}

INSTANTIATE_TEST_SUITE_P(Basic, CampaignLevelsTest, ::testing::Range(1, 81),
                         [](const ::testing::TestParamInfo<int>& info) { return fmt::format("Level_{:03}", info.param); });

}  // namespace
}  // namespace lg::test
