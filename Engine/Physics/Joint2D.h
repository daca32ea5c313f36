#pragma once
// Base of the joints. A joint ties the body of the Rigidbody2D on its own
// object to a connected Rigidbody2D, or to a fixed point in the world when
// none is set. Anchors are in each object's local space (the connected
// anchor is a world point without a connected body). With
// `autoConfigureConnectedAnchor` the connected anchor is placed where the
// anchor is when the joint is made, so connecting never jerks the bodies.
//
// The joint is made before the next physics step after it is enabled or
// re-targeted. A connected body that is destroyed leaves the joint inert
// until it is given another.

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"

class b2Body;
class b2Joint;
class b2World;

namespace lg {

template <typename T>
class TypeBuilder;
class PhysicsWorld;
class Rigidbody2D;

class Joint2D : public Component {
public:
    Rigidbody2D* ConnectedBody() const;
    /// Re-targets the joint (null: the world).
    void SetConnectedBody(Rigidbody2D* body);
    Vec2 Anchor() const { return mAnchor; }
    void SetAnchor(Vec2 anchor);
    Vec2 ConnectedAnchor() const { return mConnectedAnchor; }
    void SetConnectedAnchor(Vec2 anchor);
    bool AutoConfigureConnectedAnchor() const { return mAutoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool on) { mAutoConfigureConnectedAnchor = on; }
    bool CollideConnected() const { return mCollideConnected; }
    void SetCollideConnected(bool on);

    /// True while the joint acts in the simulation.
    bool IsConnected() const { return mJoint != nullptr; }
    /// The force and torque the joint applied in the last step.
    Vec2 ReactionForce() const;
    float ReactionTorque() const;

    static void Reflect(TypeBuilder<Joint2D>& t);

    /// What a joint is made between.
    struct Bodies {
        b2Body* own = nullptr;
        b2Body* connected = nullptr;
        Vec2 worldAnchor{};           // the anchor in world space
        Vec2 worldConnectedAnchor{};  // the connected anchor in world space
        bool collideConnected = false;
    };

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Makes the Box2D joint; null with `error` set when the settings are bad.
    virtual b2Joint* Build(b2World& world, const Bodies& bodies, std::string& error) = 0;
    /// Called when a body's mass changed, for joints whose stiffness depends on it.
    virtual void MassChanged() {}
    /// Call after a change that needs the joint made anew.
    void MarkChanged();
    b2Joint* Native() const { return mJoint; }
    std::string Describe() const;

private:
    friend class PhysicsWorld;

    Handle<Rigidbody2D> mConnectedBody;
    Vec2 mAnchor{};
    Vec2 mConnectedAnchor{};
    bool mAutoConfigureConnectedAnchor = true;
    bool mCollideConnected = false;

    PhysicsWorld* mPhysics = nullptr;
    b2Joint* mJoint = nullptr;
    uint64_t mId = 0;
    bool mDirty = true;
    std::string mRefusal;  // why the joint could not be made; empty when made
};

}  // namespace lg
