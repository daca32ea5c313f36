#pragma once
// The game's named pools of reusable template instances, kept by name. A
// component on a child object of the application root, which calls Init
// once at start-up; HUD items make their own pools through it later.
//
// Every pool is made with the same settings: its capacity made in advance
// over 6 frames, at most 500 instances of one template (a spawn beyond gets
// nothing), and idle instances above the capacity destroyed, at most 20 per
// check, one check every 3 s.

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/TemplateRef.h"
#include "Framework/Pool/PoolConfig.h"
#include "Framework/Pool/SpawnPool.h"

namespace lg {

class ObjectPool : public Component {
public:
    static constexpr int kAdvanceFrames = 6;
    static constexpr int kInstanceLimit = 500;
    static constexpr float kIdleCheckSeconds = 3.0f;
    static constexpr int kDestroyPerCheck = 20;
    /// The settings every template pool gets.
    static TemplatePoolSettings SettingsFor(int32_t capacity);

    /// Makes the pools of PoolConfigs, each under a child object named after
    /// it. A name that already has a pool is logged and skipped.
    void Init();
    /// The pool of that name, its group object under `parent` (this
    /// object when null), made when there is none; an existing pool is
    /// logged and returned as it is. Null when the template is not loaded.
    SpawnPool* CreateObjectPool(const std::string& poolName, const TemplateRef& source,
                                SceneObject* parent, int32_t PoolCapacity);
    /// An instance from the named pool, under the pool's group object, as
    /// its T component (T = SceneObject gives the object). None when there is
    /// no such pool, at the limit, or when the instance has no T.
    template <typename T>
    T* CreateObjectByType(const std::string& poolName) {
        SceneObject* instance = SpawnFrom(poolName);
        if (!instance) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) {
            return instance;
        } else {
            if (T* found = instance->GetComponent<T>()) return found;
            GiveBackUnfit(poolName, instance, typeid(T));
            return nullptr;
        }
    }
    SpawnPool* GetObjectPool(const std::string& poolName) const;
    /// Puts `obj` back when the named pool spawned it; otherwise nothing.
    void Recycle(const std::string& poolName, SceneObject* obj);
    void RecycleAll(const std::string& poolName);
    void RecycleAll();

    /// The pools to make at Init; set in the root's template.
    std::vector<PoolConfig> PoolConfigs;

private:
    SceneObject* SpawnFrom(const std::string& poolName);
    void GiveBackUnfit(const std::string& poolName, SceneObject* instance, const std::type_info& wanted);

    // By pool name. A pool whose object was destroyed reads as none and
    // counts as absent.
    std::map<std::string, Handle<SpawnPool>> pools;
    std::map<std::string, TemplateRef> poolTemplates;
};

}  // namespace lg
