#pragma once
// Base of all behaviour attached to scene objects.
//
// Lifecycle, as the world drives it:
//   OnCreate      once, the first time the object is active in the hierarchy
//   OnEnable      each time the component becomes active and enabled
//   OnStart       once, before the first OnUpdate
//   OnFixedUpdate every fixed physics step, before the step
//   OnUpdate      every frame
//   OnLateUpdate  every frame, after updates, routines and delayed calls
//   OnDisable     each time it stops being active and enabled
//   OnDestroy     once, at the end of the frame in which it was destroyed
// Contact and trigger callbacks arrive after each physics step.
//
// The frame loops visit a component only for the per-frame hooks (OnStart,
// OnFixedUpdate, OnUpdate, OnLateUpdate) its concrete type overrides, and the
// physics hands it only the contact and trigger callbacks its type
// overrides; the rest would run the empty defaults anyway. The type is read
// where the component is made (SceneObject::AddComponent, a template's
// factory); one made elsewhere counts as overriding them all.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace lg {

class SceneObject;
class Transform;
class Collider2D;
struct Contact2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& Owner() const { return *mOwner; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return mEnabledCalled && IsAlive(); }

    /// The per-frame hooks, as bits.
    enum FrameHook : uint8_t {
        kStartHook = 1,
        kFixedUpdateHook = 2,
        kUpdateHook = 4,
        kLateUpdateHook = 8,
        kAllFrameHooks = 15,
    };
    /// The per-frame hooks T overrides. A hook counts as left alone only when
    /// no class between Component and T declares it again; an override of any
    /// access, or a name that is ambiguous, counts as overridden.
    template <typename T>
    static constexpr uint8_t FrameHooksOf();
    /// Makes a T that knows which hooks and callbacks it overrides; the way
    /// components are made for attaching.
    template <typename T, typename... Args>
    static std::unique_ptr<T> Make(Args&&... args) {
        std::unique_ptr<T> made(new T(std::forward<Args>(args)...));
        made->mFrameHooks = FrameHooksOf<T>();
        made->mPhysicsCallbacks = PhysicsCallbacksOf<T>();
        return made;
    }
    uint8_t FrameHooks() const { return mFrameHooks; }

    /// The contact and trigger callbacks, as bits: enter, stay and exit of
    /// the solid ones, then of the trigger ones.
    enum PhysicsCallback : uint8_t {
        kContactEnterCallback = 1,
        kContactStayCallback = 2,
        kContactExitCallback = 4,
        kTriggerEnterCallback = 8,
        kTriggerStayCallback = 16,
        kTriggerExitCallback = 32,
        kAllPhysicsCallbacks = 63,
    };
    /// The contact and trigger callbacks T overrides, told as FrameHooksOf tells.
    template <typename T>
    static constexpr uint8_t PhysicsCallbacksOf();
    uint8_t PhysicsCallbacks() const { return mPhysicsCallbacks; }

    /// Shortcut for Owner().GetComponent<T>() (defined in SceneObject.h).
    template <typename T>
    T* GetComponent() const;

    /// The registered type name, or the C++ name when unregistered.
    std::string TypeName() const;
    /// The number of this component's concrete type (see ComponentCast.h),
    /// taken when it is attached.
    int TypeSlot() const { return mTypeSlot >= 0 ? mTypeSlot : SlotOfOwnType(); }

    // Routines hosted by this component; they end when it is destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Delayed calls of a registered operation of this component, by name.
    void Invoke(std::string_view operation, float seconds);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Physics callbacks; public so the physics layer can deliver them.
    virtual void OnContactEnter(const Contact2D&) {}
    virtual void OnContactStay(const Contact2D&) {}
    virtual void OnContactExit(const Contact2D&) {}
    virtual void OnTriggerEnter(Collider2D&) {}
    virtual void OnTriggerStay(Collider2D&) {}
    virtual void OnTriggerExit(Collider2D&) {}

private:
    friend class SceneObject;
    friend class World;
    friend class Template;

    /// Brings the hooks in line with the current state: OnCreate the first
    /// time the object is active, then OnEnable or OnDisable as needed.
    /// Idempotent, so activation changes can call it freely.
    void SyncState();

    int SlotOfOwnType() const;

    SceneObject* mOwner = nullptr;
    int mTypeSlot = -1;
    bool mEnabled = true;
    bool mCreated = false;
    bool mEnabledCalled = false;
    bool mStarted = false;
    bool mTornDown = false;
    uint8_t mFrameHooks = kAllFrameHooks;
    uint8_t mPhysicsCallbacks = kAllPhysicsCallbacks;
};

// A member pointer's class is the class that declares the member, so
// &T::member is a pointer into Component exactly when no class between
// Component and T declares the member again. Asked inside Component, where
// its own hooks are reachable; an override this cannot see counts as one.
#define LG_REDECLARES(T, member, Signature) \
    (!requires { requires std::is_same_v<decltype(&T::member), Signature>; })

template <typename T>
constexpr uint8_t Component::FrameHooksOf() {
    static_assert(std::is_base_of_v<Component, T>);
    using Hook = void (Component::*)();
    return (LG_REDECLARES(T, OnStart, Hook) ? kStartHook : 0) |
           (LG_REDECLARES(T, OnFixedUpdate, Hook) ? kFixedUpdateHook : 0) |
           (LG_REDECLARES(T, OnUpdate, Hook) ? kUpdateHook : 0) |
           (LG_REDECLARES(T, OnLateUpdate, Hook) ? kLateUpdateHook : 0);
}

template <typename T>
constexpr uint8_t Component::PhysicsCallbacksOf() {
    static_assert(std::is_base_of_v<Component, T>);
    using Solid = void (Component::*)(const Contact2D&);
    using Trigger = void (Component::*)(Collider2D&);
    return (LG_REDECLARES(T, OnContactEnter, Solid) ? kContactEnterCallback : 0) |
           (LG_REDECLARES(T, OnContactStay, Solid) ? kContactStayCallback : 0) |
           (LG_REDECLARES(T, OnContactExit, Solid) ? kContactExitCallback : 0) |
           (LG_REDECLARES(T, OnTriggerEnter, Trigger) ? kTriggerEnterCallback : 0) |
           (LG_REDECLARES(T, OnTriggerStay, Trigger) ? kTriggerStayCallback : 0) |
           (LG_REDECLARES(T, OnTriggerExit, Trigger) ? kTriggerExitCallback : 0);
}

#undef LG_REDECLARES

}  // namespace lg
