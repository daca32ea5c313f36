// The same scene and inputs give the same result, bit for bit, frame for
// frame: two runs of a busy scene are compared after 600 frames, and so are
// a run in a fresh world and one in a world where other shapes came and
// went first (a level replaced by its replay or the next one).

#include <gtest/gtest.h>

#include <cstring>

#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/SpringJoint2D.h"
#include "Engine/PhysicsKit.h"

namespace lg::test {
namespace {

class PhysicsDeterminismTest : public PhysicsTest {
protected:
    /// Builds the scene in a fresh world, runs it, and returns every body's pose and speed as bytes.
    std::vector<unsigned char> Run() {
        Restart();
        return Play();
    }
    /// The same in the world as it is.
    std::vector<unsigned char> Play() {
        MakeGround(0);
        SceneObject* zone = MakeZone({2, 1}, {3, 2});
        auto* zoneLog = zone->AddComponent<ContactLog>();
        for (int i = 0; i < 24; ++i) {
            SceneObject* b = i % 2 ? MakeBall({-6.0f + 0.5f * i, 4.0f + 0.7f * i}, 0.3f)
                                   : SceneObject::Create("Crate");
            if (i % 2 == 0) {
                b->GetTransform().SetLocalPosition({-5.5f + 0.5f * i, 5.0f + 0.6f * i});
                b->GetTransform().SetLocalRotation(7.0f * i);
                b->AddComponent<Rigidbody2D>();
                b->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.4f});
            }
        }
        SceneObject* pendulum = MakeBall({4, 6}, 0.3f);
        pendulum->AddComponent<HingeJoint2D>()->SetAnchor({-1.5f, 0});
        SceneObject* weight = MakeBall({-4, 7}, 0.3f);
        weight->AddComponent<SpringJoint2D>()->SetConnectedBody(
            pendulum->GetComponent<Rigidbody2D>());

        // A line drawn over 40 frames, kinematic, then released.
        SceneObject* line = SceneObject::Create("Line");
        auto* rb = line->AddComponent<Rigidbody2D>();
        rb->SetBodyType(BodyType2D::Kinematic);
        auto* edge = line->AddComponent<EdgeCollider2D>();
        edge->SetPoints({});
        std::vector<unsigned char> out;
        for (int frame = 0; frame < 600; ++frame) {
            if (frame < 120) {
                Vec2 p{-3.0f + 0.05f * frame, 2.5f + 0.4f * std::sin(0.1f * frame)};
                auto* c = line->AddComponent<CircleCollider2D>();
                c->SetRadius(0.05f);
                c->SetOffset(p);
                edge->AddPoint(p);
            }
            if (frame == 120) rb->SetBodyType(BodyType2D::Dynamic);
            if (frame == 300) zone->GetTransform().Translate({-3, 0});
            Step();
        }
        std::vector<Rigidbody2D*> bodies;
        GetWorld().FindAll(bodies);
        auto put = [&](const void* p, size_t n) {
            auto* c = static_cast<const unsigned char*>(p);
            out.insert(out.end(), c, c + n);
        };
        for (Rigidbody2D* b : bodies) {
            Vec2 pos = b->Position(), vel = b->Velocity();
            float rot = b->Rotation(), spin = b->AngularVelocity();
            put(&pos, sizeof pos);
            put(&vel, sizeof vel);
            put(&rot, sizeof rot);
            put(&spin, sizeof spin);
        }
        int counts[] = {zoneLog->triggerEnter, zoneLog->triggerExit, zoneLog->triggerStay};
        put(counts, sizeof counts);
        EXPECT_GT(zoneLog->triggerEnter, 0) << "the scene is busy";
        return out;
    }
};

TEST_F(PhysicsDeterminismTest, TwoRunsEndBitIdentical) {
    std::vector<unsigned char> first = Run();
    std::vector<unsigned char> second = Run();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size()), 0);
}

TEST_F(PhysicsDeterminismTest, ASceneEndsAsInAFreshWorldAfterOtherShapesCameAndWent) {
    std::vector<unsigned char> fresh = Run();
    Restart();
    // Rounds of balls that fall, touch and go, each round gone in another
    // order than it came, so the physics' own lists are left shuffled.
    for (int round = 0; round < 3; ++round) {
        SceneObject* ground = MakeGround(-1.0f - round);
        std::vector<SceneObject*> made;
        for (int i = 0; i < 9 + 7 * round; ++i) made.push_back(MakeBall({-4.0f + 0.6f * i, 1.0f + 0.3f * i}, 0.25f));
        Step(40);
        for (size_t i = 0; i < made.size(); ++i) lg::Destroy(made[(i * 5 + round) % made.size()]);
        lg::Destroy(ground);
        Step();
    }
    std::vector<unsigned char> after = Play();
    ASSERT_EQ(fresh.size(), after.size());
    EXPECT_EQ(std::memcmp(fresh.data(), after.data(), fresh.size()), 0);
}

}  // namespace
}  // namespace lg::test
