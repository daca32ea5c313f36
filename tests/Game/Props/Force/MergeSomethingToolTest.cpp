// The merge prop grows by a quarter per merge, elastically over a second.

#include <gtest/gtest.h>

#include "Engine/Tween/Tweens.h"
#include "Game/Props/Force/ForceTestKit.h"
#include "Game/Props/Force/MergeSomethingTool.h"

namespace lg::test {
namespace {

using MergeSomethingToolTest = ForcePropTest;

TEST_F(MergeSomethingToolTest, ThreeMergesGrowItToOneAndThreeQuarters) {
    for (int gap : {70, 20, 0}) {  // each settling, each cutting the last short, all at once
        Restart();
        SceneObject* level = LoadLevel("Merge");
        ASSERT_NE(level, nullptr);
        Transform& blob = level->FindChild("Blob")->GetTransform();
        EXPECT_EQ(blob.LocalScale(), (Vec2{1, 1}));
        for (int merge = 0; merge < 3; ++merge) {
            Call(*level);
            Step(gap);
        }
        Step(70);
        EXPECT_NEAR(blob.LocalScale().x, 1.75f, 1e-4f) << "gap " << gap;
        EXPECT_NEAR(blob.LocalScale().y, 1.75f, 1e-4f) << "gap " << gap;
        EXPECT_FLOAT_EQ(level->FindChild("Blob")->GetComponent<MergeSomethingTool>()->mergeScale, 1.75f);
    }
}

}  // namespace
}  // namespace lg::test
