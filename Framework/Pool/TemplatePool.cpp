/*
 * Moves instances between two lists of handles. MakeIdle builds one into the idle list, Spawn
 * takes from the back of that list, Despawn appends to it again, and the idle check destroys from
 * its front, so the longest unused go first. Instances can die elsewhere at any time, so Forget
 * prunes dead handles before the lists are counted or searched. The routines run on the owning
 * SpawnPool.
 */
#include "Framework/Pool/TemplatePool.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Template/Template.h"
#include "Framework/Pool/SpawnPool.h"

namespace lg {
namespace {

// Callers rule out a null instance first: a dead handle also yields null and would match it.
auto Finder(const SceneObject* instance) {
    return [instance](const Handle<SceneObject>& h) { return h.Get() == instance; };
}

}  // namespace

TemplatePool::TemplatePool(SpawnPool& owner, TemplateRef source, const TemplatePoolSettings& settings)
    : mOwner(owner),
      mSource(std::move(source)),
      mSettings(settings),
      mStaging(SceneObject::CreateDetached("Staging")) {}

TemplatePool::~TemplatePool() = default;

void TemplatePool::Forget() const {
    auto dead = [](const Handle<SceneObject>& h) { return !h; };
    std::erase_if(mSpawned, dead);
    std::erase_if(mIdle, dead);
}

int TemplatePool::SpawnedCount() const {
    Forget();
    return int(mSpawned.size());
}

int TemplatePool::IdleCount() const {
    Forget();
    return int(mIdle.size());
}

bool TemplatePool::IsSpawned(const SceneObject* instance) const {
    if (!instance) return false;
    Forget();
    return std::any_of(mSpawned.begin(), mSpawned.end(), Finder(instance));
}

SceneObject* TemplatePool::MakeIdle() {
    const Template* source = mSource.Get();
    if (!source) {
        Log::Error("Pool '{}': template '{}' is not loaded", mOwner.Name(), mSource.Path());
        return nullptr;
    }
    // Idle instances count too: with a limit of 5, 3 spawned and 2 idle, nothing more is made,
    // though Spawn can still hand out the 2. The warning comes once, until an instance is made
    // again.
    if (mSettings.limit > 0 && TotalCount() >= mSettings.limit) {
        if (!mLimitReported)
            Log::Warn("Pool '{}': {} instances of '{}' made, the limit; spawns get nothing until some are gone",
                      mOwner.Name(), mSettings.limit, source->Source());
        mLimitReported = true;
        return nullptr;
    }
    SceneObject* made = source->Instantiate(mStaging.get());
    if (!made) return nullptr;  // the template has said why
    mLimitReported = false;
    if (!mPlacementKnown) {
        const Transform& t = made->GetTransform();
        mLocalPosition = t.LocalPosition();
        mLocalRotation = t.LocalRotation();
        mLocalScale = t.LocalScale();
        mPlacementKnown = true;
    }
    // Deactivated while still under the staging object; moved first, it would be active under the
    // group and its hooks would run.
    made->SetActive(false);
    made->SetParent(&mOwner.Group(), false);
    mIdle.push_back(made);
    return made;
}

SceneObject* TemplatePool::Spawn(SceneObject* parent) {
    Forget();
    SceneObject* instance = nullptr;
    // A new instance passes through the idle list as well, so new and reused ones share the steps
    // below.
    if (mIdle.empty()) MakeIdle();
    if (mIdle.empty()) return nullptr;
    instance = mIdle.back().Get();
    mIdle.pop_back();

    SceneObject* target = parent ? parent : &mOwner.Group();
    if (instance->Parent() != target) instance->SetParent(target, false);
    Transform& t = instance->GetTransform();
    t.SetLocalPosition(mLocalPosition);
    t.SetLocalRotation(mLocalRotation);
    t.SetLocalScale(mLocalScale);
    // Listed before activation, because a hook run by SetActive may despawn the instance, and
    // Despawn accepts only listed ones. A hook may also destroy it, hence the check on return.
    mSpawned.push_back(instance);
    instance->SetActive(true);
    return instance->IsAlive() ? instance : nullptr;
}

bool TemplatePool::Despawn(SceneObject* instance) {
    if (!instance) return false;
    Forget();
    auto it = std::find_if(mSpawned.begin(), mSpawned.end(), Finder(instance));
    if (it == mSpawned.end()) return false;
    // Off the list before any hook can run, so a nested Despawn of the same instance returns false
    // instead of storing it twice.
    mSpawned.erase(it);
    SceneObject& group = mOwner.Group();
    if (instance->Parent() != &group) instance->SetParent(&group, false);
    instance->SetActive(false);
    if (instance->IsAlive()) mIdle.push_back(instance);
    if (IdleExcess() > 0) ScheduleIdleCheck();
    return true;
}

void TemplatePool::DespawnAll() {
    Forget();
    std::vector<Handle<SceneObject>> spawned = mSpawned;  // Despawn edits the list
    // Despawning one instance may destroy another, so each handle is resolved only when its turn
    // comes.
    for (const auto& h : spawned)
        if (SceneObject* o = h.Get()) Despawn(o);
}

// With 12 idle and 5 kept the excess is 7; with 3 idle it is -2, so callers test for more than
// zero.
int TemplatePool::IdleExcess() const {
    return mSettings.destroyIdle ? IdleCount() - std::max(mSettings.idleKept, 0) : 0;
}

void TemplatePool::ScheduleIdleCheck() {
    // One check runs at a time. If the routine can't start, the flag stays false and a later
    // Despawn tries again.
    if (mIdleCheckRunning) return;
    mIdleCheckRunning = mOwner.StartRoutine(IdleCheckRoutine()) != 0;
}

Routine TemplatePool::AdvanceRoutine() {
    const int frames = std::max(mSettings.advanceFrames, 1);
    const long long total = std::max(mSettings.advanceCount, 0);
    for (int k = 1; k <= frames; ++k) {
        // By the end of the k-th frame, k/frames of the instances exist.
        const long long due = total * k / frames;
        while (TotalCount() < due)
            if (!MakeIdle()) co_return;
        if (k < frames) co_await NextFrame{};
    }
}

Routine TemplatePool::IdleCheckRoutine() {
    do {
        co_await WaitSecondsUnscaled{mSettings.idleCheckSeconds};
        // An excess of 45 with 20 per check goes in three checks: 20, 20, 5. If spawns used up the
        // excess during the wait, the count is zero or negative and nothing is destroyed.
        int count = std::min(IdleExcess(), std::max(mSettings.destroyPerCheck, 0));
        for (int i = 0; i < count; ++i) {
            SceneObject* oldest = mIdle.front().Get();
            mIdle.erase(mIdle.begin());
            Destroy(oldest);
        }
    } while (IdleExcess() > 0 && mSettings.destroyPerCheck > 0);
    mIdleCheckRunning = false;
}

}  // namespace lg
