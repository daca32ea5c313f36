#pragma once
// A service of the world with hooks into the frame: physics, input, tweens,
// rendering and the like. Systems are created on first use through
// World::System<T>() and run in ascending Order(), then creation order.

namespace lg {

class Scene;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual int Order() const { return 0; }

    /// After time advanced and posted actions ran, before the fixed steps.
    virtual void BeginFrame() {}
    /// Each fixed step, after the components' OnFixedUpdate.
    virtual void FixedStep(float /*dt*/) {}
    /// After the components' OnUpdate, before routines and delayed calls.
    virtual void Update() {}
    /// After the components' OnLateUpdate.
    virtual void LateUpdate() {}
    /// Once per frame, after LateUpdate.
    virtual void Render() {}
    /// After destroyed objects were released and a requested scene loaded.
    virtual void EndFrame() {}
    /// Before the active scene's objects are torn down by a scene load.
    virtual void SceneUnloading(Scene&) {}
};

}  // namespace lg
