#pragma once
// Base of a component type T with one instance in the loaded scenes.
// Instance never creates anything: it finds the first active T and caches a
// weak handle to it, so a destroyed instance reads as none and the next
// access finds the new scene's one.

#include <mutex>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/World.h"

namespace lg {

template <typename T>
class MonoSingleton : public Component {
public:
    static T* Instance() {
        std::lock_guard lock(SyncObject);
        if (!s_Instance) {
            World* world = World::Current();
            if (T* found = world ? world->FindFirst<T>() : nullptr) s_Instance = found;
        }
        return s_Instance.Get();
    }

private:
    static inline Handle<T> s_Instance;
    static inline std::mutex SyncObject;
};

}  // namespace lg
