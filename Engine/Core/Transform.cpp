/*
 * Derives world placement by walking the parent chain at each call, with no cached matrices, and
 * turns world values back into local ones when they are set.
 */
#include "Engine/Core/Transform.h"

#include "Engine/Core/SceneObject.h"

namespace lg {

Transform* Transform::Parent() const {
    SceneObject* p = mOwner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

Affine Transform::LocalToWorld() const {
    Affine m = LocalMatrix();
    // Each parent matrix goes on the left, so a point passes through the local placement first and
    // the root's last.
    for (Transform* p = Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

bool Transform::ChangedSince(uint64_t clock) const {
    for (const SceneObject* o = &mOwner; o; o = o->Parent())
        if (o->GetTransform().mStamp > clock) return true;
    return false;
}

Vec2 Transform::Position() const {
    Transform* p = Parent();
    return p ? p->TransformPoint(mLocalPosition) : mLocalPosition;
}

void Transform::SetPosition(Vec2 world) {
    Transform* p = Parent();
    mLocalPosition = p ? p->InverseTransformPoint(world) : world;
    Touch();
}

float Transform::Rotation() const {
    float r = mLocalRotation;
    for (Transform* p = Parent(); p; p = p->Parent()) r += p->mLocalRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    Transform* p = Parent();
    // Only the local part is stored: a world angle of 90 under a parent at 30 keeps 60.
    mLocalRotation = p ? worldDegrees - p->Rotation() : worldDegrees;
    Touch();
}

Vec2 Transform::LossyScale() const {
    Vec2 s = mLocalScale;
    for (Transform* p = Parent(); p; p = p->Parent()) {
        s.x *= p->mLocalScale.x;
        s.y *= p->mLocalScale.y;
    }
    return s;
}

}  // namespace lg
