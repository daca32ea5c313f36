// What a quick replay leaves behind: the props of a destroyed level stop
// listening and their tweens end, so nothing calls back into them; and the
// operations levels bind are all there by name.

#include <gtest/gtest.h>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Core/EventUtil.h"
#include "Game/Props/Force/Bullet.h"
#include "Game/Props/Force/ForceTestKit.h"
#include "Game/Props/Force/MergeSomethingTool.h"
#include "Game/Props/Force/Portal.h"

namespace lg::test {
namespace {

using ForcePropLifecycleTest = ForcePropTest;

TEST_F(ForcePropLifecycleTest, AReplayMidActionCallsNothingOnTheDestroyedProps) {
    for (const char* name : {"Merge", "Portal", "Bullet", "PhysicsTool", "Spawner"}) {
        Restart();
        SceneObject* level = LoadLevel(name);
        ASSERT_NE(level, nullptr) << name;
        Step(5);
        if (auto* blob = Find<MergeSomethingTool>(*level, "Blob")) blob->OnMergeTrigger();
        if (auto* portal = Find<Portal>(*level, "PortalA")) portal->PlayInAnim();
        Step(10);
        Destroy(level);
        SceneObject* again = LoadLevel(name);  // the replay, in the same frame
        ASSERT_NE(again, nullptr) << name;
        SendEndDraw();
        Step(120);
        SendEndDraw();
        EXPECT_EQ(Tweens::ActiveCount(), 0u) << name << ": the old level's tweens ended with it";
        Destroy(again);
        Step();
        SendEndDraw();  // no listener of a destroyed prop is called (the sanitizers watch)
        EXPECT_FALSE(EventUtil::HasListener(GameEventID::EndDraw)) << name << ": every listener left";
    }
}

TEST_F(ForcePropLifecycleTest, BoundOperationsAreRegisteredByName) {
    struct Op {
        const char* type;
        const char* call;
        ArgKind arg;
    };
    const Op ops[] = {
        {"Portal", "TP", ArgKind::Object},          {"Portal", "PushOut", ArgKind::Object},
        {"Portal", "PlayInAnim", ArgKind::None},    {"Portal", "RandomTorque", ArgKind::None},
        {"PhysicsTool", "PhysicsDoSomething", ArgKind::None},
        {"RoateTool", "Join", ArgKind::List},       {"RoateTool", "FixedJoint", ArgKind::Object},
        {"RoateTool", "HingeJoint", ArgKind::Object}, {"RoateTool", "SpringJoint", ArgKind::Object},
        {"MergeSomethingTool", "OnMergeTrigger", ArgKind::None},
        {"Bullet", "IsTrigger", ArgKind::None},     {"Bowstring", "OnEndDraw", ArgKind::None},
    };
    for (const Op& op : ops) {
        const ComponentType* type = TypeRegistry::Find(op.type);
        ASSERT_NE(type, nullptr) << op.type;
        const OperationInfo* info = type->FindOperation(op.call);
        ASSERT_NE(info, nullptr) << op.type << "." << op.call;
        EXPECT_EQ(info->argKind, op.arg) << op.type << "." << op.call;
    }
}

}  // namespace
}  // namespace lg::test
