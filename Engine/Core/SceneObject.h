#pragma once
// A node of a scene: name, tag, layer, active flag, transform, parent and
// children, and components. Scene objects own their children and components;
// a scene owns its root objects.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ComponentCast.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

namespace lg {

class Scene;

class SceneObject final : public Object {
public:
    /// Creates a live object as a child of `parent`, or as a root of the
    /// current world's active scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    /// Creates an object outside any scene (templates build trees this way);
    /// no component hook runs until it is attached.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);

    ~SceneObject() override;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return mTag == tag; }
    int Layer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }

    bool ActiveSelf() const { return mActiveSelf; }
    bool ActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return mTransform; }
    const Transform& GetTransform() const { return mTransform; }

    SceneObject* Parent() const { return mParent; }
    /// Moves the object under `parent` (null: a root of the parent's scene or
    /// of its own). With `worldPositionStays` its world placement is kept.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    /// Grows by one on every re-parenting anywhere, so systems that cache
    /// what lies above an object (the physics body a collider belongs to)
    /// know when to look again.
    static uint64_t HierarchyVersion();
    /// Grows on every change to which components may run and in what order:
    /// objects or components joining or leaving a scene or destroyed, an
    /// object's activation, a component's enabling, re-parenting and sibling
    /// order. The world keeps its list of runnable components while it holds.
    static uint64_t RunnableVersion() { return sRunnableVersion; }
    size_t ChildCount() const { return mChildren.size(); }
    SceneObject* Child(size_t index) const { return mChildren[index].get(); }
    /// A descendant by relative path "A/B/C" (first match of each name), or null.
    SceneObject* FindChild(std::string_view path) const;
    /// Position among the siblings (the scene's roots for a root object);
    /// later siblings draw on top of earlier ones in the UI.
    int SiblingIndex() const;
    /// Moves the object to `index` among its siblings, clamped to the range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    /// The root of this object's tree.
    SceneObject* Root();
    bool IsDescendantOf(const SceneObject* ancestor) const;
    /// "/Root/Child/Name": the names from the root down.
    std::string Path() const;

    Scene* GetScene() const { return mScene; }
    /// In a scene of a world, so hooks run.
    bool IsLive() const { return mScene != nullptr; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AttachComponent(Component::Make<T>(std::forward<Args>(args)...)));
    }
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : mComponents)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : mComponents)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    /// First T on this object or a descendant, depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !mActiveInHierarchy && IsLive()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : mChildren)
            if (child->IsAlive())
                if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !mActiveInHierarchy && IsLive()) return;
        GetComponents<T>(out);
        for (const auto& child : mChildren)
            if (child->IsAlive()) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->mParent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    size_t ComponentCount() const { return mComponents.size(); }
    Component* ComponentAt(size_t index) const { return mComponents[index].get(); }

    /// Visits this object and its descendants, depth first, parents first.
    template <typename F>
    void Visit(F&& f) {
        f(*this);
        for (size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->Visit(f);
    }

private:
    explicit SceneObject(std::string name);
    friend class World;
    friend class Scene;
    friend class Component;
    friend class Template;

    static void TouchRunnable() { ++sRunnableVersion; }
    static inline uint64_t sRunnableVersion = 0;
    void SetSceneRecursive(Scene* scene);
    /// Applies the active state that follows from the parent's. All flags of
    /// the subtree change first, then the hooks of the changed components run
    /// in tree order, so a hook sees the whole subtree in its new state.
    void RefreshActive(bool parentActive);
    void CollectActiveChanges(bool parentActive, std::vector<Component*>& changed);
    std::unique_ptr<SceneObject> DetachFromParent();
    std::vector<std::unique_ptr<SceneObject>>* Siblings() const;
    void MarkDeadRecursive();

    std::string mName;
    std::string mTag = "Untagged";
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mDestroyRequested = false;
    Transform mTransform;
    SceneObject* mParent = nullptr;
    Scene* mScene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
};

template <typename T>
T* Component::GetComponent() const {
    return mOwner->GetComponent<T>();
}

}  // namespace lg
