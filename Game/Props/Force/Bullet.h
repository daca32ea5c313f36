#pragma once
// A projectile that flies straight until it is released. While it waits
// (`isAwait`) its body is kinematic and still; otherwise it keeps the velocity
// `initialSpeed`. Its first collider is a trigger until the release. It is
// released once, on the first of: the line being finished (EndDraw), a body
// tagged as the line entering its trigger area, any solid collision. The
// release makes it dynamic, pushes it with `endDrawForce` x `initialSpeed`
// and makes its collider solid, so from then on it falls and hits.

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Game/Props/Common/LineWaitingProp.h"
#include "Game/Referee/TagType.h"

namespace lg {

class Rigidbody2D;

class Bullet : public LineWaitingProp {
public:
    /// The tag whose entry releases a flying bullet: the drawn line.
    static constexpr TagType kReleaseTag = TagType::Line;

    bool isAwait = false;
    Vec2 initialSpeed;
    float endDrawForce = 0.0f;

    Handle<Rigidbody2D> body;
    Handle<Collider2D> bulletCollider;
    bool isReleased = false;

    /// Releases the bullet (once).
    void IsTrigger();

    void OnTriggerEnter(Collider2D& other) override;
    void OnContactEnter(const Contact2D& contact) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLineDrawn() override { IsTrigger(); }
};

}  // namespace lg
