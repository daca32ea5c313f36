// Shared utilities: number texts, curve points, angles, rotations and the
// direction test.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Framework/Util/Utilities.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Compares each component with a small tolerance, since the sines and cosines behind a rotation
// seldom give exact floats.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Despite the name, nothing is shortened: 2500000 stays in full. INT_MIN has no positive
// counterpart in int, so code that negates first and then adds a minus would break on it.
TEST(UtilitiesTest, NumForShortIsPlainDecimal) {
    struct Case {
        int number;
        const char* text;
    };
    for (Case c : {Case{0, "0"}, Case{1500, "1500"}, Case{2500000, "2500000"}, Case{-42, "-42"},
                   Case{INT_MAX, "2147483647"}, Case{INT_MIN, "-2147483648"}})
        EXPECT_EQ(Utilities::NumForShort(c.number), c.text);
}

TEST(UtilitiesTest, PathPointsFollowTheCurveFromStartToEnd) {
    Vec2 start{0, 0}, center{2, 4}, end{4, 0};
    // The control point comes last, after the end. Two segments give three points, the middle one
    // at t = 1/2 of a quadratic curve: (start + 2 * center + end) / 4, here (8, 8) / 4 = (2, 2).
    auto two = Utilities::GetPathPoints(start, end, center, 2);
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 3u);
    EXPECT_EQ((*two)[0], start);
    EXPECT_EQ((*two)[1], (start + center * 2 + end) / 4);
    EXPECT_EQ((*two)[2], end);

    // A single segment has only the points at t = 0 and t = 1, where the control point has no
    // weight.
    auto one = Utilities::GetPathPoints(Vec3{1, 2, 3}, Vec3{7, 8, 9}, Vec3{}, 1);
    ASSERT_TRUE(one);
    EXPECT_EQ(*one, (std::vector<Vec3>{{1, 2, 3}, {7, 8, 9}}));

    auto many = Utilities::GetPathPoints(start, end, center, 7);
    ASSERT_TRUE(many);
    EXPECT_EQ(many->size(), 8u);
    // Sevenths are not exact in binary, yet the last point must equal the end exactly. Adding up a
    // rounded step could miss it.
    EXPECT_EQ(many->back(), end);
}

TEST(UtilitiesTest, PathPointsRefuseFewerThanOneSegment) {
    // The count has to be refused before any arithmetic or allocation uses it; INT_MIN - 1 would
    // already overflow.
    for (int n : {0, -3, INT_MIN}) {
        LogCapture log;
        EXPECT_FALSE(Utilities::GetPathPoints(Vec2{}, Vec2{1, 1}, Vec2{}, n)) << n;
        EXPECT_FALSE(Utilities::GetPathPoints(Vec3{}, Vec3{1, 1, 1}, Vec3{}, n)) << n;
        // One error from each of the two overloads, and an empty optional rather than an empty
        // list.
        EXPECT_EQ(log.Count(LogLevel::Error), 2) << n;
    }
}

TEST(UtilitiesTest, AngleIsUnsignedDegreesAndNeverNaN) {
    struct Case {
        Vec3 a, b;
        float degrees;
    };
    // Swapping the vectors leaves the angle unchanged. For (3,4) and (6,8) the cosine is 50 / (5 *
    // 10) = 1, where rounding slightly above 1 would make acos return NaN. A zero vector, or one
    // as short as 1e-20, counts as having no direction and gives 0, though the last pair is really
    // 45 degrees apart.
    for (Case c : {Case{{1, 0, 0}, {0, 1, 0}, 90}, Case{{0, 1, 0}, {1, 0, 0}, 90},
                   Case{{1, 0, 0}, {-3, 0, 0}, 180}, Case{{3, 4, 0}, {6, 8, 0}, 0},
                   Case{{1, 0, 0}, {1, 1, 0}, 45}, Case{{0, 0, 2}, {0, -1, -1}, 135},
                   Case{{0, 0, 0}, {1, 0, 0}, 0}, Case{{1e-20f, 0, 0}, {1, 1, 0}, 0}}) {
        float got = Utilities::GetAngle(c.a, c.b);
        EXPECT_FALSE(std::isnan(got));
        EXPECT_NEAR(got, c.degrees, 1e-3f) << c.a.x << "," << c.a.y << "," << c.a.z;
    }
    EXPECT_NEAR(Utilities::GetAngle(Vec2{1, 0}, Vec2{-1, -1}), 135.0f, 1e-3f);
}

TEST(UtilitiesTest, RotateRoundTurnsAboutTheAxisThroughTheCenter) {
    // The offset from the center, (1, 0, 0), turns a quarter counterclockwise to (0, 1, 0); adding
    // the center back gives (1, 1, 0).
    ExpectNear(Utilities::RotateRound({2, 0, 0}, {1, 0, 0}, {0, 0, 1}, 90), {1, 1, 0}, "about z");
    ExpectNear(Utilities::RotateRound({2, 0, 0}, {1, 0, 0}, {0, 0, 5}, 90), {1, 1, 0}, "axis length");
    ExpectNear(Utilities::RotateRound({0, 0, 1}, {}, {0, 1, 0}, 90), {1, 0, 0}, "about y");
    ExpectNear(Utilities::RotateRound({1, 2, 3}, {4, 5, 6}, {1, 1, 0}, 360), {1, 2, 3}, "full turn");
    // A zero axis cannot be normalised, so the point comes back unmoved instead of as NaN.
    ExpectNear(Utilities::RotateRound({1, 2, 3}, {4, 5, 6}, {}, 90), {1, 2, 3}, "no axis");
    // A third of a turn about the diagonal moves each axis onto the next, x to y.
    ExpectNear(Utilities::RotateRound({1, 0, 0}, {}, {1, 1, 1}, 120), {0, 1, 0}, "diagonal");
}

// These cases need a world to create their scene objects in; the plain tests around them do
// without one.
class DirectionTest : public WorldTest {};

TEST_F(DirectionTest, TargetSidesAreRightOrLeftWithin45DegreesOfTheSide) {
    // Angles from self's facing (its local up axis), positive to its right.
    // Measured from the right direction instead, 30 degrees off is Right and
    // 60 degrees off is Forward.
    struct Case {
        float angle;
        DirectionType expected;
    };
    const Case cases[] = {
        {0, DirectionType::Forward},    {30, DirectionType::Forward},  {44, DirectionType::Forward},
        {45, DirectionType::Right},     {60, DirectionType::Right},    {90, DirectionType::Right},
        {135, DirectionType::Right},    {136, DirectionType::Back},    {180, DirectionType::Back},
        {-30, DirectionType::Forward},  {-60, DirectionType::Left},    {-90, DirectionType::Left},
        {-135, DirectionType::Left},    {-150, DirectionType::Back},
    };
    SceneObject* self = SceneObject::Create("Self");
    SceneObject* target = SceneObject::Create("Target");
    // Several facings, so that sides taken from the world's axes instead of self's own would fail.
    for (float facing : {0.0f, 90.0f, -135.0f}) {
        self->GetTransform().SetPosition({3, -2});
        self->GetTransform().SetRotation(facing);
        for (const Case& c : cases) {
            Vec2 forward = self->GetTransform().Up();
            // A positive rotation is counterclockwise, so the minus sign puts positive angles on
            // the right. Facing 0 with angle 90 places the target at (3 + 5, -2).
            target->GetTransform().SetPosition(Vec2{3, -2} + Vec2::Rotate(forward, -c.angle) * 5.0f);
            EXPECT_EQ(Utilities::CheckTargetDirForMe(self->GetTransform(), target->GetTransform()),
                      c.expected)
                << "target " << c.angle << " degrees off, self facing " << facing;
        }
    }
    // With no offset there is no direction at all, and the result falls through to Left.
    target->GetTransform().SetPosition({3, -2});
    EXPECT_EQ(Utilities::CheckTargetDirForMe(self->GetTransform(), target->GetTransform()),
              DirectionType::Left)
        << "a target at self's own place";
}

TEST(UtilitiesTest, DirectionInAYUpWorldUsesTheGroundPlane) {
    const Vec3 self{0, 0, 0}, forward{0, 0, 1}, right{1, 0, 0};
    // The target lies about 17 degrees from the right axis, well within the 45 degrees that make a
    // side.
    EXPECT_EQ(Utilities::CheckTargetDirForMe(self, forward, right, {1, 0, 0.3f}), DirectionType::Right);
    EXPECT_EQ(Utilities::CheckTargetDirForMe(self, forward, right, {-1, 0, -0.3f}), DirectionType::Left);
    // Only x and z count: the offset on the ground is (0, 1), straight ahead. With the height
    // included, the target would be about 84 degrees off forward.
    EXPECT_EQ(Utilities::CheckTargetDirForMe(self, forward, right, {0, 9, 1}), DirectionType::Forward)
        << "height does not make a side";
    // On the ground this offset is zero, so it ends in the same Left as a target at self's own
    // place.
    EXPECT_EQ(Utilities::CheckTargetDirForMe(self, forward, right, {0, 5, 0}), DirectionType::Left)
        << "straight above: neither ahead nor behind";
}

}  // namespace
}  // namespace lg::test
