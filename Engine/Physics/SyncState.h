#pragma once
// What PhysicsWorld::Sync still owes Box2D, in one place. Box2D may change
// only between steps, so the components and the world's registration never
// touch it while they run: they mark here what changed, and Sync, before
// each step and each query, reads again only what a mark or a stamp names.
//
// The rule: Sync reads a thing again only when something it is made from
// was written since Sync last read it.
//
//   what is read                  read again when
//   ----------------------------  ---------------------------------------------
//   the components alive          a component died since the last look
//   which body a collider joins   the collider is new or waits for a body; a
//                                 Rigidbody2D came or went; objects were
//                                 re-parented
//   a body's pose                 its object's Transform, or one above it, was
//                                 written since the body last read it (a pose
//                                 equal to the one body and object last agreed
//                                 on is no move); objects were re-parented
//   a collider's layer, place in  (per run: the colliders next to each other
//   its body and material         on one object and one body) the run was
//                                 regrouped, because a collider came, went,
//                                 changed body, shape or material; the body
//                                 teleported; the object's layer changed; or a
//                                 Transform on the object's chain was written
//                                 since the run was checked, other than by the
//                                 body's own write-back after a step, which
//                                 carries its colliders along unchanged
//   a body's mass                 a fixture of it was made, dropped or changed
//                                 density; its Rigidbody2D's mass or type
//                                 changed
//   every fixture's filter        the collision matrix changed
//   joints                        a joint is new, changed, or lost its Box2D
//                                 joint with a body
//   the write-back order          a body came or went; objects were re-parented
//
// What a read found stays with the thing read (a PhysicsBody's pose and
// stamps, a collider's built frame); the marks and the runs stay here.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lg {

class SceneObject;
struct PhysicsBody;

class SyncState {
public:
    // ---- Marks: what changed since the last Sync.
    /// A Rigidbody2D came or went: every collider's body is found again.
    void BodiesChanged() { mResolveAll = true; }
    /// A collider came, went, changed shape, material or body.
    void CollidersChanged() { mRegroup = true; }
    /// A collider waits for a body / has one again.
    void ColliderWaits() { ++mWaiting; }
    void ColliderAttached() { --mWaiting; }
    /// A body came or went.
    void BodyListChanged() { mWriteOrderStale = true, mRegroup = true; }
    /// A list of components has an empty slot to close.
    void ListsHaveHoles() { mHoles = true; }
    void MatrixChanged() { mRefilterAll = true; }
    void JointsChanged() { mJointsPending = true; }

    // ---- What Sync asks. A Take... answers once and clears its mark.
    /// Whether a component died since the last call.
    bool TakeDeaths();
    /// Whether objects were re-parented since the last call; then every
    /// collider's body, every pose and every run is read again.
    bool TakeHierarchyChange();
    bool ResolveAll() const { return mResolveAll; }
    size_t Waiting() const { return mWaiting; }
    void Resolved() { mResolveAll = false; }
    bool TakeRegroup();
    bool TakeRefilter();
    bool TakeJoints();
    bool TakeHoles();
    bool TakeWriteOrder();
    /// Whether Sync has anything to do before a mass is read.
    bool MassMayBeStale(const PhysicsBody& body) const;

    // ---- Bodies: when a pose is read again.
    /// Whether the body's object may stand elsewhere than when the body last read it.
    static bool PoseMayHaveChanged(const PhysicsBody& body);
    /// The body read its object's pose now.
    static void PoseRead(PhysicsBody& body);
    /// The pose is read again at the next Sync, whatever the stamps say.
    static void ForgetPose(PhysicsBody& body);
    /// Sync moved the body to its object (it was made, or code moved the object).
    static void Teleported(PhysicsBody& body);
    /// The step moved the body and the write-back gave its object the stamp
    /// `after` over `before`: its colliders keep their place in the body.
    static void MovedByStep(PhysicsBody& body, uint64_t before, uint64_t after);

    // ---- Runs: when colliders are checked again.
    struct Run {
        size_t begin = 0, end = 0;  // in the world's list of colliders
        SceneObject* object = nullptr;
        PhysicsBody* body = nullptr;
        uint64_t checkedAt = 0;      // Transform::Clock at the last check
        uint64_t teleportsSeen = 0;  // the body's teleports then
        int layer = 0;               // the object's layer then
        bool checked = false;
    };
    std::vector<Run>& Runs() { return mRuns; }
    /// Adds collider `index` of the list to the last run, or starts one.
    void AddToRuns(size_t index, SceneObject& object, PhysicsBody& body);
    /// Whether the run's colliders must be checked again.
    static bool RunNeedsCheck(const Run& run);
    /// The run was checked now (or found unchanged).
    static void RunChecked(Run& run);

private:
    std::vector<Run> mRuns;
    uint64_t mHierarchySeen = ~uint64_t(0);
    uint64_t mDeathsSeen = ~uint64_t(0);  // SceneObject::RunnableVersion at the last look
    size_t mWaiting = 0;                  // colliders waiting for a body
    bool mResolveAll = true;
    bool mRegroup = true;  // mRuns is stale: every collider is checked
    bool mHoles = false;
    bool mWriteOrderStale = true;
    bool mRefilterAll = false;
    bool mJointsPending = false;
};

}  // namespace lg
