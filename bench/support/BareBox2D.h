#pragma once
// A bare Box2D world that follows the engine's, for the yardstick of the
// engine's own cost per frame.
//
// Between frames, Take records the engine's bodies as they stand: shapes,
// materials, poses, speeds, sleep, masses, the pushes waiting for the next
// step, and the joints. Later, Follow brings the copy in line with one such
// record, creating, removing and reshaping bodies as the engine did, and the
// copy takes one step from there. So every step of the copy starts where the
// engine's step of the same frame started: bullets fired, bodies spawned and
// zones that pushed are all in it. The copy's contacts live on from step to
// step, as the engine's do.
//
// The layer collision matrix becomes Box2D filter bits; there is no
// listener. A record holds no pointer into the engine, so the copy may take
// its steps long after the engine's frames, back to back.

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

namespace lg {
class PhysicsWorld;
}

namespace lg::bench {

struct BodyRecord;
struct JointRecord;

/// The engine's physics at one moment, between frames.
struct PhysicsRecord {
    b2Vec2 gravity{};
    int velocityIterations = 8;
    int positionIterations = 3;
    std::vector<BodyRecord> bodies;
    /// Shared with the record before while unchanged.
    std::shared_ptr<const std::vector<JointRecord>> joints;
    uint64_t jointsKey = 0;  // which joints the engine had
};

/// Records the engine's physics as it stands (call between frames). Shapes
/// and joints that did not change since `before` are shared with it.
PhysicsRecord Take(const PhysicsWorld& physics, const PhysicsRecord* before = nullptr);

struct BareBox2D {
    std::unique_ptr<b2World> world;
    int velocityIterations = 8;
    int positionIterations = 3;
    int bodies = 0;
    int fixtures = 0;
    int joints = 0;
    /// Shapes and joints of a kind the copy does not know; left out.
    int skipped = 0;

    /// Makes the copy hold what the record holds.
    void Follow(const PhysicsRecord& record);
    void Step(float dt) { world->Step(dt, velocityIterations, positionIterations); }

private:
    struct Twin {
        b2Body* body = nullptr;
        uint64_t shapes = 0;  // which shapes it was built with
        bool seen = false;
    };
    std::unordered_map<uint64_t, Twin> mTwins;  // by the engine body's key
    uint64_t mJointsKey = 0;  // which of the engine's joint lists the copy holds
};

// ---------------------------------------------------------------- records

struct FixtureRecord {
    std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape> shape;
    b2FixtureDef def;  // all but the shape
};

struct BodyRecord {
    uint64_t key = 0;     // the engine's body id, stable for the body's life
    uint64_t shapes = 0;  // changes whenever its fixtures do
    b2BodyDef def;        // pose, speeds, sleep and the rest
    b2MassData mass{};
    b2Vec2 pushedForce{};
    float pushedTorque = 0;
    /// Shared with the record before while `shapes` holds.
    std::shared_ptr<const std::vector<FixtureRecord>> fixtures;
    int skippedShapes = 0;
};

struct JointRecord {
    uint64_t bodyA = 0, bodyB = 0;
    std::variant<b2WeldJointDef, b2RevoluteJointDef, b2DistanceJointDef> def;
};

}  // namespace lg::bench
