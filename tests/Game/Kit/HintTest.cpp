// Level hints in a world: the pulsing hint line, the no-hint toast, the hint
// hand with its won flag, and the recorder panel's two buttons.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Localization/LanguageTool.h"
#include "Game/Hint/LevelTip.h"
#include "Game/Kit/HintWorld.h"

namespace lg::test {
namespace {

class HintTest : public HintWorldTest {
protected:
    static float Alpha(const LevelTipManager& m) { return m.tipLine->GetColor().a; }
    /// The level under a runner-like parent, as the runner places it.
    SceneObject* PlaceLevel() {
        // The level gets a parent of its own because the tests that end a level destroy
        // `level->Parent()`, which takes the level and its hand along.
        SceneObject* root = SceneObject::Create("LevelRoot");
        return Place("Levels/Basic/Level_001", root);
    }
    static LevelTip* Hand(SceneObject* level) {
        // A missing level or child comes back as null, so the caller's ASSERT_TRUE reports it
        // instead of the test crashing here.
        SceneObject* hand = level ? level->FindChild("Hints/LevelTip") : nullptr;
        return hand ? hand->GetComponent<LevelTip>() : nullptr;
    }
};

TEST_F(HintTest, AHintPulsesFromFullOpacityAndAskingAgainRestartsIt) {
    LevelTipManager* manager = MakeManager();
    ASSERT_TRUE(manager);
    EXPECT_FALSE(manager->IsHintShown());
    manager->ShowLvTip("Level_001");
    ASSERT_EQ(manager->tipLine->PositionCount(), 3);
    EXPECT_EQ(manager->tipLine->GetPosition(1), (Vec2{0, 1}));
    EXPECT_FLOAT_EQ(manager->tipLine->StartWidth(), manager->lineWidth);
    EXPECT_EQ(Alpha(*manager), 1.0f);

    // One fadeTime is one leg of the pulse: full to minAlpha, then back to full. Half a leg after
    // that the line is on its way down again, which shows that the pulse repeats. StepSeconds
    // rounds to whole frames, hence the tolerance.
    StepSeconds(manager->fadeTime);
    EXPECT_NEAR(Alpha(*manager), manager->minAlpha, 0.03f) << "faded once";
    StepSeconds(manager->fadeTime);
    EXPECT_NEAR(Alpha(*manager), 1.0f, 0.03f) << "and back, endlessly";
    StepSeconds(manager->fadeTime * 0.5f);
    EXPECT_LT(Alpha(*manager), 0.9f);

    // Called halfway down a fade and checked before any frame runs, so the reset to full opacity
    // has to happen inside the call. One frame later the fade has only just begun again.
    manager->ShowLvTip("Level_001");
    EXPECT_EQ(Alpha(*manager), 1.0f) << "asking again starts from full opacity";
    Step();
    EXPECT_GT(Alpha(*manager), 0.97f);

    EventUtil::SendMessage(GameEventID::EndDraw);
    EXPECT_FALSE(manager->IsHintShown()) << "drawing the line hides the hint";
    // No level is placed in this test, so the pulse is the only tween it could have left behind.
    Step(3);
    EXPECT_EQ(Tweens::ActiveCount(), 0u) << "and its pulse";
}

TEST_F(HintTest, ALevelWithoutAHintGetsTheToast) {
    LevelTipManager* manager = MakeManager();
    ASSERT_TRUE(manager);
    LogCapture log;
    manager->ShowLvTip("Level_042");
    EXPECT_EQ(ToastText(), LanguageTool::GetLanguageValue(LevelTipManager::kNoHintText));
    // If the lookup handed back the key for a missing text, the comparison above would still pass.
    // This one fails unless the table really has an entry.
    EXPECT_NE(ToastText(), LevelTipManager::kNoHintText) << "a text of the language table";
    EXPECT_TRUE(log.Contains("No hint for level 'Level_042'", LogLevel::Error));
    EXPECT_FALSE(manager->IsHintShown());
    EXPECT_TRUE(manager->GetLvTipPath("Level_042").empty());
}

TEST_F(HintTest, TheHandMovesAlongTheHintUntilTheLineIsDrawn) {
    LevelTipManager* manager = MakeManager();
    ASSERT_TRUE(manager);
    SceneObject* level = PlaceLevel();
    LevelTip* hand = Hand(level);
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->levelName, "Level_001") << "the copy-name marker is not part of the name";
    EXPECT_TRUE(manager->IsHintShown()) << "the hand shows the hint line by itself";
    ASSERT_EQ(hand->tipPath.size(), 3u);
    EXPECT_EQ(hand->GetTransform().Position(), (Vec2{-1, 0}));

    // One pass of `speed` seconds over the path: the apex is halfway.
    hand->speed = 2.0f;
    // The apex is halfway along the path, so 1 s of a 2 s pass puts the hand at (0, 1).
    StepSeconds(1.0f);
    Vec2 mid = hand->GetTransform().Position();
    EXPECT_NEAR(mid.x, 0.0f, 0.05f);
    EXPECT_NEAR(mid.y, 1.0f, 0.05f);
    // This makes 2.25 s in all, 0.25 s into the second pass. That is an eighth of the path, or a
    // quarter of the leg from (-1, 0) to the apex, so x is near -0.75. A hand that turned back at
    // the end would still be close to the last point.
    StepSeconds(1.0f + 0.25f);
    EXPECT_LT(hand->GetTransform().Position().x, -0.5f) << "the next pass starts over from the first point";

    EventUtil::SendMessage(GameEventID::EndDraw);
    EXPECT_FALSE(hand->Owner().ActiveSelf()) << "hidden at once";
    EXPECT_FALSE(hand->IsMoving());
    EXPECT_FALSE(manager->IsHintShown());
}

TEST_F(HintTest, WinningStoresTheFlagAndTheHandStaysAwayAfterwards) {
    LevelTipManager* manager = MakeManager();
    ASSERT_TRUE(manager);
    SceneObject* level = PlaceLevel();
    ASSERT_TRUE(Hand(level));
    EXPECT_FALSE(LevelTip::IsLevelWon("Level_001"));
    // The events come in the order of play: the line is drawn first, then the level is won. The
    // won flag is an integer preference whose key is the level name itself.
    EventUtil::SendMessage(GameEventID::EndDraw);
    EventUtil::SendMessage(GameEventID::GameWin, EventArg(std::string()));
    EXPECT_EQ(Preferences::Default().GetInt("Level_001", 0), 1);
    Destroy(level->Parent());
    Step();
    // With the line closed here, a hint seen after the next placing could only come from the new
    // hand.
    manager->CloseLvTip();

    // The flag lasts: the next placing shows no hand and no line...
    SceneObject* again = PlaceLevel();
    ASSERT_TRUE(Hand(again));
    EXPECT_FALSE(Hand(again)->Owner().ActiveSelf());
    EXPECT_FALSE(manager->IsHintShown());
    // Time passes before the count, so a movement or pulse that started late would show up too.
    StepSeconds(0.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    // ...while the hint button still shows the line.
    manager->ShowLvTip("Level_001");
    EXPECT_TRUE(manager->IsHintShown());
}

TEST_F(HintTest, AHandDestroyedWhileMovingLeavesNothingRunning) {
    ASSERT_TRUE(MakeManager());
    SceneObject* level = PlaceLevel();
    LevelTip* hand = Hand(level);
    // The hand must be moving at this point, since destroying a resting one would prove nothing
    // about its tween.
    ASSERT_TRUE(hand && hand->IsMoving());
    StepSeconds(0.3f);
    Destroy(level->Parent());
    StepSeconds(3.0f);  // several passes' worth: a movement left behind would run on a destroyed hand
    EXPECT_EQ(Tweens::ActiveCount(), 1u) << "only the hint line's pulse, owned by the manager";
    EventUtil::SendMessage(GameEventID::EndDraw);
    // A hand still listening would store the flag on this event. The data folder is new for each
    // test, so the flag can't be left from another one.
    EventUtil::SendMessage(GameEventID::GameWin, EventArg(std::string()));
    EXPECT_FALSE(LevelTip::IsLevelWon("Level_001")) << "the destroyed hand no longer listens";
}

TEST_F(HintTest, AHandWithoutALevelTwoLevelsUpIsAnErrorAtLoad) {
    ASSERT_TRUE(MakeManager());
    // Depth 0 makes the hand a root and depth 1 puts it under a single parent, both short of the
    // two levels it needs. "Hints/LevelTip" is a template path here, not the child path that
    // Hand() looks up.
    for (int depth : {0, 1}) {
        SCOPED_TRACE(depth);
        // A new capture for each depth keeps the second pass from succeeding on the first pass's
        // error.
        LogCapture log;
        SceneObject* parent = depth ? SceneObject::Create("OnlyParent") : nullptr;
        SceneObject* hand = Place("Hints/LevelTip", parent);
        ASSERT_TRUE(hand);
        EXPECT_TRUE(log.Contains("must sit two levels below a level's root", LogLevel::Error));
        EXPECT_FALSE(hand->ActiveSelf());
        EXPECT_FALSE(hand->GetComponent<LevelTip>()->IsMoving());
    }
}

TEST_F(HintTest, WithoutAHintManagerTheHandHides) {
    SceneObject* level = PlaceLevel();
    // No manager is made in this test. The hand is still found under the level because it is
    // switched off, not destroyed.
    ASSERT_TRUE(Hand(level));
    EXPECT_FALSE(Hand(level)->Owner().ActiveSelf());
}

TEST_F(HintTest, TheRecorderPanelShowsOnlyInDebugMode) {
    LevelTipManager* plain = MakeManager();
    ASSERT_TRUE(plain && plain->debugCanvas);
    EXPECT_FALSE(plain->debugCanvas->ActiveSelf());
    // The plain manager goes first and a frame passes, so the debug one is the only manager when
    // it loads.
    Destroy(&plain->Owner());
    Step();
    LevelTipManager* debug = MakeManager("Hints/DebugTipManager");
    ASSERT_TRUE(debug && debug->debugCanvas && debug->levelInput);
    EXPECT_TRUE(debug->debugCanvas->ActiveSelf());
}

TEST_F(HintTest, TheGoButtonJumpsToTheLevelTypedInTheGameSceneOnly) {
    LevelTipManager* manager = MakeManager("Hints/DebugTipManager");
    BasicLevelLogic* runner = MakeRunner();
    ASSERT_TRUE(manager && runner);
    UIDriver ui(GetWorld());
    const std::string go = "DebugTipManager/DebugCanvas/OkButton";

    // "3" is a number the panel would accept, so the refusal can only come from the scene check.
    manager->levelInput->SetText("3");
    ASSERT_TRUE(ui.Click(go));
    EXPECT_EQ(ToastText(), LanguageTool::GetLanguageValue(LevelTipManager::kNotInGameText));
    EXPECT_EQ(runner->curLvID, 0) << "no jump outside the game scene";

    EnterGameScene();
    struct Case {
        const char* typed;
        int levelId;  // 0: no jump, the enter-a-number toast
    };
    // The typed text is trimmed and added to 100000, so " 12 " gives 100012. Letters and blanks
    // give no number and leave the runner alone.
    for (const Case& c : {Case{" 12 ", 100012}, Case{"abc", 0}, Case{"   ", 0}, Case{"7", 100007}}) {
        SCOPED_TRACE(c.typed);
        // Without this reset the "abc" row would still see 100012 from the row before it.
        runner->curLvID = 0;
        DismissToast();
        manager->levelInput->SetText(c.typed);
        LogCapture log;  // the runner finds no template for these levels
        ASSERT_TRUE(ui.Click(go));
        EXPECT_EQ(runner->curLvID, c.levelId);
        if (!c.levelId) {
            EXPECT_EQ(ToastText(), LanguageTool::GetLanguageValue(LevelTipManager::kEnterNumberText));
        }
    }
}

TEST_F(HintTest, SavingWithoutADrawnLineStoresNothing) {
    LevelTipManager* manager = MakeManager("Hints/DebugTipManager");
    ASSERT_TRUE(manager);
    // The record file is pointed into the test's own folder, so a save made by mistake would touch
    // no shipped file and would go with the folder in TearDown.
    manager->recordFile = (DataDir() / "hints.json").string();
    // Neither the scene nor a line is there yet, and the toast names the scene, so that check
    // comes first. Only inside the game scene does the missing line get its own message.
    manager->OnSaveClick();
    EXPECT_EQ(ToastText(), LanguageTool::GetLanguageValue(LevelTipManager::kNotInGameText));
    EnterGameScene();
    DismissToast();
    manager->OnSaveClick();
    EXPECT_EQ(ToastText(), LanguageTool::GetLanguageValue(LevelTipManager::kNothingDrawnText));
    EXPECT_TRUE(manager->LvTipConfig.lvTipCfgs.empty());
    EXPECT_FALSE(std::filesystem::exists(manager->recordFile));
}

}  // namespace
}  // namespace lg::test
