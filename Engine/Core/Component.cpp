/*
 * Moves a component through its create, enable and disable hooks, and passes its routines and
 * delayed calls to the current world. SyncState compares the state the component should be in with
 * flags for the hooks already called, and runs just what is missing. Without a current world,
 * starting a routine gives 0 and stopping one does nothing.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"

namespace lg {

Transform& Component::GetTransform() const { return mOwner->GetTransform(); }
const std::string& Component::Name() const { return mOwner->Name(); }

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    // Until the owner is live only the flag is stored; a later SyncState acts on it.
    if (mOwner && mOwner->IsLive()) SyncState();
}

void Component::SyncState() {
    if (!IsAlive() || mTornDown) return;
    if (!mCreated && mOwner->ActiveInHierarchy()) {
        // Set before the call, so a SyncState reached from inside OnCreate cannot create twice.
        mCreated = true;
        OnCreate();
    }
    // Worked out after OnCreate, which may change it: if OnCreate calls SetEnabled(false), this is
    // false and OnEnable is skipped.
    bool shouldBeOn = IsAlive() && mCreated && mEnabled && mOwner->ActiveInHierarchy();
    if (shouldBeOn && !mEnabledCalled) {
        mEnabledCalled = true;
        SceneObject::TouchRunnable();
        OnEnable();
    } else if (!shouldBeOn && mEnabledCalled) {
        mEnabledCalled = false;
        SceneObject::TouchRunnable();
        OnDisable();
    }
}

int Component::SlotOfOwnType() const { return component_cast::SlotOf(typeid(*this)); }

std::string Component::TypeName() const {
    if (const ComponentType* t = TypeRegistry::Find(typeid(*this))) return t->Name();
    return typeid(*this).name();
}

RoutineId Component::StartRoutine(Routine routine) {
    World* world = World::Current();
    if (!world) return 0;
    return world->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (World* world = World::Current()) world->StopRoutine(id);
}

void Component::StopAllRoutines() {
    if (World* world = World::Current()) world->StopRoutines(*this);
}

void Component::Invoke(std::string_view operation, float seconds) {
    World* world = World::Current();
    const ComponentType* type = TypeRegistry::Find(typeid(*this));
    // Looked up now rather than when the delay ends, so a wrong name is logged at the call.
    const OperationInfo* op = type ? type->FindOperation(operation) : nullptr;
    if (!world || !op || op->argKind != ArgKind::None) {
        Log::Error("Invoke: {} has no operation '{}' without arguments", TypeName(), operation);
        return;
    }
    world->Invoke(*this, std::string(operation), seconds, [this, op] { op->call(*this, OpArg{}); });
}

void Component::CancelInvoke(std::string_view operation) {
    if (World* world = World::Current()) world->CancelInvoke(*this, operation);
}

void Component::CancelInvoke() { CancelInvoke(std::string_view{}); }

bool Component::IsInvoking(std::string_view operation) const {
    World* world = World::Current();
    return world && world->IsInvoking(*this, operation);
}

}  // namespace lg
