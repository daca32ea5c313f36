#pragma once
// Base of the module's singleton components. Instance makes the component
// when there is none (or it was destroyed): an object of its own, named
// MMOTexts::kSingletonObjectPrefix + T::kTypeName, kept across scene
// changes, at the origin with scale one. Initialize runs as the component
// is created; Dispose after it is destroyed, once the instance is cleared.
// Without a world there is nothing to attach to: Instance is null.
// Main thread only.

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "MMO/Core/MMOTexts.h"

namespace lg {

template <typename T>
class MMOMonoSingleton : public Component {
public:
    static T* Instance() {
        if (T* existing = mInstance.Get()) return existing;
        World* world = World::Current();
        if (!world) return nullptr;
        SceneObject* object = SceneObject::Create(std::string(MMOTexts::kSingletonObjectPrefix) + T::kTypeName);
        world->KeepAcrossScenes(object);
        Transform& transform = object->GetTransform();
        transform.SetLocalPosition({});
        transform.SetLocalRotation(0.0f);
        transform.SetLocalScale({1.0f, 1.0f});
        mInstance = object->template AddComponent<T>();
        return mInstance.Get();
    }

    virtual void Initialize() {}
    virtual void Dispose() {}

protected:
    void OnCreate() final { Initialize(); }
    void OnDestroy() final {
        if (mInstance.Get() == this || !mInstance) mInstance.Reset();
        Dispose();
    }

private:
    static inline Handle<T> mInstance;
};

}  // namespace lg
