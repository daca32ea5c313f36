/*
 * Runs the game world: it holds one active and one persistent scene, and drives components,
 * systems, routines and delayed calls through each frame. Frame advances the time, runs the fixed
 * steps, starts and updates components, resumes routines and calls that are due, then does the
 * late updates and rendering. Destruction and scene changes asked for during a frame are only
 * recorded, and are carried out near its end, so the hooks still running do not lose the objects
 * they iterate over. Lists that can grow during a callback are walked by index for the same
 * reason.
 */
#include "Engine/Core/World.h"

#include <algorithm>
#include <cassert>
#include <mutex>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"

namespace lg {
namespace {

World* gCurrent = nullptr;
// Constant-initialised, so it is in place before any static initialiser sets it.
SceneFinder gSceneFinder = nullptr;
// Caps the catch-up work of one frame, so slow fixed steps cannot make each following frame owe
// even more of them.
constexpr int kMaxFixedStepsPerFrame = 5;
// Waits compare times with a little slack, so that 30 frames of 1/60 s make
// exactly half a second despite rounding.
constexpr double kTimeSlack = 1e-6;

std::vector<std::function<void()>>& ShutdownHooks() {
    // Built on first use, so a hook can be added from a static initialiser and before any world
    // exists.
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

World::World()
    : mActive(std::make_unique<Scene>("", *this)),
      mPersistent(std::make_unique<Scene>("KeepAcrossScenes", *this)) {
    assert(!gCurrent && "one world at a time");
    gCurrent = this;
}

World::~World() {
    // Hooks run first, in the order they were added, while scenes and systems are still whole. The
    // list is kept, so they run again at the end of a later world.
    for (auto& hook : ShutdownHooks()) hook();
    FlushDestroyed();
    // Everything dies first, so a teardown hook cannot queue the destruction
    // of an object that is about to be released anyway.
    for (Scene* s : {mActive.get(), mPersistent.get()})
        for (size_t i = 0; i < s->RootCount(); ++i) s->Root(i)->MarkDeadRecursive();
    UnloadScene(*mActive);
    UnloadScene(*mPersistent);
    // These are raw pointers to objects that the unloading has just released, so they are dropped
    // without being followed.
    mPendingObjects.clear();
    mPendingComponents.clear();
    for (auto& r : mRoutines)
        if (r.handle) r.handle.destroy();
    mRoutines.clear();
    mInvokes.clear();
    // Systems go after the scenes because UnloadScene still notifies them.
    mSystems.clear();
    // Cleared last, so that teardown hooks can still reach this world through Current.
    if (gCurrent == this) gCurrent = nullptr;
}

World* World::Current() { return gCurrent; }

void World::AddShutdownHook(std::function<void()> hook) {
    ShutdownHooks().push_back(std::move(hook));
}

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
    int order = system->Order();
    // Finds the first system with a larger order, so the list stays ascending and equal orders
    // keep the order they were added in. With 0, 10, 10 present, a new 5 goes second and a new 10
    // goes last.
    auto it = std::find_if(mSystems.begin(), mSystems.end(),
                           [order](const SystemSlot& s) { return s.system->Order() > order; });
    mSystems.insert(it, SystemSlot{type, std::move(system)});
}

// ---------------------------------------------------------------- scenes

void World::LoadScene(std::string name) { mPendingScene = std::move(name); }

void World::SetSceneFinder(SceneFinder finder) { gSceneFinder = finder; }

bool World::LoadSceneNow(const std::string& name) {
    assert(!mInFrame && "LoadSceneNow is for start-up and tests; use LoadScene in a frame");
    // The source is found before anything is torn down, so an unknown name leaves the current
    // scene running.
    std::shared_ptr<const SceneSource> scene = gSceneFinder ? gSceneFinder(name) : nullptr;
    if (!scene) {
        Log::Error("Scene '{}' could not be loaded", name);
        return false;
    }
    // Pending entries may point into the scene about to be released, so they are settled first.
    FlushDestroyed();
    for (size_t i = 0; i < mActive->RootCount(); ++i) mActive->Root(i)->MarkDeadRecursive();
    UnloadScene(*mActive);
    mActive = std::make_unique<Scene>(name, *this);
    SceneObject::TouchRunnable();
    std::string error;
    // The old scene is already gone here: on failure the new one stays active with whatever it was
    // given.
    if (!scene->InstantiateScene(*mActive, &error)) return false;
    FlushDestroyed();
    return true;
}

void World::UnloadScene(Scene& scene) {
    // Systems hear of the unloading while the scene's objects still exist.
    ForEachSystem([&](WorldSystem& s) { s.SceneUnloading(scene); });
    // Every root is torn down before any is released, so a teardown hook can still reach objects
    // under other roots.
    for (size_t i = 0; i < scene.RootCount(); ++i) TearDown(*scene.Root(i));
    scene.mRoots.clear();
    SceneObject::TouchRunnable();
}

void World::KeepAcrossScenes(SceneObject* object) {
    if (!object || !object->IsAlive()) return;
    // The whole tree moves, not just the given object, since a root owns what lies below it.
    // Ownership is handed over by pointer, so addresses held elsewhere stay valid.
    SceneObject* root = object->Root();
    if (root->GetScene() == mPersistent.get()) return;
    Scene* from = root->GetScene();
    if (!from) return;
    std::unique_ptr<SceneObject> taken = from->TakeRoot(root);
    if (!taken) return;
    mPersistent->mRoots.push_back(std::move(taken));
    root->SetSceneRecursive(mPersistent.get());
}

SceneObject* World::FindObject(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/a/b/c" looks for the root "a" and then the child path "b/c"; "a" and "a/" both give the
    // root itself.
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Scene* s : {mActive.get(), mPersistent.get()})
        if (SceneObject* root = s->FindRoot(rootName)) {
            if (rest.empty()) return root;
            // When the path below this root is not found, the search goes on to the persistent
            // scene.
            if (SceneObject* found = root->FindChild(rest)) return found;
        }
    return nullptr;
}

// ---------------------------------------------------------------- destroy

void World::Destroy(SceneObject* object) {
    if (!object || !object->IsAlive()) return;
    // Set only on the object named in the call, while its descendants are merely marked dead.
    // FlushDestroyed uses the difference to find the topmost destroyed object.
    object->mDestroyRequested = true;
    object->MarkDeadRecursive();
    mPendingObjects.push_back(object);
}

void World::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    // Marking it dead at once makes a second Destroy do nothing; the memory is kept until
    // FlushDestroyed.
    component->MarkDead();
    SceneObject::TouchRunnable();
    mPendingComponents.push_back(component);
}

void Destroy(SceneObject* object) {
    if (World* w = World::Current()) w->Destroy(object);
}
void Destroy(Component* component) {
    if (World* w = World::Current()) w->Destroy(component);
}

void World::TearDown(Component& c) {
    // Makes teardown happen once, even when the component is reached by more than one path.
    if (c.mTornDown) return;
    if (c.mEnabledCalled) {
        // Cleared before the hook runs, so OnDisable is not called again if teardown comes back
        // here.
        c.mEnabledCalled = false;
        c.OnDisable();
    }
    if (c.mCreated) c.OnDestroy();
    c.mTornDown = true;
}

void World::TearDown(SceneObject& object) {
    // Disables this object's components first, then tears down the children, then destroys its own
    // components. For a parent and a child the hooks run as parent OnDisable, child OnDisable,
    // child OnDestroy, parent OnDestroy.
    for (size_t i = 0; i < object.mComponents.size(); ++i) {
        Component& c = *object.mComponents[i];
        if (c.mEnabledCalled && !c.mTornDown) {
            c.mEnabledCalled = false;
            c.OnDisable();
        }
    }
    for (size_t i = 0; i < object.mChildren.size(); ++i) TearDown(*object.mChildren[i]);
    for (size_t i = 0; i < object.mComponents.size(); ++i) TearDown(*object.mComponents[i]);
}

void World::FlushDestroyed() {
    // Teardown hooks may destroy more, so this repeats until both lists stay empty.
    while (!mPendingObjects.empty() || !mPendingComponents.empty()) {
        SceneObject::TouchRunnable();
        std::vector<Component*> components;
        // Swapped out before any hook runs: new requests land in the emptied member lists and wait
        // for the next round, instead of growing the list being walked.
        components.swap(mPendingComponents);
        std::vector<SceneObject*> objects;
        objects.swap(mPendingObjects);

        for (Component* c : components) {
            // A component whose object is dying goes with the object.
            if (!c->mOwner->IsAlive()) continue;
            TearDown(*c);
            auto& list = c->mOwner->mComponents;
            list.erase(std::find_if(list.begin(), list.end(),
                                    [c](const auto& p) { return p.get() == c; }));
        }

        // An object below another destroyed one goes with its ancestor.
        std::erase_if(objects, [](SceneObject* o) {
            // If a child and then its parent were destroyed, both are queued; the child is dropped
            // here, or it would be detached through a pointer the parent's release had already
            // freed.
            for (SceneObject* p = o->mParent; p; p = p->mParent)
                if (p->mDestroyRequested) return true;
            return false;
        });
        for (SceneObject* o : objects) TearDown(*o);
        // Released in a second pass, so that hooks of one object can still reach the others
        // destroyed with it.
        for (SceneObject* o : objects) o->DetachFromParent();  // releases the tree
        SceneObject::TouchRunnable();  // the components taken off their objects
    }
}

// ---------------------------------------------------------------- frame

void World::CollectRunnable() {
    // Rebuilt only after a change to the tree, its activation or enabling.
    const uint64_t version = SceneObject::RunnableVersion();
    // Several calls in one frame cost only this comparison while the tree stays unchanged.
    if (version == mRunnableVersion) return;
    mRunnableVersion = version;
    mFixedRunnable.clear();
    mFrameRunnable.clear();
    mLateRunnable.clear();
    // Each list keeps the tree order. A component whose type overrides none
    // of OnStart, OnUpdate and OnLateUpdate is never marked started: the mark
    // only guards those hooks, and they are empty for it.
    constexpr uint8_t kFrameHooks =
        Component::kStartHook | Component::kUpdateHook | Component::kLateUpdateHook;
    auto visit = [this](auto& self, SceneObject& o) -> void {
        // An inactive or dead object cuts off its whole subtree. The lambda receives itself as
        // `self` because it cannot otherwise name itself to recurse.
        if (!o.IsAlive() || !o.ActiveInHierarchy()) return;
        for (size_t i = 0; i < o.ComponentCount(); ++i) {
            Component* c = o.ComponentAt(i);
            if (!c->IsActiveAndEnabled()) continue;
            const uint8_t hooks = c->FrameHooks();
            if (hooks & Component::kFixedUpdateHook) mFixedRunnable.push_back(c);
            if (hooks & kFrameHooks) mFrameRunnable.push_back(c);
            if (hooks & Component::kLateUpdateHook) mLateRunnable.push_back(c);
        }
        for (size_t i = 0; i < o.ChildCount(); ++i) self(self, *o.Child(i));
    };
    ForEachLoadedRoot([&](SceneObject& root) { visit(visit, root); });
}

void World::Frame(float dt) {
    assert(!mInFrame && "World::Frame is not re-entrant");
    struct FrameScope {
        bool& flag;
        // The destructor clears the flag even when a hook throws, so the next frame can still
        // begin.
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
    } scope(mInFrame);

    mTime.frame++;
    mTime.unscaledDelta = dt;
    // At scale 0.5 a frame of 0.02 s gives a delta of 0.01; `now` advances by 0.01 and
    // `unscaledNow` by 0.02.
    mTime.delta = dt * mTime.scale;
    mTime.now += mTime.delta;
    mTime.unscaledNow += dt;
    const float frameDelta = mTime.delta;

    MainThread::Drain();
    ForEachSystem([](WorldSystem& s) { s.BeginFrame(); });

    mFixedAccumulator += frameDelta;
    int steps = 0;
    // With a step of 1/60 s, a frame of 1/120 s runs a step every second frame. A stall of 0.2 s
    // owes 12 steps: 5 run, and the 7 left over are discarded below.
    while (mFixedAccumulator + kTimeSlack >= mTime.fixedDelta && steps < kMaxFixedStepsPerFrame) {
        mFixedAccumulator -= mTime.fixedDelta;
        ++steps;
        // Delta reads as the fixed step inside fixed updates. `now` has already moved to the end
        // of the frame and does not change between the steps.
        mTime.delta = mTime.fixedDelta;
        // Collected anew for each step, since the one before may have added, enabled or destroyed
        // components.
        CollectRunnable();
        for (Component* c : mFixedRunnable)
            if (c->IsActiveAndEnabled()) c->OnFixedUpdate();
        float fixed = mTime.fixedDelta;
        ForEachSystem([fixed](WorldSystem& s) { s.FixedStep(fixed); });
    }
    // After a long stall, drop the backlog rather than spiral.
    if (mFixedAccumulator > mTime.fixedDelta) mFixedAccumulator = 0;
    // The slack can let a step run a hair early and leave a tiny negative remainder.
    if (mFixedAccumulator < 0) mFixedAccumulator = 0;
    mTime.delta = frameDelta;

    CollectRunnable();
    // Every collected component starts before any of them updates, so OnUpdate can rely on what
    // the others set up in OnStart.
    for (Component* c : mFrameRunnable)
        if (!c->mStarted && c->IsActiveAndEnabled()) {
            c->mStarted = true;
            c->OnStart();
        }
    for (Component* c : mFrameRunnable) {
        if (!c->IsActiveAndEnabled()) continue;
        // Reached by a component that an earlier hook had disabled during the first pass and that
        // was enabled again since.
        if (!c->mStarted) {
            c->mStarted = true;
            c->OnStart();
            if (!c->IsActiveAndEnabled()) continue;
        }
        // Also passed for one that only starts or only updates late: it
        // may start here, and its late update waits for that.
        if (c->FrameHooks() & Component::kUpdateHook) c->OnUpdate();
    }
    ForEachSystem([](WorldSystem& s) { s.Update(); });

    RunRoutines();
    RunInvokes();

    // Updates, routines and delayed calls may have changed the tree. Components created since the
    // last collection are listed now, but are skipped below until they have started.
    CollectRunnable();
    for (Component* c : mLateRunnable)
        if (c->mStarted && c->IsActiveAndEnabled()) c->OnLateUpdate();
    ForEachSystem([](WorldSystem& s) { s.LateUpdate(); });
    ForEachSystem([](WorldSystem& s) { s.Render(); });

    FlushDestroyed();
    if (!mPendingScene.empty()) {
        // Taken out before the load, so a LoadScene call made while loading is kept for the end of
        // the next frame. Within one frame the last name asked for wins.
        std::string name = std::move(mPendingScene);
        mPendingScene.clear();
        mInFrame = false;  // the load runs between frames
        LoadSceneNow(name);
        mInFrame = true;
    }
    ForEachSystem([](WorldSystem& s) { s.EndFrame(); });
}

// ---------------------------------------------------------------- routines

RoutineId World::StartRoutine(Component& host, Routine routine) {
    Routine::HandleType handle = routine.Release();
    // An empty routine gets 0, the id that StopRoutine ignores.
    if (!handle) return 0;
    RoutineId id = ++mNextRoutineId;
    size_t index = mRoutines.size();
    mRoutines.push_back(RoutineSlot{id, Handle<Component>(&host), handle, mTime.frame, false});
    // The first part runs at once, up to its first wait.
    bool finished = Resume(mRoutines[index]);
    // Looked up again by index, because the first part may have started other routines and moved
    // the slots.
    RoutineSlot& slot = mRoutines[index];
    // A routine may have stopped itself in its first part; its frame can be destroyed only now
    // that it is suspended.
    if (finished || slot.stopped) {
        slot.handle.destroy();
        slot.handle = {};
        slot.stopped = true;
    } else {
        slot.suspendedFrame = mTime.frame;
        ArmWait(slot);
    }
    return id;
}

bool World::Resume(RoutineSlot& slot) {
    // Copied because the slot may move while the routine runs; the code below uses only the
    // handle.
    Routine::HandleType h = slot.handle;
    h.resume();
    if (h.promise().error) {
        std::exception_ptr error = h.promise().error;
        h.promise().error = nullptr;
        // Mark it finished before the error leaves the frame.
        for (auto& s : mRoutines)
            if (s.handle == h) s.stopped = true;
        std::rethrow_exception(error);
    }
    return h.done();
}

void World::ArmWait(RoutineSlot& slot) {
    RoutineWait& w = slot.handle.promise().wait;
    // The deadline is fixed once for each wait. Waiting 0.5 s from `now` 2.0 gives 2.5, which
    // takes a full real second at scale 0.5.
    if (w.armed) return;
    if (w.kind == RoutineWait::Kind::Seconds) w.until = mTime.now + w.seconds;
    if (w.kind == RoutineWait::Kind::UnscaledSeconds) w.until = mTime.unscaledNow + w.seconds;
    w.armed = true;
}

void World::RunRoutines() {
    const size_t count = mRoutines.size();  // routines started now wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        {
            // These references end with the block, before Resume can grow the vector and leave
            // them dangling.
            RoutineSlot& slot = mRoutines[i];
            if (slot.stopped || !slot.handle) continue;
            if (!slot.host) {
                slot.stopped = true;
                continue;
            }
            // A routine that already ran in this frame waits at least until the next one.
            if (slot.suspendedFrame >= mTime.frame) continue;
            RoutineWait& w = slot.handle.promise().wait;
            bool ready = false;
            switch (w.kind) {
                // A wait of 2 frames begun in frame 10 counts down to 1 in frame 11 and resumes in
                // frame 12.
                case RoutineWait::Kind::Frames: ready = --w.frames <= 0; break;
                case RoutineWait::Kind::Seconds: ready = mTime.now + kTimeSlack >= w.until; break;
                case RoutineWait::Kind::UnscaledSeconds:
                    ready = mTime.unscaledNow + kTimeSlack >= w.until;
                    break;
                case RoutineWait::Kind::Until: ready = !w.predicate || w.predicate(); break;
            }
            if (!ready) continue;
        }
        bool finished = Resume(mRoutines[i]);
        RoutineSlot& slot = mRoutines[i];  // the vector may have grown
        if (finished || slot.stopped) {
            slot.stopped = true;
        } else {
            slot.suspendedFrame = mTime.frame;
            ArmWait(slot);
        }
    }
    // Stopped routines and those whose host is gone are destroyed here, after the loop, when none
    // from this pass is still running.
    std::erase_if(mRoutines, [](RoutineSlot& s) {
        if (!s.stopped && s.host) return false;
        if (s.handle) s.handle.destroy();
        return true;
    });
}

void World::StopRoutine(RoutineId id) {
    if (id == 0) return;
    // Only marks the slot: a routine may stop itself, and a running coroutine must not be
    // destroyed.
    for (auto& s : mRoutines)
        if (s.id == id) s.stopped = true;
}

void World::StopRoutines(const Component& host) {
    for (auto& s : mRoutines)
        if (s.host.Get() == &host) s.stopped = true;
}

bool World::IsRoutineRunning(RoutineId id) const {
    for (const auto& s : mRoutines)
        if (s.id == id) return !s.stopped && s.host;
    return false;
}

size_t World::RoutineCount() const {
    size_t n = 0;
    for (const auto& s : mRoutines) n += (!s.stopped && s.host) ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------- delayed calls

void World::Invoke(Component& host, std::string operation, float seconds,
                   std::function<void()> call) {
    // The delay counts in scaled time, so it stretches when the world slows down and stands still
    // at scale 0.
    mInvokes.push_back(InvokeSlot{Handle<Component>(&host), std::move(operation),
                                  mTime.now + seconds, mTime.frame, std::move(call), false});
}

void World::CancelInvoke(const Component& host, std::string_view operation) {
    // An empty operation matches all calls of the host. Marking instead of erasing keeps the
    // indices valid when a delayed call cancels another.
    for (auto& s : mInvokes)
        if (s.host.Get() == &host && (operation.empty() || s.operation == operation)) s.done = true;
}

bool World::IsInvoking(const Component& host, std::string_view operation) const {
    for (const auto& s : mInvokes)
        if (!s.done && s.host.Get() == &host && (operation.empty() || s.operation == operation))
            return true;
    return false;
}

void World::RunInvokes() {
    const size_t count = mInvokes.size();
    for (size_t i = 0; i < count; ++i) {
        InvokeSlot& s = mInvokes[i];
        if (s.done) continue;
        if (!s.host) {
            s.done = true;
            continue;
        }
        // Even a delay of 0 waits for the next frame. Calls due together run in the order they
        // were queued, not by due time.
        if (s.frame >= mTime.frame || mTime.now + kTimeSlack < s.due) continue;
        // Marked before the call, so the operation no longer counts as pending while it runs and
        // may queue itself again.
        s.done = true;
        std::function<void()> call = std::move(s.call);  // the vector may grow in the call
        call();
    }
    std::erase_if(mInvokes, [](const InvokeSlot& s) { return s.done; });
}

}  // namespace lg
