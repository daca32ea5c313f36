// The basic level list on its real templates, opened from the main screen:
// pages and button states follow the highest level reached, reopening
// restates the same buttons, a finished level starts the Game scene at that
// level, a locked one only shows the tip, and the delayed snap to the level's
// page never reaches past the buttons (closed screen, level outside the list).

#include <gtest/gtest.h>

#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Template.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollSnap.h"
#include "Engine/UI/Text.h"
#include "Framework/Localization/LanguageTool.h"
#include "Framework/UI/UITip.h"
#include "Game/Data/UserInfo.h"
#include "Game/UI/Screens/UILevelList/LevelListItem.h"
#include "Game/UI/Screens/UILevelList/UIBasicLevelList.h"
#include "Game/UI/Screens/UILevelList/UILevelList.h"
#include "MenuFixture.h"

namespace lg::test {
namespace {

// Buttons are named by level number and state, as in "Level_3_Finished", so a path built on this
// prefix also checks the state: the tap fails if level 3 is on the page but not finished.
constexpr const char* kPage0 = "Normal/UIBasicLevelList/Frame/LevelList/Content/Panel_0/";

class LevelListTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_TRUE(StartGame());
    }
    // The first number is the level to play, which picks the page; the second is the highest level
    // reached, which decides the button states. Call it before OpenList, as the tests expect an
    // opening to show the new numbers.
    static void SetProgress(int curSelect, int maxLevel) {
        UserInfo::SetLevelInfoByType(LevelType::Basic, {curSelect, maxLevel, LevelType::Basic});
    }
    // Gives null when the screen did not open or is of another class, so callers assert the result
    // before using it.
    UILevelList* OpenList() {
        auto* form = dynamic_cast<UIBasicLevelList*>(Open("UIBasicLevelList"));
        Wait(0.2f);  // past the snap to the level's page
        return form ? form->LevelList() : nullptr;
    }
    // Reads the label's own active flag, which does not depend on the page or screen above it
    // being active.
    static bool NumberShown(const LevelListItem& item) {
        return item.Text_Lv && item.Text_Lv->Owner().ActiveSelf();
    }
    static int Toggles(const UILevelList& list) {
        return int(list.View()->Pagination()->Owner().ChildCount());
    }
};

// No progress is set here, so this also pins down the starting record: level 1 is both the level
// to play and the highest reached.
TEST_F(LevelListTest, ANewPlayerSeesLevelOneToPlayAndEverythingElseLocked) {
    UILevelList* list = OpenList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items().size(), 80u);
    EXPECT_EQ(list->View()->PageCount(), 4) << "80 levels in pages of 4 x 5";
    EXPECT_EQ(Toggles(*list), 4);
    EXPECT_EQ(list->View()->CurrentPage(), 0);
    const LevelListItem& first = *list->Items()[0];
    EXPECT_EQ(first.State(), LevelState::Current);
    EXPECT_TRUE(NumberShown(first));
    EXPECT_EQ(first.Text_Lv->GetText(), "1");
    EXPECT_TRUE(Tweens::IsTweening(&first.Owner())) << "the level to play pulses";
    EXPECT_EQ(first.Owner().Name(), "Level_1_Current");
    for (size_t i = 1; i < 80; ++i) {
        const LevelListItem& item = *list->Items()[i];
        EXPECT_EQ(item.State(), LevelState::UnFinished) << i + 1;
        EXPECT_FALSE(NumberShown(item)) << i + 1;
        EXPECT_FALSE(Tweens::IsTweening(&item.Owner())) << i + 1;
        // Integer division turns the index into a page: index 19 (level 20) gives 0, index 20
        // (level 21) gives 1.
        EXPECT_EQ(list->PanelOf(&item), int(i) / 20) << i + 1;
    }
}

TEST_F(LevelListTest, AllEightyWonShowsEveryLevelFinishedAndNonePulses) {
    // The highest level reached is itself still to be won, so 80 would leave the last button
    // current. One past the list, 81, makes all 80 finished.
    SetProgress(1, 81);
    UILevelList* list = OpenList();
    ASSERT_TRUE(list);
    for (const auto& item : list->Items()) {
        EXPECT_EQ(item->State(), LevelState::Finished) << item->Level();
        EXPECT_TRUE(NumberShown(*item));
        EXPECT_FALSE(Tweens::IsTweening(&item->Owner()));
    }
}

TEST_F(LevelListTest, ReopeningRestatesTheSameButtonsAndSnapsToThePageOfTheLevelToPlay) {
    UILevelList* list = OpenList();
    ASSERT_TRUE(list);
    // The address is kept across the closing, to tell whether the second opening reuses the button
    // or builds another.
    const SceneObject* firstButton = &list->Items()[0]->Owner();
    ASSERT_TRUE(Tap("Normal/UIBasicLevelList/Frame/Button_Back"));

    // Items are indexed from 0, so level 50 is Items()[49]: levels up to 49 are finished, 50 is
    // current and 51 is locked. The page comes from level 45: (45 - 1) / 20 = 2.
    SetProgress(45, 50);
    list = OpenList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->View()->PageCount(), 4) << "no new pages";
    EXPECT_EQ(Toggles(*list), 4) << "no new toggles";
    EXPECT_EQ(&list->Items()[0]->Owner(), firstButton) << "the same button objects";
    EXPECT_EQ(list->Items()[48]->State(), LevelState::Finished);
    EXPECT_EQ(list->Items()[49]->State(), LevelState::Current);
    EXPECT_EQ(list->Items()[50]->State(), LevelState::UnFinished);
    EXPECT_EQ(list->Items()[49]->Owner().Name(), "Level_50_Current");
    EXPECT_EQ(list->View()->CurrentPage(), 2) << "level 45 is on the third page";
}

TEST_F(LevelListTest, AFinishedLevelBecomesTheLevelToPlayAndTheGameSceneStarts) {
    SetProgress(10, 10);
    ASSERT_TRUE(OpenList());
    // Earlier clicks would stay in the list, so it is emptied to count only the tap that follows.
    sounds.clear();
    ASSERT_TRUE(Tap(std::string(kPage0) + "Level_3_Finished"));
    EXPECT_EQ(sounds.size(), 1u);
    // Checked before the scene wait: the tap itself stores the choice. Only the level to play
    // moves, from 10 to 3; the highest level reached stays 10, so replaying an old level loses no
    // progress.
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), (LevelInfo{3, 10, LevelType::Basic}));
    ASSERT_TRUE(WaitForScene(SceneState::Game));
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv, 3) << "the Game scene plays level 3";
}

TEST_F(LevelListTest, ALockedLevelOnlyShowsTheLockedTip) {
    SetProgress(4, 5);
    ASSERT_TRUE(OpenList());
    // Level 6 is the first one past the highest reached, 5, so this tests the exact edge between
    // playable and locked.
    ASSERT_TRUE(Tap(std::string(kPage0) + "Level_6_UnFinished"));
    EXPECT_TRUE(Shown("UITip"));
    UITip* tip = ui->GetForm<UITip>("UITip");
    ASSERT_TRUE(tip && tip->TipText());
    EXPECT_EQ(tip->TipText()->GetText(), LanguageTool::GetLanguageValue("Tip_LevelLocked"));
    // If the lookup handed back the key for a missing text, both sides of the check above would be
    // the key and still agree. This line rules that out.
    EXPECT_NE(tip->TipText()->GetText(), "Tip_LevelLocked") << "a text of the Language table";
    // Gives a wrongly started scene change time to show before the record and the scene are
    // checked.
    Wait(1.0f);
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), (LevelInfo{4, 5, LevelType::Basic}));
    EXPECT_EQ(CurrentScene(), SceneState::Main);
}

// Buttons survive a closing, so an opening that added a click handler without dropping the old one
// would pile them up: the fourth opening here would then give four sounds for one tap. A locked
// level is tapped because it leaves the main scene running.
TEST_F(LevelListTest, EachOpeningLeavesOneHandlerPerButton) {
    SetProgress(2, 2);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(OpenList());
        ASSERT_TRUE(Tap("Normal/UIBasicLevelList/Frame/Button_Back"));
    }
    ASSERT_TRUE(OpenList());
    sounds.clear();
    ASSERT_TRUE(Tap(std::string(kPage0) + "Level_5_UnFinished"));
    EXPECT_EQ(sounds.size(), 1u) << "one click, one sound";
}

TEST_F(LevelListTest, PagesOfThreeByFourMakeSevenPagesTheLastWithEight) {
    // A list of its own from the screen's template, with other page dimensions.
    auto screen = Resources::Load<Template>("UIForms/UIBasicLevelList");
    ASSERT_TRUE(screen);
    // A separate copy keeps the changed page size away from the screen that the UI manager opens.
    SceneObject* copy = screen->Instantiate(ui->TraPopUp());
    ASSERT_TRUE(copy);
    auto* list = copy->FindChild("Frame/LevelList")->GetComponent<UILevelList>();
    // Both sizes must be set before Init, which lays out the pages from them. With 12 buttons a
    // page, 80 levels fill six pages (72) and leave 8 for the seventh, whose index is 6.
    list->FixedRowsCount = 3;
    list->FixedColumnsCount = 4;
    list->Init({1, 1, LevelType::Basic}, 80);
    ASSERT_EQ(list->View()->PageCount(), 7);
    EXPECT_EQ(list->View()->Page(6)->ChildCount(), 8u);
    EXPECT_EQ(list->View()->Page(5)->ChildCount(), 12u);
    EXPECT_EQ(Toggles(*list), 7);
    EXPECT_EQ(list->Items().back()->Level(), 80);
    EXPECT_EQ(list->PanelOf(list->Items().back().Get()), 6);
}

TEST_F(LevelListTest, TheSnapNeverReachesPastTheButtons) {
    // Closed in the frame it opened: the pending snap finds no buttons and does nothing.
    ui->ShowUIForms("UIBasicLevelList");
    // No frame runs between opening and closing, so the delayed snap is still pending when the
    // screen closes. The wait after it is longer than the one OpenList needs for the snap.
    ui->CloseUIForms("UIBasicLevelList");
    Wait(0.3f);
    EXPECT_FALSE(Shown("UIBasicLevelList"));

    // A saved level outside the list snaps to the nearest button's page.
    struct Case {
        // Levels count from 1 and pages from 0.
        int curSelect;
        int page;
    };
    // 0 and -7 fall back to level 1 on page 0, and 95 to level 80 on page 3. Level 80 is the last
    // valid one, and 21 is the first on its page: (21 - 1) / 20 = 1.
    for (Case c : {Case{0, 0}, Case{-7, 0}, Case{95, 3}, Case{80, 3}, Case{21, 1}}) {
        SetProgress(c.curSelect, 81);
        UILevelList* list = OpenList();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->View()->CurrentPage(), c.page) << "level to play " << c.curSelect;
        ui->CloseUIForms("UIBasicLevelList");
        // The list object outlives the closing, so calling it directly is valid even though its
        // buttons are gone.
        list->GoToPanel(c.curSelect);  // after closing: nothing to snap to
        Step();
    }
}

}  // namespace
}  // namespace lg::test
