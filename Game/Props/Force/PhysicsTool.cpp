/*
 * Creation finds the body once, makes it kinematic and, depending on isAwait and IsDebug,
 * registers for the line, acts at once, or both. The line callback makes the body dynamic, sets
 * isStarted and acts. Every path ends in PhysicsDoSomething, which picks the effect from
 * physicsType and can also be bound as a call.
 */
#include "Game/Props/Force/PhysicsTool.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Template/Register.h"
#include "Engine/Core/Log.h"
#include "Framework/Util/LogTool.h"

namespace lg {

void PhysicsTool::OnCreate() {
    isStarted = false;
    body = Owner().GetComponentInChildren<Rigidbody2D>(true);
    Rigidbody2D* rb = body.Get();
    if (!rb) {
        Log::Error("PhysicsTool '{}' has no Rigidbody2D in its object or children; it does nothing",
                          Owner().Path());
        // Leaving here also skips ListenForLine, so a tool without a body is never registered for
        // the line.
        return;
    }
    rb->SetBodyType(BodyType2D::Kinematic);
    if (isAwait) ListenForLine();
    if (!isAwait || IsDebug) {
        if (IsDebug && debugTarget) {
            // The direction is just logged as an aid for choosing Dir and changes nothing. A
            // target 3 right and 4 up of the tool gives (0.600, 0.800).
            Vec2 to = debugTarget->GetTransform().Position() - GetTransform().Position();
            Vec2 dir = to.Normalized();
            LogTool::Log("PhysicsTool '{}': direction to '{}' is ({:.3f}, {:.3f})", Owner().Path(),
                         debugTarget->Name(), dir.x, dir.y);
        }
        rb->SetBodyType(BodyType2D::Dynamic);
        PhysicsDoSomething();
    }
}

void PhysicsTool::OnLineDrawn() {
    if (isStarted) return;
    Rigidbody2D* rb = body.Get();
    if (!rb) return;
    // The body must be dynamic before the action, because forces and torques do not move a
    // kinematic one.
    rb->SetBodyType(BodyType2D::Dynamic);
    isStarted = true;
    PhysicsDoSomething();
}

void PhysicsTool::OnFixedUpdate() {
    if (!isContinuous) return;
    if (isStarted) PhysicsDoSomething();
    if (IsDebug) PhysicsDoSomething();
}

void PhysicsTool::PhysicsDoSomething() {
    Rigidbody2D* rb = body.Get();
    if (!rb) return;
    switch (physicsType) {
        // Setting a velocity replaces the old one, so repeating it holds a steady speed, while
        // repeated AddForce calls keep accelerating the body.
        case PhysicsType::Move: rb->SetVelocity(Dir.XY() * multiple); break;
        case PhysicsType::Rotate: rb->SetAngularVelocity(multiple * Dir.z); break;
        case PhysicsType::AddForce:
            // The prop's forward axis points out of the plane; its x and y are 0.
            rb->AddForce(Dir.XY() * multiple);
            // With Dir (0, 1, 0.5) and multiple 10 the force is (0, 10) and the torque 5.
            rb->AddTorque(multiple * Dir.z);
            break;
    }
}

LG_REGISTER_COMPONENT(PhysicsTool) {
    t.Field("isAwait", &PhysicsTool::isAwait);
    t.Field("IsDebug", &PhysicsTool::IsDebug);
    t.Field("debugTarget", &PhysicsTool::debugTarget);
    t.Field("physicsType", &PhysicsTool::physicsType);
    t.Field("Dir", &PhysicsTool::Dir);
    t.Field("multiple", &PhysicsTool::multiple);
    t.Field("isContinuous", &PhysicsTool::isContinuous);
    t.Call("PhysicsDoSomething", &PhysicsTool::PhysicsDoSomething);
}

}  // namespace lg
