#pragma once
// The world: scenes, the frame loop, time, routines, delayed calls and the
// systems. One world exists at a time and is current while it lives
// (World::Current()); the game, each test and each tool make their own.
//
// A frame, in order:
//   time advances; posted main-thread actions run; systems BeginFrame
//   fixed steps: OnFixedUpdate, systems FixedStep (physics and contacts)
//   pending OnStart; OnUpdate; systems Update
//   routines; delayed calls
//   OnLateUpdate; systems LateUpdate; systems Render
//   destroyed objects are released; a requested scene loads; systems EndFrame

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/SceneSource.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/WorldSystem.h"

namespace lg {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // ---- Scenes
    Scene& ActiveScene() { return *mActive; }
    Scene& PersistentScene() { return *mPersistent; }
    /// Loads the scene `name` at the end of this frame (the template
    /// "Scenes/<name>", through the finder the template format installs).
    void LoadScene(std::string name);
    /// Loads at once; for start-up and tests, never from inside a frame.
    /// A missing or bad scene logs an error and keeps the current one.
    bool LoadSceneNow(const std::string& name);
    const std::string& PendingSceneLoad() const { return mPendingScene; }
    /// How scenes are found by name; set once at start-up by the template format.
    static void SetSceneFinder(SceneFinder finder);
    /// Moves the object's root into the persistent scene.
    void KeepAcrossScenes(SceneObject* object);

    // ---- Objects
    /// Destruction takes effect at once for handles and updates; hooks run
    /// and memory is released at the end of the frame.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);

    template <typename T>
    T* FindFirst() const {
        T* found = nullptr;
        ForEachLoadedRoot([&](SceneObject& root) {
            if (!found) found = root.GetComponentInChildren<T>(false);
        });
        return found;
    }
    template <typename T>
    void FindAll(std::vector<T*>& out, bool includeInactive = false) const {
        ForEachLoadedRoot([&](SceneObject& root) { root.GetComponentsInChildren<T>(out, includeInactive); });
    }
    /// By path from a root: "Root/Child/Name" (a leading "/" is allowed);
    /// the active scene first, then the persistent one. Inactive objects count.
    SceneObject* FindObject(std::string_view path) const;

    // ---- Frame
    void Frame(float dt);
    bool InFrame() const { return mInFrame; }
    const TimeState& GetTime() const { return mTime; }
    void SetTimeScale(float scale) { mTime.scale = scale < 0 ? 0 : scale; }
    void SetFixedDelta(float dt) { mTime.fixedDelta = dt; }
    int TargetFrameRate() const { return mTargetFrameRate; }
    void SetTargetFrameRate(int fps) { mTargetFrameRate = fps; }
    void RequestQuit() { mQuitRequested = true; }
    bool QuitRequested() const { return mQuitRequested; }

    // ---- Systems
    template <typename T>
    T& System() {
        if (T* s = FindSystem<T>()) return *s;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddSystem(typeid(T), std::move(owned));
        return ref;
    }
    template <typename T>
    T* FindSystem() const {
        for (const auto& s : mSystems)
            if (s.type == typeid(T)) return static_cast<T*>(s.system.get());
        return nullptr;
    }

    // ---- Routines and delayed calls (components forward here)
    RoutineId StartRoutine(Component& host, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& host);
    bool IsRoutineRunning(RoutineId id) const;
    size_t RoutineCount() const;

    void Invoke(Component& host, std::string operation, float seconds, std::function<void()> call);
    /// An empty operation cancels every delayed call of the host.
    void CancelInvoke(const Component& host, std::string_view operation);
    bool IsInvoking(const Component& host, std::string_view operation) const;

    /// Runs at the start of every world's destruction, while it is still
    /// current; services with process-wide state clean up here.
    static void AddShutdownHook(std::function<void()> hook);

private:
    struct SystemSlot {
        std::type_index type;
        std::unique_ptr<WorldSystem> system;
    };
    struct RoutineSlot {
        RoutineId id;
        Handle<Component> host;
        Routine::HandleType handle;
        uint64_t suspendedFrame;
        bool stopped;
    };
    struct InvokeSlot {
        Handle<Component> host;
        std::string operation;
        double due;
        uint64_t frame;
        std::function<void()> call;
        bool done;
    };

    void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
    template <typename F>
    void ForEachSystem(F&& f) {
        for (size_t i = 0; i < mSystems.size(); ++i) f(*mSystems[i].system);
    }
    template <typename F>
    void ForEachLoadedRoot(F&& f) const {
        for (Scene* s : {mActive.get(), mPersistent.get()})
            for (size_t i = 0; i < s->RootCount(); ++i)
                if (s->Root(i)->IsAlive()) f(*s->Root(i));
    }

    void CollectRunnable();
    void RunRoutines();
    void RunInvokes();
    void ArmWait(RoutineSlot& slot);
    /// Resumes; returns true when the routine has finished (or threw).
    bool Resume(RoutineSlot& slot);
    void FlushDestroyed();
    void TearDown(SceneObject& object);
    void TearDown(Component& component);
    void UnloadScene(Scene& scene);

    std::unique_ptr<Scene> mActive;
    std::unique_ptr<Scene> mPersistent;
    std::string mPendingScene;
    std::vector<SystemSlot> mSystems;
    TimeState mTime;
    double mFixedAccumulator = 0;
    int mTargetFrameRate = 60;
    bool mInFrame = false;
    bool mQuitRequested = false;

    std::vector<SceneObject*> mPendingObjects;
    std::vector<Component*> mPendingComponents;
    // The active and enabled components whose type overrides OnFixedUpdate;
    // OnStart, OnUpdate or OnLateUpdate; OnLateUpdate. In tree order, kept
    // while SceneObject::RunnableVersion holds.
    std::vector<Component*> mFixedRunnable;
    std::vector<Component*> mFrameRunnable;
    std::vector<Component*> mLateRunnable;
    uint64_t mRunnableVersion = ~uint64_t(0);  // SceneObject::RunnableVersion when listed

    std::vector<RoutineSlot> mRoutines;
    RoutineId mNextRoutineId = 0;
    std::vector<InvokeSlot> mInvokes;
};

/// Shortcuts for the current world.
void Destroy(SceneObject* object);
void Destroy(Component* component);

}  // namespace lg
