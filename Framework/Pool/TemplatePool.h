#pragma once
// The instances of one template inside a spawn pool. An instance is either
// spawned (in use, active) or idle (inactive, kept under the pool's group
// object for reuse) until the idle check destroys it. Instances destroyed by
// someone else are simply forgotten.

#include <memory>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/TemplateRef.h"
#include "Framework/Pool/TemplatePoolSettings.h"

namespace lg {

class SpawnPool;

class TemplatePool {
public:
    TemplatePool(SpawnPool& owner, TemplateRef source, const TemplatePoolSettings& settings);
    ~TemplatePool();
    TemplatePool(const TemplatePool&) = delete;
    TemplatePool& operator=(const TemplatePool&) = delete;

    const TemplateRef& Source() const { return mSource; }
    const TemplatePoolSettings& Settings() const { return mSettings; }

    /// An idle instance, or a new one, placed as the template places it under
    /// `parent` and activated. Null at the limit or when the template fails.
    SceneObject* Spawn(SceneObject* parent);
    /// Puts a spawned instance back under the group object and deactivates
    /// it. False, with nothing changed, for any other object.
    bool Despawn(SceneObject* instance);
    void DespawnAll();
    bool IsSpawned(const SceneObject* instance) const;

    int SpawnedCount() const;
    int IdleCount() const;
    int TotalCount() const { return SpawnedCount() + IdleCount(); }

private:
    friend class SpawnPool;
    /// Makes the advance instances, a share each frame.
    Routine AdvanceRoutine();
    /// Destroys idle instances above the kept count, a batch per check.
    Routine IdleCheckRoutine();

    /// A new idle instance, or null at the limit or on a template error.
    SceneObject* MakeIdle();
    void ScheduleIdleCheck();
    int IdleExcess() const;
    void Forget() const;  // drops instances that died under other hands

    SpawnPool& mOwner;
    TemplateRef mSource;
    TemplatePoolSettings mSettings;
    // Detached parent for new instances: built under it, no hook runs
    // before the instance sits inactive under the group object.
    std::unique_ptr<SceneObject> mStaging;
    mutable std::vector<Handle<SceneObject>> mSpawned;
    mutable std::vector<Handle<SceneObject>> mIdle;  // oldest first
    // The template's own placement of its root, restored on every spawn so
    // a reused instance starts like a new one.
    Vec2 mLocalPosition{};
    float mLocalRotation = 0;
    Vec2 mLocalScale{1, 1};
    bool mPlacementKnown = false;
    bool mLimitReported = false;
    bool mIdleCheckRunning = false;
};

}  // namespace lg
