#pragma once
// Base of the 2D colliders. A collider belongs to the body of the nearest
// Rigidbody2D on its object or above it; without one it belongs to a static
// body that follows its object. Its shape follows the object's world scale
// and placement relative to that body.
//
// Colliders are cheap to add and remove at run time: the shape is handed to
// the simulation in one batch before the next physics step (or query), and
// only the pieces that changed are rebuilt. A shape the simulation cannot
// take (NaN, zero size, degenerate outline) is refused with one error line
// and the collider stays out of the simulation until it is fixed.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Affine.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Physics/Shape2D.h"

class b2Fixture;

namespace lg {

template <typename T>
class TypeBuilder;
class PhysicsWorld;
class Rigidbody2D;
struct PhysicsBody;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    /// Where the shape sits in the object's local space.
    Vec2 Offset() const { return mOffset; }
    void SetOffset(Vec2 offset);
    /// A trigger reports overlaps and pushes nothing.
    bool IsTrigger() const { return mIsTrigger; }
    void SetTrigger(bool trigger);
    /// Kilograms per square metre; 0 adds no mass.
    float Density() const { return mDensity; }
    void SetDensity(float density);
    float Friction() const { return mFriction; }
    void SetFriction(float friction);
    /// Restitution: 0 stops dead, 1 bounces back fully.
    float Bounciness() const { return mBounciness; }
    void SetBounciness(float bounciness);

    /// The Rigidbody2D whose body carries the collider; null for a collider
    /// of a static body without one. Before the collider is first handed to
    /// the physics (made this frame), the one it is going to join.
    Rigidbody2D* AttachedRigidbody() const;
    /// True while the shape takes part in the simulation (on its own or as
    /// part of a thick edge that covers it).
    bool IsInWorld() const { return !mFixtures.empty() || mCoveredBy; }
    /// True when the world point lies inside the shape.
    bool OverlapPoint(Vec2 worldPoint) const;

    static void Reflect(TypeBuilder<Collider2D>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The shape as convex pieces in the body's frame. `toBody` maps the
    /// object's local space into it; radii scale by `radiusScale`. Returns
    /// false, with the reason in `error`, for a shape that cannot be built.
    virtual bool BuildShapes(const Affine& toBody, float radiusScale, std::vector<Shape2D>& out,
                             std::string& error) const = 0;
    /// A circle: its centre and radius in the object's local space.
    virtual bool AsCircle(Vec2& /*centre*/, float& /*radius*/) const { return false; }
    /// Whether this collider's shape holds the circle (local space) whole,
    /// so the circle needs no piece of its own. `hint` is where the last
    /// match was found, to start from.
    virtual bool CoversCircle(Vec2 /*centre*/, float /*radius*/, size_t& /*hint*/) const { return false; }
    /// Call after a change to a shape field; the shape is rebuilt before the
    /// next step or query.
    void MarkShapeChanged();
    /// A short description for error lines: "/Level/Rock: CircleCollider2D".
    std::string Describe() const;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    struct FixtureSlot {
        Shape2D shape;
        b2Fixture* fixture = nullptr;
    };

    void MarkMaterialChanged();
    void SanitizeMaterial();

    Vec2 mOffset{};
    bool mIsTrigger = false;
    float mDensity = 1.0f;
    float mFriction = 0.4f;
    float mBounciness = 0.0f;

    // Simulation side, kept by PhysicsWorld.
    PhysicsWorld* mPhysics = nullptr;
    PhysicsBody* mBody = nullptr;
    std::vector<FixtureSlot> mFixtures;
    // A circle covered by a thick edge of its object has no fixtures: the
    // edge, its shape in the body (for its mass and point tests) and where
    // on the edge it lies.
    Collider2D* mCoveredBy = nullptr;
    Shape2D mCoveredShape;
    size_t mCoverHint = 0;
    int mCovers = 0;  // circles this collider covers
    Affine mBuiltFrame{};
    uint64_t mId = 0;
    uint64_t mObjectId = 0;  // the object's, while it has colliders in the world
    size_t mIndex = 0;       // in the world's list
    int mLayer = 0;          // the layer the fixtures filter with
    bool mNeedsBody = true;
    bool mShapeDirty = true;
    bool mMaterialDirty = false;
    std::string mRefusal;  // why the shape was last refused; empty when built
};

}  // namespace lg
