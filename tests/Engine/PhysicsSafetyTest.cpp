// Nothing a template, a stroke or game code hands the physics may abort the
// process: bad shapes and numbers are refused with one error line, and
// bodies may be created and destroyed from inside callbacks.

#include <gtest/gtest.h>

#include <functional>

#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/Physics/Shape2D.h"
#include "Engine/PhysicsKit.h"
#include "Engine/Template/Template.h"

namespace lg::test {
namespace {

// Feeds the physics bad shapes, numbers, template values and edits made inside callbacks, and
// checks that the world keeps stepping with sane state. The tests about bad input open a
// LogCapture just before the part they measure, so their counts leave out whatever the setup
// logged. Several then step more than once after a single bad value, which shows that it is
// reported once and not on every step. The last test logs nothing of its own and counts contacts
// and surviving bodies instead.
class PhysicsSafetyTest : public PhysicsTest {};

// Spaces the corners evenly, starting at {radius, 0}; 8 corners are 45 degrees apart. The first
// point is not repeated at the end, so the size of the result equals the number of corners.
std::vector<Vec2> Ring(int corners, float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i)
        points.push_back(Vec2::Rotate({radius, 0}, 360.0f * float(i) / float(corners)));
    return points;
}

TEST_F(PhysicsSafetyTest, DegenerateShapesAreRefusedWithOneError) {
    struct Case {
        const char* name;
        std::function<Collider2D*(SceneObject&)> add;
        // A fragment the error line must contain, so a shape refused for the wrong reason still
        // fails its row.
        const char* why;
    };
    // Each of these helpers returns a second function that runs later, in the loop. The value is
    // captured by copy because the helper's parameter is gone by then.
    auto circle = [](float r) {
        return [r](SceneObject& o) {
            auto* c = o.AddComponent<CircleCollider2D>();
            c->SetRadius(r);
            return c;
        };
    };
    auto box = [](Vec2 size) {
        return [size](SceneObject& o) {
            auto* c = o.AddComponent<BoxCollider2D>();
            c->SetSize(size);
            return c;
        };
    };
    auto polygon = [](std::vector<Vec2> points) {
        return [points](SceneObject& o) {
            auto* c = o.AddComponent<PolygonCollider2D>();
            c->SetPoints(points);
            return c;
        };
    };
    auto edge = [](std::vector<Vec2> points) {
        return [points](SceneObject& o) {
            auto* c = o.AddComponent<EdgeCollider2D>();
            c->SetPoints(points);
            return c;
        };
    };
    std::vector<Vec2> many(5000, Vec2{1, 1});
    // A zigzag with x growing by 0.01 and y switching between 0 and 1. All points are distinct and
    // neighbours lie about 1 apart, so the number of points is what gets refused, not their
    // spacing.
    for (size_t i = 0; i < many.size(); ++i) many[i] = {float(i) * 0.01f, float(i % 2)};
    // Some rows sit just past a limit rather than being plain nonsense: points 0.001 apart count
    // as one, a bend of 0.001 over a length of 3 counts as a straight line, and 1e9 is refused
    // with the same word as NaN although it is a finite float.
    const Case cases[] = {
        {"circle of radius 0", circle(0), "radius"},
        {"circle of negative radius", circle(-1), "radius"},
        {"circle of NaN radius", circle(NAN), "radius"},
        {"circle of huge radius", circle(1e30f), "radius"},
        {"flat box", box({0, 1}), "size"},
        {"inside-out box", box({1, -1}), "size"},
        {"NaN box", box({NAN, 1}), "size"},
        {"needle box", box({1, 0.001f}), "corners"},
        {"polygon of two points", polygon({{0, 0}, {1, 0}}), "3 distinct"},
        {"polygon on one point", polygon({{0, 0}, {0, 0}, {0.001f, 0}}), "3 distinct"},
        {"collinear polygon", polygon({{0, 0}, {1, 0}, {2, 0}, {3, 0.001f}}), "one line"},
        {"polygon of 12 corners", polygon(Ring(12, 1)), "12 corners"},
        {"polygon with NaN", polygon({{0, 0}, {1, 0}, {NAN, 1}}), "finite"},
        {"polygon far away", polygon({{0, 0}, {1, 0}, {1e9f, 1}}), "finite"},
        {"polygon of 5000 points", polygon(many), "5000 points"},
        {"edge on one point", edge({{1, 1}, {1, 1}, {1.001f, 1}}), "2 distinct"},
        {"edge with infinity", edge({{0, 0}, {INFINITY, 0}}), "finite"},
        {"edge of 5000 points", edge(many), "5000 points"},
    };
    MakeGround(-5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = SceneObject::Create("Bad");
        o->AddComponent<Rigidbody2D>();
        // Made anew for each row, so every count starts from zero.
        LogCapture log;
        Collider2D* collider = c.add(*o);
        // Three steps with the shape still bad must leave a single error line.
        Step(3);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("shape refused", LogLevel::Error));
        // The failure message shows the first captured line; the check for an empty log keeps it
        // from indexing into nothing.
        EXPECT_TRUE(log.Contains(c.why, LogLevel::Error))
            << (log.Lines().empty() ? "" : log.Lines()[0].text);
        EXPECT_FALSE(collider->IsInWorld());
        // Removed, and the removal stepped through, so the next row does not share the world with
        // this object.
        Destroy(o);
        Step();
    }
}

TEST_F(PhysicsSafetyTest, ARefusedShapeBuildsOnceFixedAndScaleCanPassThroughZero) {
    SceneObject* o = SceneObject::Create("Popping");
    auto* c = o->AddComponent<CircleCollider2D>();
    o->GetTransform().SetLocalScale(0);  // a pop-in animation starts here
    LogCapture log;
    Step();
    EXPECT_FALSE(c->IsInWorld());
    o->GetTransform().SetLocalScale(0.5f);
    Step();
    EXPECT_TRUE(c->IsInWorld());
    o->GetTransform().SetLocalScale(0);
    // Having been built at scale 0.5 in between, the circle counts as newly bad, so this second
    // visit to zero adds one line, though three steps pass. With the line from the start that
    // makes 2.
    Step(3);
    o->GetTransform().SetLocalScale(1);
    Step();
    EXPECT_TRUE(c->IsInWorld());
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "one line each time it goes bad";
}

TEST_F(PhysicsSafetyTest, OutlinesBecomeConvexPolygons) {
    Shape2D s;
    std::string error;
    bool hulled = false;
    // A square with a point in the middle of an edge and one inside.
    const Vec2 square[] = {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}};
    // Six points go in and four corners come out. {1, 0} lies on an edge and {1, 1} lies inside;
    // both are dropped, but only the inner one sets the flag, as the plain outline below shows.
    ASSERT_TRUE(shapes::Polygon(square, s, error, &hulled));
    EXPECT_EQ(s.count, 4);
    EXPECT_TRUE(hulled) << "the inner point made it concave";
    const Vec2 plain[] = {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};
    ASSERT_TRUE(shapes::Polygon(plain, s, error, &hulled));
    EXPECT_FALSE(hulled) << "a point on an edge is harmless";
    // All eight corners are kept, while the ring of 12 in the refusal table is too many. The flag
    // argument is optional and left out here.
    ASSERT_TRUE(shapes::Polygon(Ring(8, 1), s, error));
    EXPECT_EQ(s.count, 8);

    LogCapture log;
    SceneObject* o = SceneObject::Create("Star");
    auto* c = o->AddComponent<PolygonCollider2D>();
    c->SetPoints({{0, 2},
                  {0.5f, 0.5f},
                  {2, 0},
                  {0.5f, -0.5f},
                  {0, -2},
                  {-0.5f, -0.5f},
                  {-2, 0},
                  {-0.5f, 0.5f}});
    Step(2);
    EXPECT_TRUE(c->IsInWorld());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // The hull is the diamond through the four tips, where |x| + |y| is at most 2. This point adds
    // up to 1.8, inside the diamond but well outside the star, whose notch is at {0.5, 0.5}.
    EXPECT_TRUE(c->OverlapPoint({0.9f, 0.9f})) << "the hull fills the star's notches";
}

TEST_F(PhysicsSafetyTest, NonFiniteNumbersAreRefused) {
    SceneObject* ball = MakeBall({0, 5});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    Step();
    LogCapture log;
    rb->SetVelocity({NAN, 0});
    rb->AddForce({0, INFINITY});
    rb->AddTorque(NAN);
    rb->Teleport({NAN, 0});
    rb->SetMass(-1);
    rb->SetGravityScale(INFINITY);
    ball->GetComponent<CircleCollider2D>()->SetDensity(-2);
    Physics().SetGravity({0, NAN});
    // One error from each of the eight calls, counted before any step, so each setter must refuse
    // at the call itself.
    EXPECT_EQ(log.Count(LogLevel::Error), 8);
    // The transform takes the NaN without an error of its own; the ninth line comes from the steps
    // that follow. The body must meanwhile keep a finite position.
    ball->GetTransform().SetPosition({NAN, NAN});
    Step(3);
    EXPECT_EQ(log.Count(LogLevel::Error), 9) << "the bad placement is reported once";
    EXPECT_TRUE(std::isfinite(rb->Position().x));
    ball->GetTransform().SetPosition({0, 5});
    Step();
    // The tolerance leaves room for the fall during that one step.
    EXPECT_NEAR(rb->Position().y, 5.0f, 0.02f) << "back where it was put, falling again";

    // Huge but finite pushes on a feather: fast, never NaN.
    rb->SetMass(1e-6f);
    for (int i = 0; i < 60; ++i) {
        // Force over mass is 1e15 on each axis, applied again on each of the 60 steps. Only the
        // finiteness of the result is checked, not where the ball ends up.
        rb->AddForce({1e9f, 1e9f});
        Step();
    }
    EXPECT_TRUE(std::isfinite(ball->GetTransform().Position().x));
}

TEST_F(PhysicsSafetyTest, BadTemplateValuesAreReportedNotFatal) {
    const char* text = R"({
      "name": "Junk",
      "components": [
        { "type": "Rigidbody2D", "mass": -3, "linearDamping": -1, "bodyType": 2 },
        { "type": "CircleCollider2D", "radius": -1, "density": -5, "friction": -1 },
        { "type": "EdgeCollider2D", "points": [[0, 0], [0, 0]] },
        { "type": "PolygonCollider2D", "points": [[0, 0], [1, 1]] },
        { "type": "SpringJoint2D", "frequency": -4 }
      ]
    })";
    std::string error;
    auto tpl = Template::Parse("Junk", text, error);
    ASSERT_TRUE(tpl) << error;
    // Opened after parsing, which must succeed: the bad values are reported when the template is
    // instantiated and stepped.
    LogCapture log;
    SceneObject* junk = tpl->Instantiate();
    ASSERT_NE(junk, nullptr);
    Step(10);
    // Eight values are bad: mass, damping, radius, density, friction, both point lists and the
    // frequency. This is a lower bound, so further lines are allowed.
    EXPECT_GE(log.Count(LogLevel::Error), 8);
    // The valid bodyType beside the bad values still takes effect.
    EXPECT_EQ(junk->GetComponent<Rigidbody2D>()->BodyType(), BodyType2D::Static);
}

TEST_F(PhysicsSafetyTest, CallbacksMayCreateAndDestroyAnything) {
    SceneObject* ground = MakeGround(0);
    auto* groundLog = ground->AddComponent<ContactLog>();
    SceneObject* zone = MakeZone({0, 3}, {30, 1});
    auto* zoneLog = zone->AddComponent<ContactLog>();
    int spawned = 0;
    // Every ball that lands is destroyed; the first ones that cross the
    // zone spawn new balls and change their own body on the way.
    groundLog->onEnter = [&](const Contact2D& c) { Destroy(&c.collider->Owner()); };
    zoneLog->onTriggerEnter = [&](Collider2D& other) {
        // Spawned balls start above the zone and fall through it too, so without this cap each
        // would spawn another.
        if (spawned >= 5) return;
        ++spawned;
        SceneObject* fresh = MakeBall({other.GetTransform().Position().x, 8});
        fresh->AddComponent<CircleCollider2D>()->SetOffset({0.3f, 0});
        // Body type and trigger flag are changed and put straight back, so the ball still lands as
        // a solid, dynamic one. What is tested is changing them while the callback runs.
        other.AttachedRigidbody()->SetBodyType(BodyType2D::Kinematic);
        other.AttachedRigidbody()->SetBodyType(BodyType2D::Dynamic);
        other.SetTrigger(true);
        other.SetTrigger(false);
    };
    for (int i = 0; i < 10; ++i) MakeBall({-9.0f + 2 * i, 6});
    Step(240);
    EXPECT_EQ(spawned, 5);
    // One landing per ball, 10 dropped and 5 spawned, even though the spawned ones carry two
    // circles.
    EXPECT_EQ(groundLog->enter, 15);
    std::vector<Rigidbody2D*> left;
    GetWorld().FindAll(left);
    EXPECT_TRUE(left.empty()) << left.size() << " balls never landed";

    // The ground itself goes from inside a ball's callback.
    SceneObject* last = MakeBall({0, 2});
    auto* lastLog = last->AddComponent<ContactLog>();
    lastLog->onEnter = [&](const Contact2D& c) { Destroy(&c.collider->Owner()); };
    // The ground's own callback would destroy the ball on the same landing. It has to be cleared
    // before stepping, since groundLog goes with the ground and must not be used afterwards.
    groundLog->onEnter = nullptr;
    Step(120);
    EXPECT_EQ(lastLog->enter, 1);
    // The ground was at height 0, so a ball below -1 has fallen through the place where it first
    // landed.
    EXPECT_LT(last->GetTransform().Position().y, -1.0f) << "nothing left to stand on";
}

}  // namespace
}  // namespace lg::test
