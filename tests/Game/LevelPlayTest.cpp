// Whole level attempts through the real start-up: Start -> Main -> Game, a
// stroke drawn with the real input path on a fixture level, the countdown,
// the referee's verdict and what the flow makes of it.

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/UI/Text.h"
#include "Framework/Config/LevelCfg.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "Game/Drawing/Line.h"
#include "Game/Flow/GameController.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Level/BasicLevelLogic.h"
#include "Game/UI/Screens/UIGame/UIGame.h"
#include "support/SdkStandIn.h"
#include "support/GameFixture.h"
#include "support/RenderFixture.h"

namespace lg::test {
namespace {

// A tent over the hero of level 1: the rock rolls off it to the right.
const std::vector<Vec2> kTent = {{-1.7f, -2.7f}, {0, -1.3f}, {1.7f, -2.7f}};
// A short line far to the left, where it protects nothing.
const std::vector<Vec2> kAside = {{-3.2f, 0.5f}, {-2.2f, 0.5f}};

class LevelPlayTest : public GameTest {
protected:
    static LevelInfo Basic() { return UserInfo::GetLevelInfoByType(LevelType::Basic); }
    std::string CountdownText() { return Label(GamePath(UIGame::kCountdown)); }
    bool CountdownShown() {
        SceneObject* o = GetWorld().FindObject(GamePath(UIGame::kCountdown));
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t && t->Enabled();
    }
};

TEST_F(LevelPlayTest, ATentOverTheHeroWinsAndTheProgressIsSaved) {
    LevelCfgMgr::Instance().Dict()[100001].countdownSeconds = 5;  // the shipped row is the designers' to tune
    ASSERT_TRUE(EnterLevel(1));
    EXPECT_FALSE(CountdownShown()) << "no countdown before the line";
    DrawStroke(kTent);
    ASSERT_TRUE(LinesDrawer::Instance()->HasKeptLine());
    EXPECT_FALSE(LinesDrawer::Instance()->isCanDraw) << "one stroke per attempt";
    EXPECT_EQ(SdkStandIn::Current().Count("onEvent(text:Game_DrawLine, text:level, text:100001)"), 1u);
    Step();
    EXPECT_TRUE(CountdownShown());
    EXPECT_EQ(CountdownText(), "5");
    Step(60);
    EXPECT_EQ(CountdownText(), "4") << "the countdown runs";

    ASSERT_EQ(StepUntilVerdict(), GameEventID::GameWin);
    EXPECT_FALSE(CountdownShown());
    EXPECT_EQ(Basic().CurSelectLv, 1) << "advanced only after the win animation";
    ASSERT_TRUE(StepUntil([] { return UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv == 2; }, 130));
    EXPECT_EQ(Basic(), (LevelInfo{2, 2, LevelType::Basic}));
    EXPECT_EQ(SdkStandIn::Current().Count("levelEnd(text:100001, i32:0)"), 1u);
    Reopen();
    UserData::Load();
    EXPECT_EQ(Basic(), (LevelInfo{2, 2, LevelType::Basic})) << "saved";
}

TEST_F(LevelPlayTest, ALineThatMissesFailsAndTheLevelIsPlayedAgain) {
    ASSERT_TRUE(EnterLevel(1));
    SceneObject* before = Runner().levelObject.Get();
    DrawStroke(kAside);
    ASSERT_TRUE(LinesDrawer::Instance()->HasKeptLine());
    ASSERT_EQ(StepUntilVerdict(), GameEventID::GameFail);
    EXPECT_TRUE(CountdownShown() == false) << "stopped by the verdict";
    ASSERT_TRUE(StepUntil([] { return SdkStandIn::Current().Count("showInterstitialAd(text:IV_Fail, i32:0)") == 1; }, 130));
    Step();  // the interstitial's close comes on the next frame
    EXPECT_NE(Runner().levelObject.Get(), before) << "placed again";
    EXPECT_EQ(LinesDrawer::Instance()->FirstLine(), nullptr) << "the line is cleared";
    EXPECT_TRUE(LinesDrawer::Instance()->isCanDraw);
    EXPECT_EQ(Basic(), (LevelInfo{1, 1, LevelType::Basic}));

    DrawStroke(kTent);  // and it can be won now
    EXPECT_EQ(StepUntilVerdict(), GameEventID::GameWin);
}

TEST_F(LevelPlayTest, ARockInTheTrapFailsAtOnce) {
    ASSERT_TRUE(EnterLevel(2));
    DrawStroke(kAside);
    size_t drawn = mEvents.size();
    ASSERT_EQ(StepUntilVerdict(240), GameEventID::GameFail) << "before the 5 s countdown ends";
    for (size_t i = drawn; i < mEvents.size(); ++i) EXPECT_NE(mEvents[i], GameEventID::TimerEnd);
}

TEST_F(LevelPlayTest, AWinZoneLevelIsWonOnlyWhenTheLineReachesTheGoal) {
    struct Case {
        const char* what;
        std::vector<Vec2> stroke;
        GameEventID verdict;
    } cases[] = {
        {"into the goal", {{0.9f, -1.0f}, {2.1f, -1.0f}}, GameEventID::GameWin},
        {"beside the goal", {{-2.6f, -1.0f}, {-1.4f, -1.0f}}, GameEventID::GameFail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData::Load();
        ASSERT_TRUE(EnterLevel(3));
        DrawStroke(c.stroke);
        EXPECT_EQ(StepUntilVerdict(), c.verdict);
        Step(130);
        Root().ChangeSceneState(SceneState::Main);
        ASSERT_TRUE(StepUntilScene(SceneState::Main));
    }
}

TEST_F(LevelPlayTest, APictureMidPlayShowsTheLevelTheLineAndTheScreen) {
    ASSERT_TRUE(EnterLevel(1));
    DrawStroke(kTent);
    Step(70);  // the rock is on its way down, the countdown at 4
    std::string file = OutputPath("level_mid_play.png");
    ASSERT_TRUE(SaveScreenshot(file));
    PixelImage image = GetWorld().System<RenderSystem>().Capture();
    ASSERT_FALSE(image.Empty());
    auto pixel = [&](Vec2 world) {
        Vec2 p = Camera::Main()->WorldToScreenPoint(world);
        return image.At(int(p.x), int(p.y));
    };
    Color hero = pixel({0, -2.6f});
    EXPECT_GT(hero.r, hero.b + 0.3f) << "the hero's orange: " << Describe(hero);
    // The red start of the line's gradient: the tent's left leg, left of the
    // hero and below the countdown's red digits.
    int lineInk = 0;
    Vec2 heroAt = Camera::Main()->WorldToScreenPoint({-0.6f, 0});
    for (int y = image.height / 2; y < image.height; ++y)
        for (int x = 0; x < int(heroAt.x); ++x) {
            Color c = image.At(x, y);
            lineInk += c.r > 0.85f && c.g < 0.4f && c.b > 0.3f ? 1 : 0;
        }
    EXPECT_GT(lineInk, 600) << "the tent is drawn";
    EXPECT_EQ(Label(GamePath(UIGame::kTxtLevelNum)), "Level 1");
}

}  // namespace
}  // namespace lg::test
