/*
 * Keeps the placement and material settings that 2D colliders share and tells the physics world
 * when they change. A setter stores its value, raises a dirty flag and notifies the world if the
 * collider has joined one; the offset and material setters first refuse bad values and keep the
 * old one. The point and rigidbody queries read the body and fixtures that PhysicsWorld fills in.
 */
#include "Engine/Physics/Collider2D.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Box2DGlue.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Template/Register.h"

namespace lg {

namespace {
constexpr float kMaxDensity = 1e9f;
constexpr float kMaxFriction = 1e6f;
constexpr float kMaxBounciness = 1e3f;

bool CheckMaterial(const Collider2D& c, const char* what, float v, float max) {
    if (std::isfinite(v) && v >= 0 && v <= max) return true;
    Log::Error("{}: {} {} refused: it must be from 0 to {}", c.Owner().Path(), what, v, max);
    return false;
}
}  // namespace

Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() {
    // Has to come before Add, so that the world takes over values already within range.
    SanitizeMaterial();
    Owner().GetScene()->GetWorld().System<PhysicsWorld>().Add(*this);
}

void Collider2D::OnDisable() {
    if (mPhysics) mPhysics->Remove(*this);
}

std::string Collider2D::Describe() const {
    return Owner().Path() + ": " + TypeName();
}

// The flag is raised even without a world, so a change made while the collider is out of the
// simulation is not lost.
void Collider2D::MarkShapeChanged() {
    mShapeDirty = true;
    if (mPhysics) mPhysics->ColliderChanged();
}
void Collider2D::MarkMaterialChanged() {
    mMaterialDirty = true;
    if (mPhysics) mPhysics->ColliderChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
    if (!shapes::InRange(offset)) {
        Log::Error("{}: offset ({}, {}) refused: not a finite coordinate", Describe(), offset.x,
                   offset.y);
        return;
    }
    mOffset = offset;
    MarkShapeChanged();
}

void Collider2D::SetTrigger(bool trigger) {
    // Setting the same value again costs no update of the material.
    if (trigger == mIsTrigger) return;
    mIsTrigger = trigger;
    MarkMaterialChanged();
}

void Collider2D::SetDensity(float density) {
    if (!CheckMaterial(*this, "density", density, kMaxDensity)) return;
    mDensity = density;
    MarkMaterialChanged();
}

void Collider2D::SetFriction(float friction) {
    if (!CheckMaterial(*this, "friction", friction, kMaxFriction)) return;
    mFriction = friction;
    MarkMaterialChanged();
}

void Collider2D::SetBounciness(float bounciness) {
    if (!CheckMaterial(*this, "bounciness", bounciness, kMaxBounciness)) return;
    mBounciness = bounciness;
    MarkMaterialChanged();
}

void Collider2D::SanitizeMaterial() {
    // Template values arrive without the setters' checks.
    if (!CheckMaterial(*this, "density", mDensity, kMaxDensity)) mDensity = 1.0f;
    // Each fallback equals the field's initial value in the class.
    if (!CheckMaterial(*this, "friction", mFriction, kMaxFriction)) mFriction = 0.4f;
    if (!CheckMaterial(*this, "bounciness", mBounciness, kMaxBounciness)) mBounciness = 0.0f;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // Once there is a body its answer is final, null included: a static body may have no
    // rigidbody.
    if (mBody) return mBody->rigidbody;
    // Not synced yet: the nearest enabled Rigidbody2D on the object or above,
    // as the sync will choose.
    for (SceneObject* o = &Owner(); o; o = o->Parent()) {
        std::vector<Rigidbody2D*> bodies;
        o->GetComponents<Rigidbody2D>(bodies);
        // The walk goes upwards, so an enabled body on the object itself wins over one on a
        // parent; a disabled one is passed over and the search goes on.
        for (Rigidbody2D* rb : bodies)
            if (rb->IsActiveAndEnabled()) return rb;
    }
    return nullptr;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    if (!shapes::IsFinite(worldPoint)) return false;
    for (const auto& slot : mFixtures)
        if (FixtureContains(*slot.fixture, worldPoint)) return true;
    if (mCoveredBy && mBody) {
        // No fixture of its own: its circle, placed with the body.
        const b2Vec2 centre = b2Mul(mBody->body->GetTransform(), ToB2(mCoveredShape.points[0]));
        // Squares are compared to spare a root, and the rim counts as inside: at radius 0.5, a
        // point 0.5 away gives 0.25 <= 0.25.
        return (worldPoint - FromB2(centre)).LengthSquared() <= mCoveredShape.radius * mCoveredShape.radius;
    }
    return false;
}

void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
    t.Field("offset", &Collider2D::mOffset);
    t.Field("isTrigger", &Collider2D::mIsTrigger);
    t.Field("density", &Collider2D::mDensity);
    t.Field("friction", &Collider2D::mFriction);
    t.Field("bounciness", &Collider2D::mBounciness);
    t.Call("SetTrigger", &Collider2D::SetTrigger);
}

LG_REGISTER_COMPONENT(Collider2D) {
    Collider2D::Reflect(t);
}

}  // namespace lg
