#pragma once
// Moves, spins or pushes one body (the first Rigidbody2D in the prop's object
// or children). The body is held kinematic until the tool starts: on the
// line being finished when `isAwait` is set, at once otherwise. Acting, by
// `physicsType`: Move sets the velocity to `multiple` x (Dir.x, Dir.y);
// Rotate sets the angular velocity to `multiple` x Dir.z; AddForce pushes
// with `multiple` x (Dir.x, Dir.y) and spins with the torque `multiple` x
// Dir.z. With `isContinuous` a started tool acts again every physics step.
// `IsDebug` makes it act from the start and every step, for tuning.

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vec3.h"
#include "Game/Props/Common/LineWaitingProp.h"
#include "Game/Props/Force/PhysicsType.h"

namespace lg {

class Rigidbody2D;

class PhysicsTool : public LineWaitingProp {
public:
    bool isAwait = true;
    bool IsDebug = false;
    Handle<SceneObject> debugTarget;
    PhysicsType physicsType = PhysicsType::Move;
    Vec3 Dir;
    float multiple = 1.0f;
    bool isContinuous = true;

    Handle<Rigidbody2D> body;
    bool isStarted = false;

    /// Acts once on the body, as `physicsType` says.
    void PhysicsDoSomething();

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnLineDrawn() override;
};

}  // namespace lg
