// Fresh attempts of one level through the whole game headless: the same
// stroke on the same frame plays the same, frame for frame, whether it is
// the first attempt of the process or comes after careless others.

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Level/BasicLevelLogic.h"
#include "support/GameFixture.h"
#include "support/TempDataDir.h"
#include "tools/hintfinder/LevelTrials.h"
#include "tools/levelstats/CarelessStrokes.h"

namespace lg::hintfinder {
namespace {

/// One frame of an attempt: every body of the level (x, y, rotation) and
/// the touching pairs.
struct TracedFrame {
    std::vector<float> poses;
    size_t touching = 0;
    bool operator==(const TracedFrame&) const = default;
};

struct TracedAttempt {
    std::vector<TracedFrame> frames;
    AutoplayVerdict verdict = AutoplayVerdict::NoLevel;
};

class LevelTrialsTest : public test::TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        test::ResetGameStatics();
        Resources::SetRoots({std::string(LG_TEST_FIXTURES_DIR) + "/Trials", test::GameFixtureRoot(), LG_RESOURCES_DIR, std::string(LG_GENERATED_DIR) + "/Resources"});
        Layers::ResetDefaults();
    }
    void TearDown() override {
        test::ResetGameStatics();
        TempDataDirTest::TearDown();
    }

    /// A new game at `level`: `before` careless strokes (lines of every
    /// shape, at many moments), then the hint drawn `wait` frames after the
    /// level is placed, traced.
    TracedAttempt Play(int level, int before, int wait) {
        LevelTrials trials(level);
        EXPECT_TRUE(trials.Ready()) << trials.Error();
        const std::vector<Vec2> hint = trials.HintPoints();
        EXPECT_FALSE(hint.empty());
        levelstats::StrokeRandom random(levelstats::LevelSeed(1, level));
        for (int i = 0; i < before; ++i) {
            const levelstats::CarelessStroke stroke = levelstats::NextCarelessStroke(random);
            trials.Attempt(stroke.waypoints, stroke.waitFrames, nullptr);
        }
        TracedAttempt traced;
        trials.SetAfterFrame([&traced] {
            TracedFrame frame;
            BasicLevelLogic* runner = BasicLevelLogic::Instance();
            if (SceneObject* placed = runner ? runner->levelObject.Get() : nullptr)
                placed->Visit([&frame](SceneObject& o) {
                    if (!o.GetComponent<Rigidbody2D>()) return;
                    const Transform& t = o.GetTransform();
                    frame.poses.insert(frame.poses.end(), {t.Position().x, t.Position().y, t.Rotation()});
                });
            frame.touching = World::Current()->System<PhysicsWorld>().TouchingPairCount();
            traced.frames.push_back(std::move(frame));
        });
        traced.verdict = trials.Attempt(hint, wait, nullptr).verdict;
        trials.SetAfterFrame({});
        test::ResetGameStatics();
        return traced;
    }
    LogCapture mQuiet;
};

TEST_F(LevelTrialsTest, AnAttemptPlaysTheSameFirstAndAfterOthers) {
    for (int wait : {0, 25}) {
        SCOPED_TRACE(testing::Message() << "drawn " << wait << " frames after the level is placed");
        const TracedAttempt first = Play(1, 0, wait);
        const TracedAttempt later = Play(1, 6, wait);
        EXPECT_EQ(first.verdict, AutoplayVerdict::Won);
        EXPECT_EQ(later.verdict, first.verdict);
        ASSERT_EQ(later.frames.size(), first.frames.size());
        ASSERT_FALSE(first.frames.empty());
        EXPECT_FALSE(first.frames.back().poses.empty());
        for (size_t i = 0; i < first.frames.size(); ++i) {
            ASSERT_EQ(later.frames[i].poses, first.frames[i].poses) << "frame " << i;
            ASSERT_EQ(later.frames[i].touching, first.frames[i].touching) << "frame " << i;
        }
    }
}

}  // namespace
}  // namespace lg::hintfinder
