#pragma once
// The simulation side of one body, kept by PhysicsWorld: the Box2D body and
// the colliders it carries. It belongs to a Rigidbody2D, or, for colliders
// with no Rigidbody2D on their object or above it, it is a static body that
// follows their object.

#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"

class b2Body;

namespace lg {

class Collider2D;
class Rigidbody2D;
class SceneObject;

struct PhysicsBody {
    uint64_t id = 0;
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null: the static body of an object without one
    SceneObject* object = nullptr;
    std::vector<Collider2D*> colliders;

    // The object's world pose when body and object last agreed; a different
    // pose before a step means code moved the object.
    Vec2 syncedPosition{};
    float syncedRotation = 0;
    // The body's pose when last written to the object.
    float writtenX = 0, writtenY = 0, writtenAngle = 0;
    // What Sync skips by, kept by SyncState (values of Transform::Clock):
    // the object's pose was last read at `poseReadAt`; the write-back of the
    // body's own motion gave the object the stamp `motionStamp`, over the one
    // it had, `stampBefore`. `teleports` counts the other changes of the pose
    // (made, teleported).
    uint64_t poseReadAt = 0;
    uint64_t motionStamp = 0, stampBefore = 0;
    uint64_t teleports = 0;
    int depth = 0;  // ancestors of the object, so parents are written first
    // The force and the torque about the centre of mass pushed onto the body
    // for the coming step. Box2D sums them until its step and keeps the sums
    // to itself; a copy of the world takes them from here.
    Vec2 pushedForce{};
    float pushedTorque = 0;
    bool massDirty = true;
    bool badPoseLogged = false;
};

}  // namespace lg
