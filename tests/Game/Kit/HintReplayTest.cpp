// A hint recorded by the recorder on the fixture level and replayed through
// the input path: the replayed line gets the recorded line's verdict, on the
// same frame after the line is drawn, every time.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/Time.h"
#include "Engine/Storage/AtomicFile.h"
#include "Framework/Localization/LanguageTool.h"
#include "Game/Drawing/Line.h"
#include "Game/Drawing/StrokeReplay.h"
#include "Game/Hint/LevelTipConfig.h"
#include "Game/Kit/HintWorld.h"
#include "support/StrokeScript.h"

namespace lg::test {
namespace {

/// The first verdict after a line: which, and how many frames after EndDraw.
struct Verdict {
    GameEventID id = GameEventID::TimerEnd;  // none yet
    int framesAfterLine = -1;
    bool operator==(const Verdict&) const = default;
};

class VerdictWatch {
public:
    VerdictWatch() {
        EventUtil::AddListener(GameEventID::EndDraw, EventHandlerFn::Function(this, [this](const EventArg&) {
                                   mLineFrame = int(Time::FrameCount());
                               }));
        for (GameEventID id : {GameEventID::GameWin, GameEventID::GameFail})
            EventUtil::AddListener(id, EventHandlerFn::Function(this, [this, id](const EventArg&) {
                                       if (verdict.framesAfterLine < 0)
                                           verdict = {id, int(Time::FrameCount()) - mLineFrame};
                                   }));
    }
    ~VerdictWatch() {
        for (GameEventID id : {GameEventID::EndDraw, GameEventID::GameWin, GameEventID::GameFail})
            EventUtil::RemoveListener(id, EventHandlerFn::Function(this, nullptr));
    }
    Verdict verdict;

private:
    int mLineFrame = 0;
};

class HintReplayTest : public HintWorldTest {
protected:
    void SetUp() override {
        HintWorldTest::SetUp();
        manager = MakeManager("Hints/DebugTipManager");
        runner = MakeRunner();
        ASSERT_TRUE(manager && runner);
        manager->recordFile = (DataDir() / "BasicHints.json").string();
        EnterGameScene();
        drawer = StrokeScript::MakeDrawer();
        ASSERT_TRUE(drawer);
        runner->Init(nullptr);  // places level 1, the fixture level
        ASSERT_TRUE(runner->levelObject);
        DismissToast();  // the hand's no-hint toast, which would take the touches
        Step();
    }
    /// Runs until a verdict, at most 10 s.
    Verdict RunToVerdict(VerdictWatch& watch) {
        for (int i = 0; i < 600 && watch.verdict.framesAfterLine < 0; ++i) Step();
        return watch.verdict;
    }
    /// The level again with drawing allowed, as the in-level screen replays it.
    void Replay() {
        drawer->Clear();
        runner->ReplayGame();
        drawer->isCanDraw = true;
        DismissToast();
        Step();
    }

    LevelTipManager* manager = nullptr;
    BasicLevelLogic* runner = nullptr;
    LinesDrawer* drawer = nullptr;
};

TEST_F(HintReplayTest, ARecordedHintReplaysToTheSameVerdictOnTheSameFrame) {
    // Without a line the rock falls on the character.
    Verdict fallen;
    {
        VerdictWatch watch;
        StrokeScript stroke(GetWorld());
        stroke.Draw({{-3, 4}, {-2.4f, 4}});  // a short stroke far off: the level comes to life
        Step(stroke.Frames());
        fallen = RunToVerdict(watch);
    }
    EXPECT_EQ(fallen.id, GameEventID::GameFail);

    // The designer draws a bridge over the pillars and saves it as the hint.
    Replay();
    Verdict recorded;
    {
        VerdictWatch watch;
        StrokeScript stroke(GetWorld());
        stroke.Draw({{-1.7f, -0.6f}, {1.7f, -0.6f}});
        Step(stroke.Frames());
        ASSERT_TRUE(manager->pendingRecord);
        EXPECT_EQ(manager->pendingRecord->LvName, "Level_001");
        recorded = RunToVerdict(watch);
    }
    ASSERT_EQ(recorded.id, GameEventID::GameWin) << "the bridge shields the character";
    DismissToast();
    manager->OnSaveClick();
    EXPECT_EQ(ToastText(), "Level_001" + LanguageTool::GetLanguageValue(LevelTipManager::kSavedSuffixText));

    // The hint as the file holds it.
    std::string error;
    auto text = AtomicFile::Read(manager->recordFile, error);
    ASSERT_TRUE(text) << error;
    LevelTipConfig saved = LevelTipConfig::FromJson(nlohmann::json::parse(*text), "saved");
    LvTipCfg hint;
    ASSERT_TRUE(saved.GetLvCfg("Level_001", hint));
    ASSERT_GT(hint.linePoints.size(), 10u);
    std::vector<Vec2> points;
    for (const Vec3& p : hint.linePoints) points.push_back(p.XY());

    // Replayed through the input path, twice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        Replay();
        VerdictWatch watch;
        const int frames = StrokeReplay::Queue(*StrokeReplay::ScriptFor(GetWorld()), *Camera::Main(), points);
        Step(frames);
        Line* line = drawer->FirstLine();
        ASSERT_TRUE(line);
        ASSERT_EQ(line->points.size(), points.size()) << "the same line";
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(line->points[i].x, points[i].x, 1e-4f) << i;
            EXPECT_NEAR(line->points[i].y, points[i].y, 1e-4f) << i;
        }
        EXPECT_EQ(RunToVerdict(watch), recorded);
    }
}

}  // namespace
}  // namespace lg::test
