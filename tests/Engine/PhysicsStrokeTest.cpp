// A drawn line's body: a thick edge handed over as a few rounded pieces, and
// the circles on its points, which it already holds, making no fixtures of
// their own while their mass still counts.

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>

#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/Shape2D.h"
#include "Engine/PhysicsKit.h"

namespace lg::test {
namespace {

constexpr float kRadius = 0.08f;
constexpr float kSpacing = 0.1f;

/// Points one spacing apart: a straight run, a quarter circle, then a tight wiggle.
std::vector<Vec2> StrokePoints() {
    std::vector<Vec2> points;
    for (int i = 0; i < 40; ++i) points.push_back({-3.0f + kSpacing * float(i), 2.0f});
    const Vec2 centre = points.back() + Vec2{0, -1.0f};
    for (int i = 1; i <= 15; ++i) {
        float a = kPi / 2 - float(i) * kSpacing;  // arc of radius 1: one spacing per step
        points.push_back(centre + Vec2{std::cos(a), std::sin(a)});
    }
    for (int i = 1; i <= 40; ++i) {
        Vec2 last = points.back();
        points.push_back(last + Vec2{float(i % 4 < 2 ? 1 : -1) * 0.06f, -0.08f});
    }
    return points;
}

float DistanceToPolyline(Vec2 p, const std::vector<Vec2>& line) {
    float best = 1e9f;
    for (size_t i = 1; i < line.size(); ++i) {
        Vec2 a = line[i - 1], ab = line[i] - a;
        float t = std::clamp(Vec2::Dot(p - a, ab) / ab.LengthSquared(), 0.0f, 1.0f);
        best = std::min(best, (p - (a + ab * t)).Length());
    }
    return best;
}

/// The distance from `p` to the convex core of a piece (0 inside it).
float DistanceToCore(Vec2 p, const Shape2D& piece) {
    bool inside = true;
    float best = 1e9f;
    for (int i = 0; i < piece.count; ++i) {
        Vec2 a = piece.points[i], b = piece.points[(i + 1) % piece.count];
        if (Vec2::Cross(b - a, p - a) < 0) inside = false;
        best = std::min(best, DistanceToPolyline(p, {a, b}));
    }
    return inside ? 0.0f : best;
}

TEST(StrokePiecesTest, AFewPiecesHoldEveryPointAndStayNearThePath) {
    const std::vector<Vec2> points = StrokePoints();
    std::vector<Shape2D> pieces;
    std::string error;
    ASSERT_TRUE(shapes::StrokePieces(points, kRadius, shapes::kStrokeTolerance, pieces, error)) << error;
    EXPECT_LT(pieces.size(), points.size() / 3) << "far fewer pieces than segments";
    for (const Shape2D& piece : pieces) {
        EXPECT_EQ(piece.kind, Shape2D::Kind::Stroke);
        EXPECT_LE(piece.count, Shape2D::kMaxVertices);
        // The piece's surface never strays more than twice the tolerance
        // (and the thin box's own width) beyond the drawn line's.
        for (int i = 0; i < piece.count; ++i)
            EXPECT_LE(DistanceToPolyline(piece.points[i], points) + piece.radius,
                      kRadius + 2 * shapes::kStrokeTolerance + shapes::kMinDistance);
    }
    // Every point's circle lies inside some piece (a box piece gives up its
    // own width of the radius).
    for (Vec2 p : points) {
        float nearest = 1e9f;
        for (const Shape2D& piece : pieces) nearest = std::min(nearest, DistanceToCore(p, piece) + kRadius - piece.radius);
        EXPECT_LE(nearest, shapes::kMinDistance + 1e-4f) << p.x << ", " << p.y;
    }

    // Points added at the end change only the last piece.
    for (size_t n = 2; n < points.size(); ++n) {
        std::vector<Shape2D> before, after;
        ASSERT_TRUE(shapes::StrokePieces({points.data(), n}, kRadius, shapes::kStrokeTolerance, before, error));
        ASSERT_TRUE(shapes::StrokePieces({points.data(), n + 1}, kRadius, shapes::kStrokeTolerance, after, error));
        ASSERT_GE(after.size(), before.size());
        for (size_t i = 0; i + 1 < before.size(); ++i) ASSERT_TRUE(after[i] == before[i]) << n << " " << i;
    }
}

class PhysicsStrokeTest : public PhysicsTest {
protected:
    /// A line as the drawer makes one: the edge first, then a circle per
    /// point, the edge set to all points after each. `between` is made
    /// after the edge and before the circles, so its collider lies between
    /// them in the world's lists (as a prop spawned while drawing does).
    SceneObject* MakeLine(const std::vector<Vec2>& points, bool withEdge, bool between = false,
                          Vec2 origin = {}) {
        SceneObject* line = SceneObject::Create("Line");
        line->GetTransform().SetLocalPosition(origin);
        auto* rb = line->AddComponent<Rigidbody2D>();
        rb->SetBodyType(BodyType2D::Kinematic);
        EdgeCollider2D* edge = nullptr;
        if (withEdge) {
            edge = line->AddComponent<EdgeCollider2D>();
            edge->SetPoints({});
            edge->SetEdgeRadius(kRadius);
        }
        if (between) MakeBall({8, 8});
        std::vector<Vec2> sofar;
        for (size_t i = 0; i < points.size(); ++i) {
            auto* c = line->AddComponent<CircleCollider2D>();
            c->SetRadius(kRadius);
            c->SetOffset(points[i]);
            sofar.push_back(points[i]);
            if (edge && sofar.size() >= 2) edge->SetPoints(sofar);
            if (i % 3 == 2) Step();
        }
        rb->SetBodyType(BodyType2D::Dynamic);
        Step();
        return line;
    }

    static int FixtureCount(const SceneObject& object) {
        const b2Body* body = BodyOf(object);
        int n = 0;
        for (const b2Fixture* f = body ? body->GetFixtureList() : nullptr; f; f = f->GetNext()) ++n;
        return n;
    }

    static const b2Body* BodyOf(const SceneObject& object) {
        auto& world = const_cast<b2World&>(object.GetScene()->GetWorld().System<PhysicsWorld>().Box2DWorld());
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            if (const PhysicsBody* pb = PhysicsWorld::BodyOf(*b); pb && pb->object == &object) return b;
        return nullptr;
    }
};

TEST_F(PhysicsStrokeTest, CirclesOnAThickEdgeMakeNoFixturesAndWeighTheSame) {
    Physics().SetGravity({0, 0});
    const std::vector<Vec2> points = StrokePoints();
    for (bool between : {false, true}) {
        SCOPED_TRACE(between ? "a prop made between the edge and the circles" : "edge, then circles");
        SceneObject* line = MakeLine(points, true, between);
        SceneObject* circles = MakeLine(points, false, false, {0, -20});
        EXPECT_LT(FixtureCount(*line), int(points.size()) / 3) << "only the edge's pieces";
        EXPECT_EQ(FixtureCount(*circles), int(points.size()));
        const b2Body* a = BodyOf(*line);
        const b2Body* b = BodyOf(*circles);
        ASSERT_TRUE(a && b);
        EXPECT_NEAR(a->GetMass(), float(points.size()) * kPi * kRadius * kRadius, 1e-4f);
        EXPECT_NEAR(a->GetMass(), b->GetMass(), 1e-5f);
        EXPECT_NEAR(a->GetInertia(), b->GetInertia(), 1e-4f * b->GetInertia());
        EXPECT_NEAR(a->GetLocalCenter().x, b->GetLocalCenter().x, 1e-4f);
        EXPECT_NEAR(a->GetLocalCenter().y, b->GetLocalCenter().y, 1e-4f);

        // Queries meet its round surface, and each circle still holds its own centre.
        RaycastHit2D hit;
        ASSERT_TRUE(Physics2D::Raycast({-2.55f, 3}, {0, -1}, 2, LayerMask::All(), QueryTriggers::Include, &hit));
        EXPECT_EQ(&hit.collider->Owner(), line);
        EXPECT_NEAR(hit.point.y, 2.0f + kRadius, 2e-3f);
        std::vector<CircleCollider2D*> own;
        line->GetComponents(own);
        ASSERT_EQ(own.size(), points.size());
        EXPECT_TRUE(own[50]->IsInWorld());
        EXPECT_TRUE(own[50]->OverlapPoint(points[50]));
        EXPECT_FALSE(own[50]->OverlapPoint(points[50] + Vec2{0, 2 * kRadius}));
        Destroy(line);
        Destroy(circles);
        Step();
    }
}

TEST_F(PhysicsStrokeTest, ACircleTakesAFixtureAgainWhenNothingCoversIt) {
    const std::vector<Vec2> points = StrokePoints();
    SceneObject* line = MakeLine(points, true);
    const int pieces = FixtureCount(*line);
    const float mass = BodyOf(*line)->GetMass();
    auto* edge = line->GetComponent<EdgeCollider2D>();
    std::vector<CircleCollider2D*> circles;
    line->GetComponents(circles);

    // A circle of another material is not part of the edge.
    circles[10]->SetFriction(0.9f);
    Step();
    EXPECT_EQ(FixtureCount(*line), pieces + 1);

    // Nor is any circle once the edge is gone, or thin.
    edge->SetEnabled(false);
    Step();
    EXPECT_EQ(FixtureCount(*line), int(points.size()));
    EXPECT_NEAR(BodyOf(*line)->GetMass(), mass, 1e-5f) << "the circles weigh as before";
    edge->SetEnabled(true);
    Step();
    EXPECT_EQ(FixtureCount(*line), pieces + 1);
    edge->SetEdgeRadius(0);
    Step();
    EXPECT_EQ(FixtureCount(*line), int(points.size()) + int(points.size()) - 1) << "a segment per pair";

    // Triggers both, as on a drawing pad: covered again.
    edge->SetEdgeRadius(kRadius);
    circles[10]->SetFriction(edge->Friction());
    for (Collider2D* c : std::vector<Collider2D*>{edge, circles[0], circles[1]}) c->SetTrigger(true);
    Step();
    EXPECT_EQ(FixtureCount(*line), pieces + int(points.size()) - 2) << "only the two triggers ride on the edge";
}

}  // namespace
}  // namespace lg::test
