// The main screen as the Main scene shows it: the start button plays the
// basic level to play next, the other buttons open their screens, and the
// two developer keys change the balance by 1000 while the screen is shown.

#include <gtest/gtest.h>

#include "Engine/Input/KeyCode.h"
#include "Engine/Input/ScriptedInput.h"
#include "Framework/Core/EventUtil.h"
#include "Game/Data/UserInfo.h"
#include "MenuFixture.h"

namespace lg::test {
namespace {

class MainScreenTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_TRUE(StartGame());
    }
    // Steps two frames after the press, so the screen has handled the key before the caller checks
    // the balance.
    void PressKey(int key) {
        driver->Script().PressKey(key);
        Step(2);
    }
};

TEST_F(MainScreenTest, TheStartButtonPlaysTheBasicLevelsInTheGameScene) {
    // Starts from another level type, so that finding Basic afterwards proves the button set it.
    UserInfo::SetCurLevelType(LevelType::Rewards);
    ASSERT_TRUE(Tap("Normal/UIMain/Button_Start"));
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(UserInfo::CurLevelType(), LevelType::Basic);
    ASSERT_TRUE(WaitForScene(SceneState::Game));
    EXPECT_FALSE(Shown("UIMain"));
}

TEST_F(MainScreenTest, TheLevelListAndSettingsButtonsOpenTheirScreensOverTheMainScreen) {
    ASSERT_TRUE(Tap("Normal/UIMain/Button_LevelList"));
    EXPECT_TRUE(Shown("UIBasicLevelList"));
    // The list lies over the main screen and is closed first, so that the next tap can reach the
    // settings button.
    ASSERT_TRUE(Tap("Normal/UIBasicLevelList/Frame/Button_Back"));
    EXPECT_FALSE(Shown("UIBasicLevelList"));
    EXPECT_TRUE(Shown("UIMain")) << "the main screen stays as it was";

    ASSERT_TRUE(Tap("Normal/UIMain/Button_Setting"));
    EXPECT_TRUE(Shown("UISetting"));
    EXPECT_EQ(CurrentScene(), SceneState::Main);
}

TEST_F(MainScreenTest, TheDebugKeysChangeTheBalanceBy1000PerPressOnlyWhileTheScreenIsShown) {
    std::vector<int> changes;
    // The handler is kept in a variable because the same one is needed to remove it. It writes to
    // a local vector, so it must not stay registered after the test ends.
    EventHandlerFn tally =
        EventHandlerFn::Function(&changes, [&changes](const EventArg& a) { changes.push_back(EventArgAs<int32_t>(a)); });
    EventUtil::AddListener(UIEventID::Coin, tally);

    // O adds and P subtracts: from 0 the balance goes to 1000, then 0, then -1000. The event
    // carries the change and not the new balance, hence 1000, -1000, -1000.
    PressKey(Key::O);
    EXPECT_EQ(UserInfo::Key(), 1000);
    PressKey(Key::P);
    PressKey(Key::P);
    EXPECT_EQ(UserInfo::Key(), -1000) << "nothing keeps the balance above zero this way";
    EXPECT_EQ(changes, (std::vector<int>{1000, -1000, -1000}));

    // Only the screen is closed and the scene keeps running, so an unchanged balance shows that
    // the keys depend on the screen.
    ui->CloseUIForms("UIMain");
    PressKey(Key::O);
    EXPECT_EQ(UserInfo::Key(), -1000) << "the keys do nothing while the main screen is closed";
    EventUtil::RemoveListener(UIEventID::Coin, tally);
}

}  // namespace
}  // namespace lg::test
