// Ray casts against 3D shapes placed on the 2D scene.

#include <gtest/gtest.h>

#include "Engine/Core/Layers.h"
#include "Engine/Physics3D/ColliderRayCaster3D.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Places 3D shapes on scene objects and checks what a ray cast reports: the collider, the
// distance, the point and the normal. Place writes the position to the object's 2D transform and
// the depth to the collider, since the transform has no z. Cast turns a screen point into a ray
// through the caster, which here starts at z = -10 and runs towards larger z.
class Physics3DTest : public WorldTest {
protected:
    template <typename C>
    C* Place(const char* name, Vec2 position, float depth = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(position);
        auto* c = o->AddComponent<C>();
        c->mDepth = depth;
        return c;
    }
    RaycastHit3D Cast(Vec2 screen, float maxDistance = 1000, LayerMask mask = LayerMask::All()) {
        return caster.Raycast(caster.ScreenPointToRay(screen), maxDistance, mask);
    }
    // Screen points map to themselves, so tests give world coordinates directly.
    ColliderRayCaster3D caster{[](Vec2 p) { return p; }, -10.0f};
};

TEST_F(Physics3DTest, ASphereIsHitOnItsNearSide) {
    auto* sphere = Place<SphereCollider3D>("Ball", {2, 3});
    sphere->mRadius = 1;
    RaycastHit3D hit = Cast({2, 3});
    ASSERT_EQ(hit.collider.Get(), sphere);
    // From z = -10 to the near surface at z = -1.
    EXPECT_FLOAT_EQ(hit.distance, 9.0f);
    EXPECT_EQ(hit.point, Vec3(2, 3, -1));
    EXPECT_EQ(hit.normal, Vec3(0, 0, -1));
    // 1.1 from the centre misses a radius of 1; the scale of 2.5 below makes the radius 2.5.
    EXPECT_FALSE(Cast({3.1f, 3}).HasCollider()) << "beside it";
    sphere->Owner().GetTransform().SetLocalScale(2.5f);
    EXPECT_TRUE(Cast({3.1f, 3}).HasCollider()) << "scaled up";
}

TEST_F(Physics3DTest, ATurnedBoxIsHitThroughItsFace) {
    auto* box = Place<BoxCollider3D>("Crate", {0, 0}, 5);
    box->mSize = {2, 2, 2};
    box->Owner().GetTransform().SetRotation(45);
    // Turned by 45 degrees, the square of side 2 reaches about 1.41 along the x axis, so 1.3 is
    // inside. The point (0.9, 0.9) lies about 1.27 from the centre, across a face that is only 1
    // away.
    RaycastHit3D hit = Cast({1.3f, 0});
    ASSERT_EQ(hit.collider.Get(), box) << "inside the turned square's corner";
    // The box is centred at depth 5 and 2 deep, so its front is at z = 4.
    EXPECT_FLOAT_EQ(hit.distance, 14.0f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-6f);
    EXPECT_FALSE(Cast({0.9f, 0.9f}).HasCollider()) << "where the unturned corner would be";

    Ray3D sideways{{-10, 0, 5}, {1, 0, 0}};
    box->Owner().GetTransform().SetRotation(0);
    RaycastHit3D side = caster.Raycast(sideways, 100, LayerMask::All());
    ASSERT_TRUE(side.HasCollider());
    EXPECT_FLOAT_EQ(side.distance, 9.0f);
    EXPECT_EQ(side.normal, Vec3(-1, 0, 0));
}

TEST_F(Physics3DTest, TheNearestReachableColliderOnTheMaskWins) {
    auto* far = Place<SphereCollider3D>("Far", {0, 0}, 5);
    auto* near = Place<SphereCollider3D>("Near", {0, 0}, 0);
    near->Owner().SetLayer(Layers::NameToLayer("Prop"));
    EXPECT_EQ(Cast({0, 0}).collider.Get(), near);
    // Bit 0 alone is set. Far was given no layer and is still found.
    EXPECT_EQ(Cast({0, 0}, 1000, LayerMask{1u << 0}).collider.Get(), far) << "Prop masked out";
    EXPECT_FALSE(Cast({0, 0}, 9.0f).HasCollider()) << "out of reach";
    near->SetEnabled(false);
    EXPECT_EQ(Cast({0, 0}).collider.Get(), far) << "a disabled collider is not hit";
    far->Owner().SetActive(false);
    EXPECT_FALSE(Cast({0, 0}).HasCollider()) << "nor an inactive one";
}

TEST_F(Physics3DTest, ARayFromInsideAShapeDoesNotHitIt) {
    // Depth -10 puts the centre of both shapes at the start of the ray; the far wall it leaves
    // through must not count either.
    Place<SphereCollider3D>("Ball", {0, 0}, -10);
    Place<BoxCollider3D>("Crate", {0, 0}, -10);
    EXPECT_FALSE(Cast({0, 0}).HasCollider());
}

}  // namespace
}  // namespace lg::test
