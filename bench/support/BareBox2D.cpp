#include "support/BareBox2D.h"

#include <unordered_map>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Box2DGlue.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace lg::bench {
namespace {

constexpr int kLayers = 32;

/// The layer of the collider behind a fixture as Box2D filter bits.
b2Filter FilterOf(const b2Fixture& fixture, const CollisionMatrix& matrix) {
    b2Filter filter;
    const Collider2D* collider = ColliderOf(&fixture);
    if (!collider) return filter;
    const int layer = collider->Owner().Layer();
    if (layer < 0 || layer >= kLayers) return filter;
    filter.categoryBits = 0;
    filter.maskBits = 0;
    // Box2D's filter bits are 16 wide: layers fold onto them, which only
    // ever lets more pairs meet, never fewer.
    filter.categoryBits = uint16_t(1u << (layer % 16));
    for (int other = 0; other < kLayers; ++other)
        if (matrix.Collide(layer, other)) filter.maskBits |= uint16_t(1u << (other % 16));
    return filter;
}

b2Body* CopyBody(const b2Body& from, b2World& into) {
    b2BodyDef def;
    def.type = from.GetType();
    def.position = from.GetPosition();
    def.angle = from.GetAngle();
    def.linearVelocity = from.GetLinearVelocity();
    def.angularVelocity = from.GetAngularVelocity();
    def.linearDamping = from.GetLinearDamping();
    def.angularDamping = from.GetAngularDamping();
    def.allowSleep = from.IsSleepingAllowed();
    def.awake = from.IsAwake();
    def.fixedRotation = from.IsFixedRotation();
    def.bullet = from.IsBullet();
    def.enabled = from.IsEnabled();
    def.gravityScale = from.GetGravityScale();
    return into.CreateBody(&def);
}

template <typename Def, typename Joint>
void CopyCommon(Def& def, const Joint& from, b2Body* a, b2Body* b) {
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = from.GetLocalAnchorA();
    def.localAnchorB = from.GetLocalAnchorB();
    def.collideConnected = const_cast<Joint&>(from).GetCollideConnected();
}

bool CopyJoint(const b2Joint& from, b2Body* a, b2Body* b, b2World& into) {
    switch (from.GetType()) {
    case e_weldJoint: {
        const auto& j = static_cast<const b2WeldJoint&>(from);
        b2WeldJointDef def;
        CopyCommon(def, j, a, b);
        def.referenceAngle = j.GetReferenceAngle();
        def.stiffness = j.GetStiffness();
        def.damping = j.GetDamping();
        into.CreateJoint(&def);
        return true;
    }
    case e_revoluteJoint: {
        const auto& j = static_cast<const b2RevoluteJoint&>(from);
        b2RevoluteJointDef def;
        CopyCommon(def, j, a, b);
        def.referenceAngle = j.GetReferenceAngle();
        def.enableLimit = j.IsLimitEnabled();
        def.lowerAngle = j.GetLowerLimit();
        def.upperAngle = j.GetUpperLimit();
        def.enableMotor = j.IsMotorEnabled();
        def.motorSpeed = j.GetMotorSpeed();
        def.maxMotorTorque = j.GetMaxMotorTorque();
        into.CreateJoint(&def);
        return true;
    }
    case e_distanceJoint: {
        const auto& j = static_cast<const b2DistanceJoint&>(from);
        b2DistanceJointDef def;
        CopyCommon(def, j, a, b);
        def.length = j.GetLength();
        def.minLength = j.GetMinLength();
        def.maxLength = j.GetMaxLength();
        def.stiffness = j.GetStiffness();
        def.damping = j.GetDamping();
        into.CreateJoint(&def);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace

BareBox2D CopyOf(const PhysicsWorld& physics) {
    const b2World& source = physics.Box2DWorld();
    BareBox2D bare;
    bare.world = std::make_unique<b2World>(source.GetGravity());
    bare.velocityIterations = physics.VelocityIterations();
    bare.positionIterations = physics.PositionIterations();
    std::unordered_map<const b2Body*, b2Body*> copies;
    for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
        b2Body* copy = CopyBody(*body, *bare.world);
        copies[body] = copy;
        ++bare.bodies;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef def;
            def.shape = f->GetShape();
            def.friction = f->GetFriction();
            def.restitution = f->GetRestitution();
            def.restitutionThreshold = f->GetRestitutionThreshold();
            def.density = f->GetDensity();
            def.isSensor = f->IsSensor();
            def.filter = FilterOf(*f, physics.Matrix());
            copy->CreateFixture(&def);
            ++bare.fixtures;
        }
        if (body->GetType() == b2_dynamicBody) {
            b2MassData mass;
            body->GetMassData(&mass);
            copy->SetMassData(&mass);
        }
        // Creating fixtures may have woken it; keep the sleeper asleep.
        copy->SetAwake(body->IsAwake());
    }
    for (const b2Joint* j = source.GetJointList(); j; j = j->GetNext()) {
        auto* joint = const_cast<b2Joint*>(j);
        if (CopyJoint(*j, copies[joint->GetBodyA()], copies[joint->GetBodyB()], *bare.world))
            ++bare.joints;
        else
            ++bare.skippedJoints;
    }
    return bare;
}

}  // namespace lg::bench
