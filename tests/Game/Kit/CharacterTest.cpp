// The character to protect wears the player's skin and switches poses on the
// win and on the fail zones that concern it; the pose switch refuses models
// of the wrong shape; the simpler figure fades out and its fade ends with it.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Core/EventUtil.h"
#include "Game/Character/HelpPlayer.h"
#include "Game/Character/MatchstickMen.h"
#include "Game/Character/ModelCtrl.h"
#include "Game/Character/SkinModels.h"
#include "Game/Data/UserInfo.h"
#include "Game/Kit/KitWorld.h"

namespace lg::test {
namespace {

// Places the player template, gives it a Step to put on its skin, then sends events and reads the
// outcome off the scene tree. A skin root holds one model, the model holds the poses, and the
// active pose is the one shown. Skin id, template lookup and event listeners are reached through
// static calls, so each test sets them up before placing a character.
class CharacterTest : public KitWorldTest {
protected:
    // The lookup is static and outlives the test's world. It is emptied here because one test
    // points it at templates that do not exist, and later tests would otherwise look for their
    // skins there.
    void TearDown() override {
        SkinModels::SetTemplateLookup({});
        KitWorldTest::TearDown();
    }
    // Both tags are set before the caller's first Step. Returns null when the template cannot be
    // placed, which is why callers assert on the result before using it.
    HelpPlayer* PlaceCharacter(const std::string& winTag = "", const std::string& failTag = "Player") {
        SceneObject* object = Place("Props/Player");
        if (!object) return nullptr;
        auto* player = object->GetComponent<HelpPlayer>();
        player->WinStringTag = winTag;
        player->FailStringTag = failTag;
        return player;
    }
    /// The name of the one pose shown, or "" when none or several are.
    static std::string ShownPose(const HelpPlayer& player) {
        // The handle may be empty, and a skin root with no model or several has no single pose to
        // name. Both end as "", which equals none of the expected pose names.
        SceneObject* skin = player.skinModel.Get();
        if (!skin || skin->ChildCount() != 1) return "";
        std::string shown;
        SceneObject* model = skin->Child(0);
        for (size_t i = 0; i < model->ChildCount(); ++i)
            if (model->Child(i)->ActiveSelf()) {
                // A second active pose spoils the answer on purpose: a switch that shows the new
                // pose but forgets to hide the old one must not pass by the order of the children.
                if (!shown.empty()) return "";
                shown = model->Child(i)->Name();
            }
        return shown;
    }
    // Gives "" without a skin or a renderer, so a missing picture fails as an unequal path instead
    // of a null access.
    static std::string ShownSprite(const HelpPlayer& player) {
        auto* sprite = player.skinModel ? player.skinModel->GetComponentInChildren<SpriteRenderer>() : nullptr;
        return sprite ? sprite->Sprite() : "";
    }
};

TEST_F(CharacterTest, WearsTheCurrentSkinInTheIdlePose) {
    // Skin 0 has the same id as the default model inside the template ('ModelCtrl/Skin_0'), the
    // other two differ from it. The swap has to leave one model in both situations.
    for (int skin : {0, 3, 7}) {
        SCOPED_TRACE(skin);
        UserInfo::SetCurSkinID(skin);
        HelpPlayer* player = PlaceCharacter();
        ASSERT_TRUE(player);
        Step();
        EXPECT_EQ(player->skinId, skin);
        ASSERT_TRUE(player->skinModel);
        EXPECT_EQ(player->skinModel->Name(), "PlayerSkin_" + std::to_string(skin));
        EXPECT_EQ(player->skinModel->Parent(), &player->modelCtrl->Owner());
        EXPECT_EQ(player->modelCtrl->Owner().ChildCount(), 1u) << "the default model is gone";
        EXPECT_EQ(ShownPose(*player), "idle");
        EXPECT_EQ(ShownSprite(*player), "Sprites/Character/Skin_" + std::to_string(skin) + "/idle");
        // The Step after Destroy gives the world a frame to finish the removal before the next
        // skin is placed.
        Destroy(&player->Owner());
        Step();
    }
}

TEST_F(CharacterTest, PosesFollowTheZonesWhoseTextsTheTagsContain) {
    struct Case {
        const char* what;
        std::string winTag, failTag;
        GameEventID event;
        std::string payload;
        const char* pose;
    };
    // The payload is searched for inside the tag, not the other way round, so one tag can list
    // several texts: "Water" is found in "Spikes|Water", "Lava" is not, and "spikes" does not
    // match "Spikes".
    const Case cases[] = {
        {"fail text inside the tag", "", "Spikes|Water", GameEventID::FailTrigger, "Water", "die"},
        {"fail text not in the tag", "", "Spikes|Water", GameEventID::FailTrigger, "Lava", "idle"},
        {"case counts", "", "Spikes", GameEventID::FailTrigger, "spikes", "idle"},
        {"the referee's blank win", "", "", GameEventID::GameWin, "", "victory"},
        {"a win text in the tag", "Goal_A Goal_B", "", GameEventID::GameWin, "Goal_B", "victory"},
        {"a win text not in the tag", "Goal_A", "", GameEventID::GameWin, "Goal_C", "idle"},
        {"a win does not kill", "", "", GameEventID::FailTrigger, "Water", "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HelpPlayer* player = PlaceCharacter(c.winTag, c.failTag);
        ASSERT_TRUE(player);
        Step();
        // The pose is read with no Step in between, so the handlers must have switched it by the
        // time SendMessage returns.
        EventUtil::SendMessage(c.event, EventArg(c.payload));
        EXPECT_EQ(ShownPose(*player), c.pose);
        Destroy(&player->Owner());
        Step();
    }
}

TEST_F(CharacterTest, AWinTurnsEveryConcernedCharacterAndListenersEndWithThem) {
    HelpPlayer* a = PlaceCharacter("Star");
    HelpPlayer* b = PlaceCharacter("Flag");
    ASSERT_TRUE(a && b);
    Step();
    // The message reaches both listeners and each compares it with its own tag, so only the
    // character tagged "Star" turns.
    EventUtil::SendMessage(GameEventID::GameWin, EventArg(std::string("Star")));
    EXPECT_EQ(ShownPose(*a), "victory");
    EXPECT_EQ(ShownPose(*b), "idle");

    Destroy(&a->Owner());
    Destroy(&b->Owner());
    Step();
    // HasListener asks about the event as a whole, so it turns false only when both characters
    // have removed their handlers. One left behind would still be called on the next win.
    EXPECT_FALSE(EventUtil::HasListener(GameEventID::GameWin));
    EXPECT_FALSE(EventUtil::HasListener(GameEventID::FailTrigger));
}

TEST_F(CharacterTest, AMissingSkinLeavesTheCharacterWithoutAModel) {
    UserInfo::SetCurSkinID(1);
    // Replaced before the character is placed, since the skin is looked up during the Step below.
    // Id 1 becomes "Props/NoSuchSkin_1", which cannot be loaded.
    SkinModels::SetTemplateLookup([](int id) { return "Props/NoSuchSkin_" + std::to_string(id); });
    LogCapture log;
    HelpPlayer* player = PlaceCharacter();
    ASSERT_TRUE(player);
    Step();
    EXPECT_TRUE(log.Contains("No skin model for skin 1", LogLevel::Error));
    EXPECT_FALSE(player->skinModel);
    EXPECT_EQ(player->modelCtrl->Owner().ChildCount(), 0u) << "the default model was destroyed";
    log.Clear();
    // "Player" is the default fail tag of PlaceCharacter, so this message does ask for a pose
    // change. With any other text the count below would be zero without testing anything.
    EventUtil::SendMessage(GameEventID::FailTrigger, EventArg(std::string("Player")));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "no pose set to change";
}

TEST_F(CharacterTest, ThePoseSwitchRefusesModelsOfTheWrongShape) {
    LogCapture log;
    HelpPlayer* player = PlaceCharacter();
    ASSERT_TRUE(player);
    Step();
    ModelCtrl& ctrl = *player->modelCtrl;

    // Four poses: refused, and no pose changes follow.
    SceneObject* four = Place("Kit/SkinFourPoses");
    // A new controller has no poses from an earlier Init, so HasPoses tells here whether the
    // refused model was taken.
    ModelCtrl& fresh = *SceneObject::Create("Preview")->AddComponent<ModelCtrl>();
    fresh.Init(four, ModelStateType::die);
    EXPECT_TRUE(log.Contains("must hold 3 poses, it holds 4", LogLevel::Error));
    EXPECT_FALSE(fresh.HasPoses());
    // All four still active means the count is checked before any pose is touched; a switch begun
    // too early would have hidden some.
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(four->Child(0)->Child(i)->ActiveSelf()) << i;

    // A root with two models: refused with the skin's name.
    log.Clear();
    SceneObject* two = SceneObject::Create("TwoModels");
    SceneObject::Create("A", two);
    SceneObject::Create("B", two);
    fresh.Init(two, ModelStateType::idle);
    EXPECT_TRUE(log.Contains("skin 'TwoModels' must hold exactly one model, it holds 2", LogLevel::Error));

    // Three poses, one of them misnamed: the others switch, the missing one is reported on every change.
    log.Clear();
    SceneObject* noDie = Place("Kit/SkinNoDie");
    // Victory exists in this model, yet 'die' is reported: a change goes through every pose to
    // switch it on or off, not just the one to be shown.
    ctrl.Init(noDie, ModelStateType::victory);
    EXPECT_TRUE(log.Contains("pose 'die' is missing", LogLevel::Error));
    EXPECT_TRUE(noDie->Child(0)->FindChild("victory")->ActiveSelf());
    EXPECT_FALSE(noDie->Child(0)->FindChild("idle")->ActiveSelf());
    log.Clear();
    ctrl.SetState(ModelStateType::idle);
    // Exactly one error, for the one missing pose; the two that exist add none.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(CharacterTest, ADefaultModelWithoutTheMarkerStays) {
    LogCapture log;
    // Placed under an inactive holder, so the model can be renamed before the character wakes.
    SceneObject* holder = SceneObject::Create("Holder");
    holder->SetActive(false);
    SceneObject* player = Place("Props/Player", holder);
    player->FindChild("ModelCtrl/Skin_0")->SetName("Default");
    holder->SetActive(true);
    Step();
    EXPECT_TRUE(log.Contains("default model 'Default' is not named 'Skin_<id>'", LogLevel::Error));
    // One child that is still called 'Default' shows both halves: the model was not destroyed, and
    // no skin was added beside it.
    EXPECT_EQ(player->FindChild("ModelCtrl")->ChildCount(), 1u);
    EXPECT_TRUE(player->FindChild("ModelCtrl/Default"));
}

TEST_F(CharacterTest, TheFigureFadesOutAndItsFadeEndsWithIt) {
    SceneObject* figure = Place("Props/MatchstickMen");
    ASSERT_TRUE(figure);
    auto* men = figure->GetComponent<MatchstickMen>();
    auto* sprite = figure->GetComponent<SpriteRenderer>();
    men->FailFadeAnim();
    // 8 half swings in 2.4 s make 0.3 s each, so this stops at the lowest point and the next wait
    // at full alpha. The tolerance allows for a frame that lands slightly off the turn.
    StepSeconds(0.3f);
    EXPECT_NEAR(sprite->GetColor().a, MatchstickMen::kFadeAlpha, 0.06f) << "down after one half swing";
    StepSeconds(0.3f);
    EXPECT_NEAR(sprite->GetColor().a, 1.0f, 0.06f) << "and back";
    // 0.3 + 0.3 + 1.9 = 2.5 s, just past the end of the fade at 2.4 s.
    StepSeconds(1.9f);
    EXPECT_FALSE(figure->ActiveSelf()) << "hidden after 8 half swings (2.4 s)";

    // A figure destroyed mid-fade: its fade dies with it, nothing is called later.
    SceneObject* second = Place("Props/MatchstickMen");
    second->GetComponent<MatchstickMen>()->FailFadeAnim();
    StepSeconds(1.0f);
    // Makes sure the fade is really running when the figure goes; otherwise the check at the end
    // would prove nothing.
    EXPECT_TRUE(Tweens::IsTweening(second->GetComponent<SpriteRenderer>()));
    Destroy(second);
    // The fade had 1.4 s left, so 2 s of stepping passes the moment at which its end would have
    // been called.
    StepSeconds(2.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace
}  // namespace lg::test
