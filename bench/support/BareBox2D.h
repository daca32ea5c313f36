#pragma once
// A bare Box2D world holding a copy of the engine's bodies as they are now:
// the same shapes, materials, poses, velocities, masses and joints, and the
// layer collision matrix turned into Box2D filter bits, with no listener.
// Stepping both from the same moment gives the yardstick for the engine's
// own cost per frame.

#include <box2d/box2d.h>

#include <memory>

namespace lg {
class PhysicsWorld;
}

namespace lg::bench {

struct BareBox2D {
    std::unique_ptr<b2World> world;
    int velocityIterations = 8;
    int positionIterations = 3;
    int bodies = 0;
    int fixtures = 0;
    int joints = 0;
    /// Joints of a kind the copy does not know; left out.
    int skippedJoints = 0;

    void Step(float dt) { world->Step(dt, velocityIterations, positionIterations); }
};

/// Copies the engine's physics as it stands (call between frames).
BareBox2D CopyOf(const PhysicsWorld& physics);

}  // namespace lg::bench
