// The skin collection and the new-skin pop-ups through the real game: the
// cells of a new player, wearing a skin by tapping its cell, an unowned skin
// bought with a rewarded ad, a locked skin, the snap after the screen has
// closed, a worn skin the table does not know, and the new-skin screen's two
// roads.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Template.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollSnap.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "Game/Flow/GameController.h"
#include "Game/Level/BasicLevelLogic.h"
#include "Game/Rewards/GameRun.h"
#include "Game/Skins/SkinShow3D.h"
#include "Game/Skins/SkinTexts.h"
#include "Game/UI/Screens/Currency/LoadAssetTool.h"
#include "Game/UI/Screens/UINewSkin/UINewSkinGet.h"
#include "Game/UI/Screens/UINewSkin/UINewSkinShow.h"
#include "Game/UI/Screens/UISkin/SkinListItem.h"
#include "Game/UI/Screens/UISkin/UISkin.h"
#include "support/SdkStandIn.h"

namespace lg::test {
namespace {

// Each test begins in the Main scene with no level placed; a test that needs a running level calls
// EnterLevel itself.
class SkinScreensTest : public GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        StartGame();
    }
    UISkin* OpenSkins() {
        auto* skin = static_cast<UISkin*>(UI().ShowUIForms("UISkin"));
        // At 1/60 s a frame the 0.1 s snap takes 6 frames, so 10 leave a few to spare.
        Step(10);  // layout and the 0.1 s snap
        return skin;
    }
    // at() throws for an index past the list, so a missing cell ends the test instead of reading
    // beyond the vector.
    SkinListItem* Cell(UISkin* skin, int i) { return skin->List()->Items().at(size_t(i)).Get(); }
    // False for a destroyed object as well as for one hidden by itself or by a parent. Inside this
    // fixture the name hides the base class's Shown<T>(name).
    static bool Shown(const Handle<SceneObject>& o) { return o && o->ActiveInHierarchy(); }
    std::string TextOf(UISkin* skin, const char* name) {
        return SceneNodeHelp::GetTheChildNodeComponentScripts<Text>(&skin->Owner(), name)->GetText();
    }
    /// The shown model's name and the pose showing, "Skin_1/idle".
    static std::string ModelOf(SkinShow3D* show) {
        // The poses are the children of the model's first child, and the first one whose own flag
        // is on gives the name. ActiveSelf ignores the parents, so a pose is reported even if
        // something above the model is hidden.
        SceneObject* model = show ? show->Model() : nullptr;
        if (!model) return "(none)";
        SceneObject* poses = model->Child(0);
        for (size_t i = 0; i < poses->ChildCount(); ++i)
            if (poses->Child(i)->ActiveSelf()) return model->Name() + "/" + poses->Child(i)->Name();
        return model->Name() + "/(no pose)";
    }
    /// Taps the centre of a cell (both cells carry the same name).
    void ClickCell(UISkin* skin, int i) {
        // A tap by position goes to whatever lies on top there: for an owned skin the cell itself,
        // for one on offer the ad button that covers it.
        mDriver->TapAt(Cell(skin, i)->Owner().GetComponent<RectTransform>()->PixelCenter());
    }
};

TEST_F(SkinScreensTest, ANewPlayerOwnsBothSkinsWearsTheFirstAndWearsTheSecondByTappingIt) {
    UISkin* skin = OpenSkins();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->List()->Items().size(), 2u);
    EXPECT_TRUE(Shown(Cell(skin, 0)->selectBg));
    EXPECT_TRUE(Shown(Cell(skin, 0)->selectYes));
    EXPECT_FALSE(Shown(Cell(skin, 1)->selectBg));
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Shown(Cell(skin, i)->btnAD)) << i;
        EXPECT_FALSE(Shown(Cell(skin, i)->btnLock)) << i;
    }
    EXPECT_EQ(ModelOf(skin->Preview()), "Skin_0/idle");
    EXPECT_EQ(TextOf(skin, "SkinNameText"), SkinTexts::Name(0));
    EXPECT_EQ(TextOf(skin, "SkinAboutText"), SkinTexts::About(0));

    ClickCell(skin, 1);
    EXPECT_EQ(UserInfo::CurSkinID(), 1);
    EXPECT_EQ(UserData::Instance().CurSkinID, 1) << "the record wears it";
    EXPECT_TRUE(Shown(Cell(skin, 1)->selectBg));
    EXPECT_FALSE(Shown(Cell(skin, 0)->selectBg));
    EXPECT_EQ(ModelOf(skin->Preview()), "Skin_1/idle");
    EXPECT_EQ(TextOf(skin, "SkinNameText"), SkinTexts::Name(1));

    Reopen();
    // Reads the record back, so the next check sees what was written and not the value still in
    // memory.
    UserData::Load();
    EXPECT_EQ(UserInfo::CurSkinID(), 1) << "saved";

    SceneObject* preview = &skin->Preview()->Owner();
    // A handle turns false once its object is destroyed, which a raw pointer cannot tell; this
    // separates a destroyed preview from one that is merely hidden.
    Handle<SceneObject> previewHandle(preview);
    ASSERT_TRUE(mDriver->Click("Canvas/Normal/UISkin/BackButton"));
    EXPECT_FALSE(IsShown("UISkin"));
    EXPECT_FALSE(previewHandle) << "the preview goes with the closing";
}

TEST_F(SkinScreensTest, TheSnapAfterClosingTouchesNothingAndAWornSkinTheTableDoesNotKnowIsSkinZero) {
    UI().ShowUIForms("UISkin");
    // No frame runs between opening and closing, so the snap is still pending when the screen
    // goes. The 20 frames that follow, about 0.33 s, run well past the moment it was due.
    UI().CloseUIForms("UISkin");  // before the 0.1 s snap
    Step(20);
    UserInfo::SetCurSkinID(5);  // a skin the table (and so the collection) does not know: a damaged save
    // Has to exist before the screen opens, since the warning is expected from the opening itself.
    LogCapture log;
    UISkin* skin = OpenSkins();
    EXPECT_TRUE(log.Contains("CurSkinID: skin 5 is not in the skin table", LogLevel::Warning));
    EXPECT_EQ(UserInfo::CurSkinID(), 0);
    EXPECT_EQ(skin->List()->View()->CurrentPage(), 0);
    EXPECT_EQ(ModelOf(skin->Preview()), "Skin_0/idle");
    EXPECT_TRUE(Shown(Cell(skin, 0)->selectBg));
    EXPECT_FALSE(Shown(Cell(skin, 1)->selectBg));
    UserInfo::AddAcquiredSkinList(5);
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1})) << "only skins the table's index knows are owned";
}

TEST_F(SkinScreensTest, AnUnownedSkinIsBoughtWithAPaidAdAndWornAtOnce) {
    // A new player owns both skins, so the second is taken out of the record, and before the
    // screen opens, for its cell to come up as not owned.
    UserData::Instance().AcquiredSkinList = {0};
    UserData::Save();
    UISkin* skin = OpenSkins();
    SkinListItem* cell = Cell(skin, 1);
    // Unlock is the state of a skin not owned yet but on offer for an ad; a skin that waits for a
    // level is Lock, as in the next test.
    EXPECT_EQ(cell->GetSkinState(), SkinState::Unlock);
    EXPECT_TRUE(Shown(cell->btnAD));

    ClickCell(skin, 1);  // the ad button covers the cell: the ad fails, no ad to show
    Step();  // the SDK's answer comes on the next frame
    EXPECT_TRUE(IsShown("UITip"));
    EXPECT_EQ(ModelOf(skin->Preview()), "Skin_1/idle") << "the preview shows the skin on offer";
    cell->OnAcquiredClick();  // a tap reaching the cell itself
    EXPECT_EQ(UserInfo::CurSkinID(), 0) << "a skin not owned is never worn";
    // Lets the tip of the failed ad go (70 frames, about 1.2 s); otherwise the later UITip check
    // could be met by the old tip.
    Step(70);

    // Has to be set before the tap, because a rewarded ad fails by default, as the first tap
    // showed.
    SdkStandIn::Current().PayNextRewardedAd(true);
    ClickCell(skin, 1);
    Step();
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));
    EXPECT_EQ(UserInfo::CurSkinID(), 1);
    EXPECT_TRUE(IsShown("UITip")) << "the unlock tip";
    EXPECT_FALSE(Shown(cell->btnAD));
    EXPECT_TRUE(Shown(cell->selectBg));
    EXPECT_FALSE(Shown(Cell(skin, 0)->selectBg));
}

TEST_F(SkinScreensTest, ALockedSkinShowsItsUnlockLevel) {
    UserData::Instance().AcquiredSkinList = {0};
    UserData::Save();
    // A reference to the running game's own table, so the edits below reach the screen.
    SkinInfoDataConfig& table = Root().PlayerSkinInfoData();
    table.skinInfoData[1].getType = GetSkinType::LevelReward;
    table.skinInfoData[1].getValue = 10;
    // Lookups go through this index, which is filled from the records on use. Emptying it after
    // the edit and before the screen opens makes the changed record count.
    table.mCfgDic.clear();
    UISkin* skin = OpenSkins();
    SkinListItem* cell = Cell(skin, 1);
    EXPECT_EQ(cell->GetSkinState(), SkinState::Lock);
    ClickCell(skin, 1);
    EXPECT_EQ(TextOf(skin, "SkinAboutText"), SkinTexts::LockLine(10));
    // The check above compares the screen with LockLine's own result and would pass for any text;
    // this one makes sure that the line really names level 10.
    EXPECT_NE(SkinTexts::LockLine(10).find("10"), std::string::npos);
    EXPECT_EQ(UserInfo::CurSkinID(), 0);
}

TEST_F(SkinScreensTest, NewSkinScreenTakesTheSkinForAPaidAdAndGoesOnToTheNextLevel) {
    EnterLevel();
    BasicLevelLogic::Instance()->OnGameWin();  // the level already advanced, as after a win
    // With the win screen out of the way, the move to the next level checked at the end comes from
    // the new-skin screen.
    UI().CloseUIForms("UIWin");
    UserData::Instance().AcquiredSkinList = {0};
    UserData::Save();
    // The std::any carries the skin's id as an int; 1 brings up the model Skin_1, here in its
    // victory pose and not in the idle one of the collection.
    auto* screen = static_cast<UINewSkinShow*>(UI().ShowUIForms("UINewSkinShow", std::any(1)));
    Step(2);
    EXPECT_EQ(ModelOf(screen->Preview()), "Skin_1/victory");
    ASSERT_TRUE(mDriver->Click("Canvas/Normal/UINewSkinShow/AdGetSkinButton"));
    Step();
    EXPECT_TRUE(IsShown("UINewSkinShow")) << "a failed ad leaves the screen open";
    Step(70);
    SdkStandIn::Current().PayNextRewardedAd(true);
    ASSERT_TRUE(mDriver->Click("Canvas/Normal/UINewSkinShow/AdGetSkinButton"));
    Step(2);  // the ad's answer, then the interstitial's
    EXPECT_EQ(UserInfo::CurSkinID(), 1);
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(IsShown("UINewSkinShow"));
    EXPECT_TRUE(IsShown("UITip"));
    EXPECT_EQ(BasicLevelLogic::Instance()->curLvID, 100002);
    EXPECT_EQ(BasicLevelLogic::Instance()->levelObject->Name(), "Level_002");
}

TEST_F(SkinScreensTest, NewSkinScreenNeverWearsASkinTheTableDoesNotKnow) {
    EnterLevel();
    // The table's index holds only its first two records, ids 0 and 1, so 6 has no entry: no model
    // is made and the ad button stays hidden.
    auto* screen = static_cast<UINewSkinShow*>(UI().ShowUIForms("UINewSkinShow", std::any(6)));
    Step(2);
    EXPECT_EQ(ModelOf(screen->Preview()), "(none)");
    EXPECT_FALSE(UI().FindLoaded("UINewSkinShow")->Owner().FindChild("AdGetSkinButton")->ActiveSelf());
    SdkStandIn::Current().PayNextRewardedAd(true);
    screen->OnADGetSkinClick();
    EXPECT_EQ(UserInfo::CurSkinID(), 0);
    ASSERT_TRUE(mDriver->Click("Canvas/Normal/UINewSkinShow/NextButton"));
    EXPECT_FALSE(IsShown("UINewSkinShow"));
    EXPECT_TRUE(BasicLevelLogic::Instance()->levelObject) << "the next button still goes on";
}

TEST_F(SkinScreensTest, TheLighterPopUpClosesOnceAndRunsItsCloseAction) {
    for (bool withAction : {true, false}) {
        int closed = 0;
        std::function<void()> action;
        // On the second pass action stays an empty std::function, which covers closing with
        // nothing to run.
        if (withAction) action = [&closed] { ++closed; };
        UINewSkinGet* get = LoadAssetTool::ShowUINewSkinGet(1, UI().TraPopUp(), action);
        ASSERT_NE(get, nullptr);
        SceneObject* made = &get->Owner();
        EXPECT_EQ(made->Parent(), UI().TraPopUp()) << "placed where it was asked";
        // Taken before the click, because made dangles once the pop-up is destroyed and may not be
        // used after that.
        Handle<SceneObject> handle(made);
        Step(2);
        // The driver's paths start at the root's name, as in "Canvas/Normal/...", so the first
        // character of Path() is cut off.
        ASSERT_TRUE(mDriver->Click(made->Path().substr(1) + "/CloseButton"));
        EXPECT_FALSE(handle);
        EXPECT_EQ(closed, withAction ? 1 : 0);
    }
}

}  // namespace
}  // namespace lg::test
