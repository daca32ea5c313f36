/*
 * Keeps a body's settings in plain members and mirrors them onto a Box2D body while one exists.
 * OnEnable repairs the stored values and registers with the scene's PhysicsWorld; OnDisable takes
 * the component out again. A setter that takes a number checks it, stores it, then passes it on if
 * there is a native body, so a value set without one is not lost. Mass is handled lazily: changes
 * raise massDirty, and calls that depend on the mass or its centre run SyncMass first. Angles are
 * degrees here and radians in Box2D.
 */
#include "Engine/Physics/Rigidbody2D.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Box2DGlue.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Shape2D.h"
#include "Engine/Template/Register.h"

namespace lg {
namespace {

/// Above this a force, speed or impulse is a mistake, and Box2D would turn
/// it into infinities.
constexpr float kMaxMagnitude = 1e9f;

// True when v lies in lo..hi, both ends allowed. Otherwise it logs and leaves the remedy to the
// caller: setters keep the old value, OnEnable puts in a default. With the default limits -5
// passes; with lo at 0, as for mass and damping, it is refused.
bool Check(const Rigidbody2D& rb, const char* what, float v, float lo = -kMaxMagnitude,
           float hi = kMaxMagnitude) {
    if (std::isfinite(v) && v >= lo && v <= hi) return true;
    Log::Error("{}: Rigidbody2D {} {} refused: it must be from {} to {}", rb.Owner().Path(), what,
               v, lo, hi);
    return false;
}

// One bad axis refuses the whole vector: (3, NaN) fails although 3 is fine.
bool Check(const Rigidbody2D& rb, const char* what, Vec2 v) {
    if (std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) <= kMaxMagnitude &&
        std::fabs(v.y) <= kMaxMagnitude)
        return true;
    Log::Error("{}: Rigidbody2D {} ({}, {}) refused: not a finite value of sensible size",
               rb.Owner().Path(), what, v.x, v.y);
    return false;
}

}  // namespace

void Rigidbody2D::OnEnable() {
    // Template values arrive without the setters' checks.
    if (!Check(*this, "gravity scale", mGravityScale)) mGravityScale = 1.0f;
    // A mass of 0 means the colliders' densities decide, so a bad override falls back to them.
    if (!Check(*this, "mass", mMass, 0)) mMass = 0.0f;
    // Box2D asserts that a new body's damping is finite and not negative.
    if (!Check(*this, "linear damping", mLinearDamping, 0)) mLinearDamping = 0.0f;
    if (!Check(*this, "angular damping", mAngularDamping, 0)) mAngularDamping = 0.0f;
    if (!Check(*this, "velocity", mVelocity)) mVelocity = {};
    if (!Check(*this, "angular velocity", mAngularVelocity)) mAngularVelocity = 0.0f;
    // An enum variable can hold a number that none of its names has, so the type is tested by
    // value too.
    if (mBodyType != BodyType2D::Dynamic && mBodyType != BodyType2D::Kinematic &&
        mBodyType != BodyType2D::Static) {
        Log::Error("{}: Rigidbody2D body type {} refused", Owner().Path(), int(mBodyType));
        mBodyType = BodyType2D::Dynamic;
    }
    // Comes last, so that the world gets the repaired values.
    Owner().GetScene()->GetWorld().System<PhysicsWorld>().Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (mPhysics) mPhysics->Remove(*this);
}

// Null while there is no Box2D body, so callers test the result on each use.
b2Body* Rigidbody2D::Native() const {
    return mBody ? mBody->body : nullptr;
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    if (type != BodyType2D::Dynamic && type != BodyType2D::Kinematic &&
        type != BodyType2D::Static) {
        Log::Error("{}: Rigidbody2D body type {} refused", Owner().Path(), int(type));
        return;
    }
    // Setting the current type again must not drop pushes or wake the body.
    if (type == mBodyType) return;
    mBodyType = type;
    if (b2Body* b = Native()) {
        b->SetType(ToB2(type));  // drops the pushes too
        b->SetAwake(true);
        // SetType cleared Box2D's own sums, so the copies go to zero with them or the two would
        // disagree.
        mBody->pushedForce = {};
        mBody->pushedTorque = 0;
        // SetType also recomputes the mass from the fixtures, which loses an override until the
        // next sync.
        mBody->massDirty = true;
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!Check(*this, "gravity scale", scale)) return;
    mGravityScale = scale;
    // A sleeping body would not feel the new gravity until something woke it.
    if (b2Body* b = Native()) b->SetGravityScale(scale), b->SetAwake(true);
}

void Rigidbody2D::SyncMass() const {
    if (mBody) mPhysics->SyncMassOf(*mBody);
}

// Without a body this returns the override, where 0 stands for mass by density. With one it
// returns Box2D's figure, after pending changes are handed over.
float Rigidbody2D::Mass() const {
    SyncMass();
    b2Body* b = Native();
    return b ? b->GetMass() : mMass;
}

void Rigidbody2D::SetMass(float mass) {
    if (!Check(*this, "mass", mass, 0)) return;
    mMass = mass;
    // Only marked here; Box2D keeps the old mass until a sync, which Mass() asks for.
    if (mBody) mBody->massDirty = true;
}

void Rigidbody2D::SetLinearDamping(float damping) {
    if (!Check(*this, "linear damping", damping, 0)) return;
    mLinearDamping = damping;
    if (b2Body* b = Native()) b->SetLinearDamping(damping);
}

void Rigidbody2D::SetAngularDamping(float damping) {
    if (!Check(*this, "angular damping", damping, 0)) return;
    mAngularDamping = damping;
    if (b2Body* b = Native()) b->SetAngularDamping(damping);
}

// Reads the live body, since a step changes its speed; the stored member answers only without one.
Vec2 Rigidbody2D::Velocity() const {
    b2Body* b = Native();
    return b ? FromB2(b->GetLinearVelocity()) : mVelocity;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (!Check(*this, "velocity", velocity)) return;
    // Frozen axes are cleared before storing: with X frozen, (3, 4) becomes (0, 4) in both the
    // member and the body.
    if (mFreezeX) velocity.x = 0;
    if (mFreezeY) velocity.y = 0;
    mVelocity = velocity;
    if (b2Body* b = Native()) b->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    b2Body* b = Native();
    return b ? b->GetAngularVelocity() * kRadToDeg : mAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!Check(*this, "angular velocity", degreesPerSecond)) return;
    if (mFreezeRotation) degreesPerSecond = 0;  // Box2D would still turn the body
    mAngularVelocity = degreesPerSecond;
    // 180 degrees per second reaches Box2D as about 3.14 radians per second.
    if (b2Body* b = Native()) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (!Check(*this, "force", force)) return;
    // The recorded torque is 0 because a force through the centre of mass turns nothing.
    if (b2Body* b = Native()) b->ApplyForceToCenter(ToB2(force), true), NotePush(force, 0);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
    if (!Check(*this, "force", force) || !Check(*this, "force position", worldPoint)) return;
    SyncMass();  // the lever arm is measured from the centre of mass
    if (b2Body* b = Native()) {
        b->ApplyForce(ToB2(force), ToB2(worldPoint), true);
        // Records the same turning effect that Box2D sums: a force of (0, 3) applied 2 m to the
        // right of the centre gives a torque of 2 * 3 = 6.
        NotePush(force, Vec2::Cross(worldPoint - FromB2(b->GetWorldCenter()), force));
    }
}

void Rigidbody2D::AddTorque(float torque) {
    if (!Check(*this, "torque", torque)) return;
    if (b2Body* b = Native()) b->ApplyTorque(torque, true), NotePush({}, torque);
}

// Uses mBody without a test, so call it only after Native() has returned a body.
void Rigidbody2D::NotePush(Vec2 force, float torque) {
    // Box2D keeps a push only on a dynamic body (which it has just woken).
    if (mBody->body->GetType() != b2_dynamicBody) return;
    mBody->pushedForce += force;
    mBody->pushedTorque += torque;
    mPhysics->NotePush();
}

// The speed changes by impulse / mass: 6 newton-seconds on a 2 kg body add 3 m/s.
void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (!Check(*this, "impulse", impulse)) return;
    SyncMass();  // a fresh body's colliders must weigh in
    if (b2Body* b = Native()) b->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void Rigidbody2D::AddAngularImpulse(float impulse) {
    if (!Check(*this, "angular impulse", impulse)) return;
    // The turn rate changes by impulse / inertia, and the inertia depends on the colliders.
    SyncMass();
    if (b2Body* b = Native()) b->ApplyAngularImpulse(impulse, true);
}

Vec2 Rigidbody2D::Position() const {
    b2Body* b = Native();
    return b ? FromB2(b->GetPosition()) : GetTransform().Position();
}

float Rigidbody2D::Rotation() const {
    b2Body* b = Native();
    return b ? b->GetAngle() * kRadToDeg : GetTransform().Rotation();
}

// Pending colliders can shift the centre, hence the sync. Without a body the object's position
// stands in.
Vec2 Rigidbody2D::WorldCenterOfMass() const {
    SyncMass();
    b2Body* b = Native();
    return b ? FromB2(b->GetWorldCenter()) : GetTransform().Position();
}

void Rigidbody2D::Teleport(Vec2 position, float rotation) {
    // Tested before anything moves, so a refused call leaves object and body where they were.
    if (!shapes::InRange(position) || !std::isfinite(rotation)) {
        Log::Error("{}: teleport to ({}, {}) at {} degrees refused: not finite", Owner().Path(),
                   position.x, position.y, rotation);
        return;
    }
    // The object moves even without a body; with one, both get the same pose.
    Transform& t = GetTransform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    if (mBody) mPhysics->Teleport(*mBody, position, rotation);
}

void Rigidbody2D::SetFreeze(bool positionX, bool positionY, bool rotation) {
    mFreezeX = positionX;
    mFreezeY = positionY;
    // Must be worked out before the member is overwritten, or no change would be seen.
    bool rotationChanged = rotation != mFreezeRotation;
    mFreezeRotation = rotation;
    b2Body* b = Native();
    if (!b) return;
    // Removes speed already built up on a frozen axis; releasing the axis later does not bring it
    // back.
    b2Vec2 v = b->GetLinearVelocity();
    if (positionX) v.x = 0;
    if (positionY) v.y = 0;
    b->SetLinearVelocity(v);
    if (rotationChanged) {
        b->SetFixedRotation(rotation);
        mBody->massDirty = true;  // Box2D recomputed the mass
    }
}

void Rigidbody2D::SetSimulated(bool simulated) {
    mSimulated = simulated;
    // Disabling ends the body's contacts and takes its fixtures out of the broad phase. Box2D does
    // not allow this switch while a step is running.
    if (b2Body* b = Native()) b->SetEnabled(simulated);
}

void Rigidbody2D::SetContinuous(bool continuous) {
    mContinuous = continuous;
    if (b2Body* b = Native()) b->SetBullet(continuous);
}

// False without a body.
bool Rigidbody2D::IsAwake() const {
    b2Body* b = Native();
    return b && b->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = Native()) b->SetAwake(true);
}

LG_REGISTER_ENUM(BodyType2D, {{"Dynamic", BodyType2D::Dynamic},
                              {"Kinematic", BodyType2D::Kinematic},
                              {"Static", BodyType2D::Static}});

// Hands out member pointers, so values written through these fields bypass the setters. OnEnable
// therefore checks the numbers and the body type again; a new numeric field needs a check there
// too.
void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
    t.Field("bodyType", &Rigidbody2D::mBodyType);
    t.Field("gravityScale", &Rigidbody2D::mGravityScale);
    t.Field("mass", &Rigidbody2D::mMass);
    t.Field("linearDamping", &Rigidbody2D::mLinearDamping);
    t.Field("angularDamping", &Rigidbody2D::mAngularDamping);
    t.Field("velocity", &Rigidbody2D::mVelocity);
    t.Field("angularVelocity", &Rigidbody2D::mAngularVelocity);
    t.Field("freezePositionX", &Rigidbody2D::mFreezeX);
    t.Field("freezePositionY", &Rigidbody2D::mFreezeY);
    t.Field("freezeRotation", &Rigidbody2D::mFreezeRotation);
    t.Field("simulated", &Rigidbody2D::mSimulated);
    t.Field("continuous", &Rigidbody2D::mContinuous);
    t.Call("SetSimulated", &Rigidbody2D::SetSimulated);
    t.Call("WakeUp", &Rigidbody2D::WakeUp);
}

LG_REGISTER_COMPONENT(Rigidbody2D) {
    Rigidbody2D::Reflect(t);
}

}  // namespace lg
