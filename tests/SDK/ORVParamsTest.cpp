// Remote-configuration keys: names, built-in defaults and the offline answers
// of the getters.

#include <gtest/gtest.h>

#include "SDK/ORVParamKey.h"
#include "SDK/SDKUtilityTool.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

TEST(ORVParamsTest, EveryKeyHasADefaultUnderItsValueName) {
    const auto& params = ORVParams::defaultParams();
    ASSERT_EQ(params.size(), 17u);
    EXPECT_EQ(params.front().first, "LevelList");
    EXPECT_EQ(params.back().first, "MMOMovieSwitch");
    EXPECT_EQ(ORVParamKeyName(ORVParamKey::ShowReviewLevel), "ShowReviewLevel");
    EXPECT_EQ(ORVParams::DefaultText("BonusDiamond"), "5000");
    EXPECT_EQ(ORVParams::DefaultText("NotAKey"), "");
    EXPECT_FALSE(ORVParams::DefaultText("ShareContent").empty()) << "from Settings/ORVParams";
    EXPECT_NE(ORVParams::DefaultText("ShareContent").find("{0}"), std::string::npos);
}

TEST(ORVParamsTest, OfflineAnswersAreTheBuiltInDefaults) {
    SDKUtilityTool::SetOnlineConfigForTests(false);
    EXPECT_FALSE(SDKUtilityTool::IsINIT());
    EXPECT_EQ(SDKUtilityTool::GetStringByOnline(ORVParamKey::OnlineBasicLevels), "");
    EXPECT_EQ(SDKUtilityTool::GetStringByOnline(ORVParamKey::BonusDiamond), "5000");
    EXPECT_FALSE(SDKUtilityTool::GetBoolByOnline(ORVParamKey::LineIsTrigger));
    EXPECT_TRUE(SDKUtilityTool::GetBoolByOnline(ORVParamKey::SkinHideSwitch));
    EXPECT_FALSE(SDKUtilityTool::GetBoolByOnline(ORVParamKey::MMOMovieSwitch));
    EXPECT_FALSE(SDKUtilityTool::GetBoolByOnline(ORVParamKey::LevelList)) << "a text key reads as 0";
}

TEST(ORVParamsTest, OnlyTheValueOneIsOn) {
    for (auto [text, on] : {std::pair{"1", true}, {"2", false}, {"0", false}, {"yes", false}, {" 1 ", true}}) {
        SDKUtilityTool::SetOnlineConfigForTests(true, {{ORVParamKey::LineIsTrigger, text}});
        EXPECT_EQ(SDKUtilityTool::GetBoolByOnline(ORVParamKey::LineIsTrigger), on) << text;
    }
    SDKUtilityTool::SetOnlineConfigForTests(false);
}

}  // namespace
}  // namespace lg::test
