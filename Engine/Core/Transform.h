#pragma once
// Placement of a scene object relative to its parent: position, rotation (in
// degrees, counter-clockwise) and scale. World values are derived through the
// parent chain on demand.
//
// Every write stamps the transform with the next value of one clock shared by
// all transforms, so whoever remembers the clock can tell later whether an
// object or one of its parents was written since (Stamp, ChangedSince).

#include <cstdint>

#include "Engine/Core/Affine.h"
#include "Engine/Core/Math.h"

namespace lg {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : mOwner(owner) { Touch(); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return mOwner; }
    /// The parent's transform, or null for a root object.
    Transform* Parent() const;

    Vec2 LocalPosition() const { return mLocalPosition; }
    float LocalRotation() const { return mLocalRotation; }
    Vec2 LocalScale() const { return mLocalScale; }
    void SetLocalPosition(Vec2 p) { mLocalPosition = p, Touch(); }
    void SetLocalRotation(float degrees) { mLocalRotation = degrees, Touch(); }
    void SetLocalScale(Vec2 s) { mLocalScale = s, Touch(); }
    void SetLocalScale(float s) { mLocalScale = {s, s}, Touch(); }

    Vec2 Position() const;
    void SetPosition(Vec2 world);
    /// World rotation: the sum of the rotations up the chain.
    float Rotation() const;
    void SetRotation(float worldDegrees);
    /// World scale as the product of the scales up the chain (rotation ignored).
    Vec2 LossyScale() const;

    Affine LocalMatrix() const { return Affine::Trs(mLocalPosition, mLocalRotation, mLocalScale); }
    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }

    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    Vec2 TransformVector(Vec2 local) const { return LocalToWorld().ApplyVector(local); }
    /// The local x and y axes in world space, unit length.
    Vec2 Right() const { return Vec2::Rotate({1, 0}, Rotation()); }
    Vec2 Up() const { return Vec2::Rotate({0, 1}, Rotation()); }

    void Translate(Vec2 worldDelta) { SetPosition(Position() + worldDelta); }

    /// The clock's value at this transform's last write (or its making).
    uint64_t Stamp() const { return mStamp; }
    /// The clock now: every later write stamps a larger value.
    static uint64_t Clock() { return sClock; }
    /// True when this transform or one above it was written after the clock
    /// read `clock`. A change of parent is not a write: watch the hierarchy
    /// version for that.
    bool ChangedSince(uint64_t clock) const;

private:
    void Touch() { mStamp = ++sClock; }

    static inline uint64_t sClock = 0;
    SceneObject& mOwner;
    Vec2 mLocalPosition{};
    float mLocalRotation = 0.0f;
    Vec2 mLocalScale{1.0f, 1.0f};
    uint64_t mStamp = 0;
};

}  // namespace lg
