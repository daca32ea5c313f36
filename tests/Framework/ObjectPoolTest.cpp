// Object pools: start-up by config, advance making over frames, reuse,
// recycling only what a pool spawned, the instance limit and idle trimming.

#include <gtest/gtest.h>

#include "Engine/Core/Resources.h"
#include "Engine/Template/Register.h"
#include "Engine/Template/Template.h"
#include "Framework/Pool/ObjectPool.h"
#include "support/WorldFixture.h"

namespace lg::test {

/// Counts how often a pooled instance woke up.
class PoolProbe : public Component {
public:
    int enables = 0;
    // Stays 0 while an instance has never been active, which shows that advance making does not
    // wake it.
    int creates = 0;

protected:
    void OnCreate() override { ++creates; }
    void OnEnable() override { ++enables; }
};
LG_REGISTER_COMPONENT(PoolProbe) {}

namespace {

// Never part of the bullet template, so asking a pool for it must fail.
class Absent : public Component {};

class ObjectPoolTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        MakeRoot();
    }
    // Separate from SetUp because a test that restarts the world has to build these two objects
    // again; the old pointers are no use after that.
    void MakeRoot() {
        root = SceneObject::Create("Root");
        pools = SceneObject::Create("Pools", root)->AddComponent<ObjectPool>();
    }
    TemplateRef Bullet() { return TemplateRef("Pool/Bullet"); }
    /// A pool whose advance instances are all made.
    SpawnPool* ReadyPool(const std::string& name, int capacity) {
        // Creation only begins the advance making; the frames stepped next complete it, so tests
        // start with exactly `capacity` idle instances.
        SpawnPool* pool = pools->CreateObjectPool(name, Bullet(), nullptr, capacity);
        Step(ObjectPool::kAdvanceFrames);
        return pool;
    }
    // Keeps a null entry for a spawn that was refused, so the result has `count` entries in any
    // case.
    std::vector<SceneObject*> SpawnMany(const std::string& name, int count) {
        std::vector<SceneObject*> out;
        for (int i = 0; i < count; ++i) out.push_back(pools->CreateObjectByType<SceneObject>(name));
        return out;
    }
    /// Steps until `seconds` of unscaled time have passed since the call.
    void StepSeconds(float seconds) { Step(int(seconds * 60.0f + 0.5f)); }

    SceneObject* root = nullptr;
    ObjectPool* pools = nullptr;
};

TEST_F(ObjectPoolTest, InitMakesEachConfiguredPoolOnceAndSkipsARepeatedName) {
    SceneObject* object = Resources::Load<Template>("Pool/Root")->Instantiate(root);
    auto* fromTemplate = object->GetComponent<ObjectPool>();
    ASSERT_NE(fromTemplate, nullptr);
    // There are three entries but only two names, as BasicBullet appears twice.
    ASSERT_EQ(fromTemplate->PoolConfigs.size(), 3u);

    LogCapture log;
    fromTemplate->Init();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("BasicBullet", LogLevel::Error));

    ASSERT_EQ(object->ChildCount(), 2u);
    EXPECT_EQ(object->Child(0)->Name(), "BasicBullet");
    EXPECT_EQ(object->Child(1)->Name(), "Missile");
    SpawnPool* bullets = fromTemplate->GetObjectPool("BasicBullet");
    ASSERT_NE(bullets, nullptr);
    // The instances live in a group one level below the object that carries the pool's name.
    EXPECT_EQ(bullets->Group().Parent(), object->Child(0));
    Step(ObjectPool::kAdvanceFrames);
    EXPECT_EQ(bullets->IdleCount(), 2) << "the first entry's capacity, not the repeated one's";
    EXPECT_EQ(fromTemplate->GetObjectPool("Missile")->IdleCount(), 3);

    log.Clear();
    // Asking for a name that is taken logs an error and returns the existing pool, not null.
    EXPECT_EQ(fromTemplate->CreateObjectPool("Missile", Bullet(), nullptr, 9),
              fromTemplate->GetObjectPool("Missile"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(ObjectPoolTest, AdvanceInstancesAreSpreadOverSixFramesWithoutWaking) {
    struct Case {
        int capacity;
        // After n of the six batches, the idle count is capacity * n / 6 rounded down. Capacity 12
        // gives 2, 4, 6 and so on; capacity 5 gives 0, 1, 2, 3, 4, 5; capacity 1 stays at 0 until
        // the sixth. The first batch falls within the creation call.
        std::vector<int> idleAfterEachFrame;  // the creation call, then each frame
    };
    for (const Case& c : {Case{12, {2, 4, 6, 8, 10, 12, 12, 12}}, Case{5, {0, 1, 2, 3, 4, 5, 5}},
                          Case{1, {0, 0, 0, 0, 0, 1, 1}}}) {
        std::string name = fmt::format("P{}", c.capacity);
        SpawnPool* pool = pools->CreateObjectPool(name, Bullet(), nullptr, c.capacity);
        // The count right after creation is the first entry, so the loop steps one frame fewer
        // than the list has entries.
        std::vector<int> seen{pool->IdleCount()};
        while (seen.size() < c.idleAfterEachFrame.size()) {
            Step();
            seen.push_back(pool->IdleCount());
        }
        EXPECT_EQ(seen, c.idleAfterEachFrame) << "capacity " << c.capacity;
        for (size_t i = 0; i < pool->Group().ChildCount(); ++i) {
            SceneObject* idle = pool->Group().Child(i);
            EXPECT_FALSE(idle->ActiveInHierarchy());
            EXPECT_EQ(idle->GetComponent<PoolProbe>()->creates, 0) << "an idle instance never woke";
        }
    }
}

TEST_F(ObjectPoolTest, SpawnReusesIdleInstancesAtTheTemplatesPlacement) {
    SpawnPool* pool = ReadyPool("P", 2);
    auto* probe = pools->CreateObjectByType<PoolProbe>("P");
    ASSERT_NE(probe, nullptr);
    SceneObject& instance = probe->Owner();
    // Idle and spawned together stay at the two instances made in advance; a newly made one would
    // bring the sum to 3.
    EXPECT_EQ(pool->IdleCount() + pool->SpawnedCount(), 2) << "reused, not made";
    EXPECT_TRUE(instance.ActiveInHierarchy());
    EXPECT_EQ(probe->enables, 1);
    EXPECT_EQ(instance.Parent(), &pool->Group());
    EXPECT_TRUE(pool->IsSpawned(&instance));

    // Moved away and changed by its user, it comes back as new.
    SceneObject* elsewhere = SceneObject::Create("Elsewhere");
    // Parent, position and scale are all changed by the user. Recycling has to bring the parent
    // back, and the next spawn has to show the template's placement again.
    instance.SetParent(elsewhere);
    instance.GetTransform().SetLocalPosition({7, 7});
    instance.GetTransform().SetLocalScale(0.1f);
    pools->Recycle("P", &instance);
    EXPECT_FALSE(pool->IsSpawned(&instance));
    EXPECT_EQ(instance.Parent(), &pool->Group());
    EXPECT_FALSE(instance.ActiveSelf());
    EXPECT_EQ(pool->IdleCount(), 2);

    SceneObject* again = nullptr;
    // Both idle instances are taken out, so the one looked for must be among them whatever order
    // the pool hands them out in.
    for (SceneObject* o : SpawnMany("P", 2))
        if (o == &instance) again = o;
    ASSERT_EQ(again, &instance);
    EXPECT_EQ(again->GetTransform().LocalPosition(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(again->GetTransform().LocalRotation(), 30.0f);
    EXPECT_EQ(again->GetTransform().LocalScale(), Vec2(2, 2));
    // The probe pointer is still good because the instance was reused, and its count shows a
    // second waking.
    EXPECT_EQ(probe->enables, 2);
}

TEST_F(ObjectPoolTest, RecycleLeavesAnObjectThePoolDidNotSpawnWhereItIs) {
    ReadyPool("P", 1);
    SpawnPool* other = ReadyPool("Q", 1);
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* stranger = SceneObject::Create("Stranger", holder);
    SceneObject* fromOther = pools->CreateObjectByType<SceneObject>("Q");
    // Belongs to the pool but was never handed out, so it must not count as something to take
    // back.
    SceneObject* idle = pools->GetObjectPool("P")->Group().Child(0);

    // None of these was spawned by P: one is foreign, one was spawned by Q, and one is idle in P.
    // The calls with an unknown pool name and with null must do nothing either.
    for (SceneObject* o : {stranger, fromOther, idle}) pools->Recycle("P", o);
    pools->Recycle("NoSuchPool", fromOther);
    pools->Recycle("P", nullptr);

    EXPECT_EQ(stranger->Parent(), holder);
    EXPECT_TRUE(stranger->ActiveSelf());
    EXPECT_TRUE(other->IsSpawned(fromOther));
    EXPECT_TRUE(fromOther->ActiveInHierarchy());
    EXPECT_FALSE(pools->GetObjectPool("P")->IsSpawned(idle));
    EXPECT_EQ(pools->GetObjectPool("P")->IdleCount(), 1);
    EXPECT_EQ(pools->CreateObjectByType<SceneObject>("NoSuchPool"), nullptr);
}

TEST_F(ObjectPoolTest, RecycleAllEmptiesOnePoolOrEvery) {
    SpawnPool* a = ReadyPool("A", 1);
    SpawnPool* b = ReadyPool("B", 1);
    // One instance was made in advance, so this spawn reuses it and makes two more. After
    // recycling, all three stay idle, even though the capacity is 1.
    SpawnMany("A", 3);
    SpawnMany("B", 2);
    pools->RecycleAll("A");
    EXPECT_EQ(a->SpawnedCount(), 0);
    EXPECT_EQ(a->IdleCount(), 3);
    EXPECT_EQ(b->SpawnedCount(), 2);
    pools->RecycleAll();
    EXPECT_EQ(b->SpawnedCount(), 0);
    EXPECT_EQ(b->IdleCount(), 2);
}

TEST_F(ObjectPoolTest, IdleInstancesAboveCapacityGoAtMostTwentyPerThreeSecondCheck) {
    struct Case {
        int capacity, out;
        std::vector<int> idleAfterEachCheck;
    };
    // Each check removes at most 20 instances and never goes below the capacity. With 30 idle and
    // capacity 5, 25 are too many: 20 go and leave 10, then the last 5 go. With 45 and capacity 0
    // the counts are 25, 5, 0. With 12 and capacity 5, all 7 go at once.
    for (const Case& c : {Case{5, 12, {5}}, Case{5, 30, {10, 5}}, Case{0, 45, {25, 5, 0}}}) {
        // Each case gets a fresh world, so the pool name is free again and the objects have to be
        // rebuilt.
        Restart();
        MakeRoot();
        SpawnPool* pool = ReadyPool("P", c.capacity);
        SpawnMany("P", c.out);
        EXPECT_EQ(pool->SpawnedCount(), c.out);
        pools->RecycleAll("P");
        EXPECT_EQ(pool->IdleCount(), c.out);
        for (int expected : c.idleAfterEachCheck) {
            int before = pool->IdleCount();
            // At 60 frames a second, 179 frames are one short of 3 seconds, so nothing may go yet;
            // the next frame brings the check.
            Step(179);
            EXPECT_EQ(pool->IdleCount(), before) << "no check before 3 s";
            Step();
            EXPECT_EQ(pool->IdleCount(), expected) << c.out << " out, capacity " << c.capacity;
        }
        // Nine more seconds cover three checks, and none of them may trim below the capacity.
        StepSeconds(9);
        EXPECT_EQ(pool->IdleCount(), c.capacity) << "nothing below the capacity goes";
    }
}

TEST_F(ObjectPoolTest, TheFiveHundredAndFirstInstanceIsNotMade) {
    // With capacity 0 nothing is made in advance, so every instance up to the limit is made by a
    // spawn.
    SpawnPool* pool = ReadyPool("P", 0);
    std::vector<SceneObject*> out = SpawnMany("P", ObjectPool::kInstanceLimit);
    EXPECT_EQ(std::count(out.begin(), out.end(), nullptr), 0);

    LogCapture log;
    EXPECT_EQ(pools->CreateObjectByType<SceneObject>("P"), nullptr);
    EXPECT_EQ(pools->CreateObjectByType<SceneObject>("P"), nullptr);
    EXPECT_EQ(pool->SpawnedCount(), ObjectPool::kInstanceLimit);
    EXPECT_EQ(pool->Group().ChildCount(), size_t(ObjectPool::kInstanceLimit));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "said once, not per refused spawn";
    EXPECT_TRUE(pool->IsSpawned(out.front())) << "the oldest is not taken back";

    // The limit stops the making of instances, not the spawning: a recycled one can be handed out
    // although the pool is full.
    pools->Recycle("P", out.front());
    EXPECT_EQ(pools->CreateObjectByType<SceneObject>("P"), out.front()) << "an idle one is still handed out";
}

TEST_F(ObjectPoolTest, AnInstanceWithoutTheAskedComponentGoesBack) {
    SpawnPool* pool = ReadyPool("P", 1);
    LogCapture log;
    // The instance is taken out before the component is found missing, so it has to be returned;
    // otherwise it would stay spawned with nobody holding it.
    EXPECT_EQ(pools->CreateObjectByType<Absent>("P"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_EQ(pool->IdleCount(), 1);
}

TEST_F(ObjectPoolTest, InstancesDestroyedElsewhereAreForgotten) {
    SpawnPool* pool = ReadyPool("P", 2);
    std::vector<SceneObject*> out = SpawnMany("P", 2);
    Destroy(out[0]);
    Destroy(out[1]);
    // After this frame the pool no longer counts the two instances destroyed behind its back, and
    // the next spawn makes a new one.
    Step();
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_NE(pools->CreateObjectByType<SceneObject>("P"), nullptr) << "a new one is made";
    EXPECT_EQ(pool->SpawnedCount(), 1);
}

TEST_F(ObjectPoolTest, APoolWhoseObjectWasDestroyedCanBeMadeAgain) {
    SpawnPool* first = ReadyPool("P", 1);
    // Destroys the group object and not the pool through its owner. The name must become free
    // again, so that making the pool anew is not reported as a repeat.
    Destroy(&first->Group());
    Step();
    EXPECT_EQ(pools->GetObjectPool("P"), nullptr);
    LogCapture log;
    EXPECT_NE(pools->CreateObjectPool("P", Bullet(), nullptr, 1), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace lg::test
