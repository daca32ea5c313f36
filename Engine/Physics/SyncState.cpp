#include "Engine/Physics/SyncState.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/PhysicsBody.h"

namespace lg {
namespace {

bool Take(bool& mark) {
    bool was = mark;
    mark = false;
    return was;
}

/// Whether `seen` is behind `now`; catches it up.
bool Moved(uint64_t& seen, uint64_t now) {
    if (seen == now) return false;
    seen = now;
    return true;
}

}  // namespace

bool SyncState::TakeDeaths() { return Moved(mDeathsSeen, SceneObject::RunnableVersion()); }

bool SyncState::TakeHierarchyChange() {
    if (!Moved(mHierarchySeen, SceneObject::HierarchyVersion())) return false;
    // Another parent is another chain of placements to read.
    mResolveAll = true;
    mWriteOrderStale = true;
    mRegroup = true;
    return true;
}

bool SyncState::TakeRegroup() { return Take(mRegroup); }
bool SyncState::TakeRefilter() { return Take(mRefilterAll); }
bool SyncState::TakeJoints() { return Take(mJointsPending); }
bool SyncState::TakeHoles() { return Take(mHoles); }
bool SyncState::TakeWriteOrder() { return Take(mWriteOrderStale); }

bool SyncState::MassMayBeStale(const PhysicsBody& body) const {
    return mWaiting > 0 || mResolveAll || body.massDirty;
}

// ---------------------------------------------------------------- bodies

bool SyncState::PoseMayHaveChanged(const PhysicsBody& body) {
    // Unwritten since last read, the chain gives the same pose again.
    return body.object->GetTransform().ChangedSince(body.poseReadAt);
}

void SyncState::PoseRead(PhysicsBody& body) { body.poseReadAt = Transform::Clock(); }

void SyncState::ForgetPose(PhysicsBody& body) { body.poseReadAt = 0; }

void SyncState::Teleported(PhysicsBody& body) { ++body.teleports; }

void SyncState::MovedByStep(PhysicsBody& body, uint64_t before, uint64_t after) {
    body.motionStamp = after;
    body.stampBefore = before;
}

// ---------------------------------------------------------------- runs

void SyncState::AddToRuns(size_t index, SceneObject& object, PhysicsBody& body) {
    Run* run = mRuns.empty() ? nullptr : &mRuns.back();
    if (!run || run->end != index || run->object != &object || run->body != &body)
        run = &mRuns.emplace_back(Run{index, index, &object, &body});
    ++run->end;
}

bool SyncState::RunNeedsCheck(const Run& run) {
    if (!run.checked || run.layer != run.object->Layer() || run.teleportsSeen != run.body->teleports)
        return true;
    const PhysicsBody& pb = *run.body;
    for (const SceneObject* o = run.object; o; o = o->Parent()) {
        uint64_t stamp = o->GetTransform().Stamp();
        if (stamp <= run.checkedAt) continue;
        // The body's own motion, written back to its object after the step,
        // carries the colliders along: in the body they stay where they were.
        if (o == pb.object && stamp == pb.motionStamp && pb.stampBefore <= run.checkedAt) continue;
        return true;
    }
    return false;
}

void SyncState::RunChecked(Run& run) {
    run.checkedAt = Transform::Clock();
    run.teleportsSeen = run.body->teleports;
    run.layer = run.object->Layer();
    run.checked = true;
}

}  // namespace lg
