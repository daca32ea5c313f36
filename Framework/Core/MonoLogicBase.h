#pragma once
// Base of the scene launchers: Init binds, adds listeners and sets data;
// Clear removes the listeners.

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"

namespace lg {

class MonoLogicBase : public Component {
public:
    /// Finds the child objects and controls the launcher uses.
    virtual void Binding() = 0;
    virtual void Clear() { ListenerRemove(); }
    virtual void Init() {
        Binding();
        ListenerAdd();
        SetData();
    }
    virtual void ListenerRemove() = 0;
    virtual void ListenerAdd() = 0;
    virtual void SetData() = 0;

    void SetActive(bool active) { Owner().SetActive(active); }
    template <typename T>
    T* AddOrGetComponent() {
        if (T* existing = Owner().GetComponent<T>()) return existing;
        return Owner().AddComponent<T>();
    }
};

}  // namespace lg
