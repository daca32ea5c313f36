// Circle casts, ray casts and overlaps: masks, triggers, a zero direction,
// and the hit's distance, point and normal.

#include <gtest/gtest.h>

#include "Engine/Core/Layers.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/PhysicsKit.h"

namespace lg::test {
namespace {

// Places one solid block and one trigger zone, queries them through Physics2D and compares the
// answers with distances worked out by hand. SetUp runs before each test, so all three start from
// the same faces: the block spans -1 to 1 on both axes, the zone 4 to 6 in x and -1 to 1 in y. A
// table drives the circle casts, a second test reads the fields of single hits, and the last
// covers overlap lists and non-finite input. No test here calls Step, so the queries must find
// colliders that were only just added or moved to a layer.
class PhysicsQueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // A 2 x 2 block on "Not2Draw" at (0, 0), a trigger on "Trigger" at (5, 0).
        block = SceneObject::Create("Block");
        block->SetLayer(Layers::NameToLayer("Not2Draw"));
        block->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        zone = MakeZone({5, 0}, {2, 2});
        // The zone has a layer of its own, so a row can leave it out by mask or by trigger mode,
        // and each filter is tested alone.
        zone->SetLayer(Layers::NameToLayer("Trigger"));
    }
    SceneObject* block = nullptr;
    SceneObject* zone = nullptr;
};

TEST_F(PhysicsQueryTest, CircleCastsHitOrMissByMaskTriggersAndDirection) {
    const LayerMask blocked{Layers::Mask({"Not2Draw"})};
    const LayerMask zones{Layers::Mask({"Trigger"})};
    const LayerMask other{Layers::Mask({"Ground", "Wall"})};
    struct Case {
        const char* name;
        Vec2 origin;
        float radius;
        Vec2 direction;
        float distance;
        LayerMask mask;
        QueryTriggers triggers;
        // Null means a miss is expected; hitDistance is then never read.
        const char* expect;  // object hit, or null
        float hitDistance;
    };
    // A hit distance is how far the centre travels before the circle touches. From x = -4 with
    // radius 0.5 the centre stops at -1.5, half a unit before the face at -1, so 2.5; a reach of 2
    // falls short. Above the zone it goes from y = 3 to 1 + 0.25, so 1.75. Standing still, 1.05 is
    // 0.05 from the face and within the radius of 0.1, while 1.2 is 0.2 away and clear.
    const Case cases[] = {
        // The line drawer's test: direction zero, distance 1.
        {"still, inside",
         {0.5f, 0.5f},
         0.1f,
         {0, 0},
         1,
         blocked,
         QueryTriggers::Include,
         "Block",
         0},
        {"still, grazing",
         {1.05f, 0},
         0.1f,
         {0, 0},
         1,
         blocked,
         QueryTriggers::Include,
         "Block",
         0},
        {"still, clear", {1.2f, 0}, 0.1f, {0, 0}, 1, blocked, QueryTriggers::Include, nullptr, 0},
        {"still, masked out",
         {0.5f, 0.5f},
         0.1f,
         {0, 0},
         1,
         other,
         QueryTriggers::Include,
         nullptr,
         0},
        {"moving onto it",
         {-4, 0},
         0.5f,
         {1, 0},
         10,
         LayerMask::All(),
         QueryTriggers::Include,
         "Block",
         2.5f},
        {"falling short",
         {-4, 0},
         0.5f,
         {1, 0},
         2,
         LayerMask::All(),
         QueryTriggers::Include,
         nullptr,
         0},
        {"passing by",
         {-4, 2},
         0.5f,
         {1, 0},
         10,
         LayerMask::All(),
         QueryTriggers::Include,
         nullptr,
         0},
        {"the zone by its mask",
         {5, 3},
         0.25f,
         {0, -1},
         5,
         zones,
         QueryTriggers::Include,
         "Zone",
         1.75f},
        {"the zone ignored",
         {5, 3},
         0.25f,
         {0, -1},
         5,
         LayerMask::All(),
         QueryTriggers::Ignore,
         nullptr,
         0},
        {"the zone seen",
         {5, 3},
         0.25f,
         {0, -1},
         5,
         LayerMask::All(),
         QueryTriggers::Include,
         "Zone",
         1.75f},
        {"radius 0 is a ray",
         {-4, 0},
         0,
         {1, 0},
         10,
         LayerMask::All(),
         QueryTriggers::Include,
         "Block",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit2D hit;
        bool got = Physics2D::CircleCast(c.origin, c.radius, c.direction, c.distance, c.mask,
                                         c.triggers, &hit);
        // An assert, not an expect: the lines below follow hit.collider, which a miss does not
        // provide.
        ASSERT_EQ(got, c.expect != nullptr);
        if (!got) continue;
        EXPECT_EQ(hit.collider->Owner().Name(), c.expect);
        EXPECT_NEAR(hit.distance, c.hitDistance, 0.01f);
    }
}

TEST_F(PhysicsQueryTest, AHitReportsWhereAndWhichWay) {
    RaycastHit2D hit;
    // The direction has length 2 on purpose. Only its heading may count: 2.5 travelled out of 10
    // gives the fraction 0.25, while a reach stretched to 20 would give 0.125.
    ASSERT_TRUE(Physics2D::CircleCast({-4, 0.5f}, 0.5f, {2, 0}, 10, LayerMask::All(),
                                      QueryTriggers::Include, &hit));
    EXPECT_NEAR(hit.fraction, 0.25f, 0.002f);
    // The centroid is the circle's centre at the touch, and the point lies one radius further on,
    // on the face: -1.5 + 0.5 = -1.
    EXPECT_NEAR(hit.centroid.x, -1.5f, 0.01f);
    EXPECT_NEAR(hit.point.x, -1.0f, 0.01f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f) << "the face's normal points back at the caster";
    EXPECT_NEAR(hit.normal.y, 0.0f, 1e-3f);
    // The block was given a collider but no Rigidbody2D, so the hit has none to name.
    EXPECT_EQ(hit.rigidbody, nullptr);

    ASSERT_TRUE(
        Physics2D::Raycast({0, 5}, {0, -1}, 10, LayerMask::All(), QueryTriggers::Include, &hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, 1}, 10));
    EXPECT_TRUE(Physics2D::Raycast({0.2f, 0.2f}, {0, 0}, 0)) << "a ray from inside hits at once";

    // Of two in line, the nearer one.
    MakeBall({-3, 0}, 0.5f, BodyType2D::Kinematic)->SetLayer(Layers::NameToLayer("Prop"));
    // The ball spans x from -3.5 to -2.5 and the block's face is at -1, so the ray crosses both.
    // The block was made first, so an answer in order of creation would fail here.
    ASSERT_TRUE(
        Physics2D::Raycast({-6, 0}, {1, 0}, 10, LayerMask::All(), QueryTriggers::Include, &hit));
    EXPECT_EQ(hit.collider->Owner().Name(), "Ball");
    EXPECT_NE(hit.rigidbody, nullptr);
}

TEST_F(PhysicsQueryTest, OverlapsListEachColliderOnce) {
    std::vector<Collider2D*> found;
    // The circle reaches from x = 0.5 to 5.5 and so overlaps both the block, which ends at 1, and
    // the zone, which starts at 4.
    EXPECT_EQ(Physics2D::OverlapCircleAll({3, 0}, 2.5f, found), 2u);
    EXPECT_EQ(
        Physics2D::OverlapCircleAll({3, 0}, 2.5f, found, LayerMask::All(), QueryTriggers::Ignore),
        1u);
    EXPECT_EQ(found.back()->Owner().Name(), "Block");
    // From 2.5 to 3.5 the circle sits in the gap between the two.
    EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 0.5f), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0})->Owner().Name(), "Zone");
    EXPECT_TRUE(block->GetComponent<BoxCollider2D>()->OverlapPoint({0.9f, -0.9f}));

    // Opened only now, so the total of 2 is one error for each of the two calls below.
    LogCapture log;
    EXPECT_FALSE(Physics2D::CircleCast({NAN, 0}, 1, {1, 0}, 1));
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, INFINITY), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace lg::test
