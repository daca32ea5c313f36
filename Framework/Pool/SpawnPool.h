#pragma once
// A named pool of reusable instances: a component on the pool's group
// object, which holds the idle instances (and, by default, the spawned
// ones), with one template pool per template.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Framework/Pool/TemplatePool.h"

namespace lg {

class SpawnPool : public Component {
public:
    /// Makes the group object, named `name`, under `parent` at the parent's
    /// origin, and the pool on it.
    static SpawnPool* Create(const std::string& name, SceneObject& parent);

    // Name() is the pool's name: the group object's.
    SceneObject& Group() const { return Owner(); }

    /// The template's pool; made with `settings` when there is none yet
    /// (the settings of an existing one stay). Null for a template that is
    /// not loaded.
    TemplatePool* AddTemplatePool(const TemplateRef& source, const TemplatePoolSettings& settings);
    TemplatePool* FindTemplatePool(const Template* source) const;
    size_t TemplatePoolCount() const { return mTemplatePools.size(); }
    TemplatePool* TemplatePoolAt(size_t index) const { return mTemplatePools[index].get(); }

    /// An instance of a template this pool knows, under `parent` (the group
    /// object when null). Null when the template is unknown or at its limit.
    SceneObject* Spawn(const Template* source, SceneObject* parent = nullptr);
    /// False, with nothing changed, when `instance` is not spawned by this pool.
    bool Despawn(SceneObject* instance);
    void DespawnAll();
    bool IsSpawned(const SceneObject* instance) const;
    int SpawnedCount() const;
    int IdleCount() const;

private:
    std::vector<std::unique_ptr<TemplatePool>> mTemplatePools;
};

}  // namespace lg
