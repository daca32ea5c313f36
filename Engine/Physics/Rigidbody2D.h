#pragma once
// A simulated body. Colliders on its object and below it (down to the next
// Rigidbody2D) make its shape. The object's Transform follows the body after
// every physics step; moving the Transform from code teleports the body
// before the next step.
//
// Units: metres, seconds, kilograms; angles in degrees, angular velocity in
// degrees per second; forces in newtons, torques in newton-metres.
// Every setter refuses non-finite numbers with an error line.

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

class b2Body;

namespace lg {

template <typename T>
class TypeBuilder;
class PhysicsWorld;
struct PhysicsBody;

enum class BodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
public:
    BodyType2D BodyType() const { return mBodyType; }
    void SetBodyType(BodyType2D type);
    bool IsDynamic() const { return mBodyType == BodyType2D::Dynamic; }
    bool IsKinematic() const { return mBodyType == BodyType2D::Kinematic; }

    float GravityScale() const { return mGravityScale; }
    void SetGravityScale(float scale);
    /// The body's mass. Set above 0 it overrides the mass that the colliders'
    /// densities give (their distribution is kept); 0 goes back to density.
    /// A dynamic body whose colliders give no mass weighs 1 kg.
    float Mass() const;
    void SetMass(float mass);
    float LinearDamping() const { return mLinearDamping; }
    void SetLinearDamping(float damping);
    float AngularDamping() const { return mAngularDamping; }
    void SetAngularDamping(float damping);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Forces and torques act during the next physics step only. Without a
    /// body (the component disabled) they are dropped.
    void AddForce(Vec2 force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
    void AddTorque(float torque);
    /// Impulses change the velocity at once.
    void AddImpulse(Vec2 impulse);
    void AddAngularImpulse(float impulse);

    /// The body's world pose (the object's, before the first step).
    Vec2 Position() const;
    float Rotation() const;
    Vec2 WorldCenterOfMass() const;
    /// Moves body and object at once, keeping the velocity.
    void Teleport(Vec2 position, float rotation = 0.0f);

    bool FreezePositionX() const { return mFreezeX; }
    bool FreezePositionY() const { return mFreezeY; }
    bool FreezeRotation() const { return mFreezeRotation; }
    void SetFreeze(bool positionX, bool positionY, bool rotation);

    /// A body that is not simulated neither moves nor touches anything, and
    /// queries do not see it.
    bool Simulated() const { return mSimulated; }
    void SetSimulated(bool simulated);
    /// Continuous collision against other moving bodies, for fast projectiles.
    bool Continuous() const { return mContinuous; }
    void SetContinuous(bool continuous);

    bool IsAwake() const;
    void WakeUp();

    static void Reflect(TypeBuilder<Rigidbody2D>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    b2Body* Native() const;
    /// Hands pending colliders and mass changes over, for the calls that
    /// depend on the mass at once.
    void SyncMass() const;
    /// Keeps the engine's copy of what Box2D sums for the coming step.
    void NotePush(Vec2 force, float torque);

    BodyType2D mBodyType = BodyType2D::Dynamic;
    float mGravityScale = 1.0f;
    float mMass = 0.0f;
    float mLinearDamping = 0.0f;
    float mAngularDamping = 0.05f;
    Vec2 mVelocity{};
    float mAngularVelocity = 0.0f;  // degrees per second
    bool mFreezeX = false;
    bool mFreezeY = false;
    bool mFreezeRotation = false;
    bool mSimulated = true;
    bool mContinuous = false;

    PhysicsWorld* mPhysics = nullptr;
    PhysicsBody* mBody = nullptr;
    uint64_t mId = 0;
};

}  // namespace lg
