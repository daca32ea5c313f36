// Screen names: every screen the game opens by its constant is in the
// shipped screen-name map under that constant and loads as the form class
// of the same name, so no caller opens a name that finds nothing. The top
// bar has its own accessor, and the autoplay sees either win screen.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Autoplay/Autoplay.h"
#include "Game/UI/Screens/UITopInfo/UITopInfo.h"
#include "support/GameFixture.h"

namespace lg::test {
namespace {

class ScreenNamesTest : public GameTest {};

const char* const kScreens[] = {
    CommonConst::UIMain,     CommonConst::UIBasicLevelList, CommonConst::UIGame,   CommonConst::UIWin,
    CommonConst::UIWin_Native, CommonConst::UISkin,         CommonConst::UINewSkinShow, CommonConst::UIFixed,
    CommonConst::UITopInfo,  CommonConst::UISetting,        CommonConst::UIBuyKey, CommonConst::UITip,
    CommonConst::UITransition,
};

TEST_F(ScreenNamesTest, EveryConstantIsAMapKeyAndLoadsTheFormOfItsName) {
    UIManager* ui = UIManager::GetInstance();
    std::set<std::string> constants(std::begin(kScreens), std::end(kScreens));
    for (const auto& [key, path] : ui->FormsPaths())
        EXPECT_TRUE(constants.count(key)) << "the map names '" << key << "', which no constant holds";
    for (const char* name : kScreens) {
        EXPECT_TRUE(ui->FormsPaths().count(name)) << name << " is not in the screen-name map";
        BaseUIForm* form = ui->FindLoaded(name);
        if (!form) {
            form = ui->ShowUIForms(name);
            ui->CloseUIForms(name);
        }
        ASSERT_NE(form, nullptr) << name << " does not open";
        EXPECT_EQ(form->TypeName(), name);
        EXPECT_EQ(form->UIName(), name);
    }
}

TEST_F(ScreenNamesTest, TheTopBarAccessorGivesTheLoadedBar) {
    UIManager* ui = UIManager::GetInstance();
    UITopInfo* bar = ui->GetUITopInfo();
    ASSERT_NE(bar, nullptr) << "the main scene has opened the bar";
    EXPECT_EQ(bar, ui->FindLoaded(CommonConst::UITopInfo));
}

TEST_F(ScreenNamesTest, TheAutoplaySeesTheNativeAdWinScreen) {
    Autoplay play(GetWorld());
    ASSERT_TRUE(EnterLevel(1));
    ASSERT_TRUE(play.IsLevelSettled());
    ASSERT_NE(UIManager::GetInstance()->ShowUIForms(CommonConst::UIWin_Native), nullptr);
    EXPECT_FALSE(play.IsLevelSettled()) << "a win screen is up: the level is over";
    UIManager::GetInstance()->CloseUIForms(CommonConst::UIWin_Native);
    EXPECT_TRUE(play.IsLevelSettled());
}

}  // namespace
}  // namespace lg::test
