/*
 * Routes each request to the one TemplatePool that concerns it. Spawn picks it by the template's
 * address, so the template must have been added first; Despawn and IsSpawned get only an instance
 * and ask the template pools in turn. The pools sit behind unique_ptr, so pointers handed out stay
 * valid when the vector grows.
 */
#include "Framework/Pool/SpawnPool.h"

#include "Engine/Core/Log.h"
#include "Engine/Template/Template.h"

namespace lg {

SpawnPool* SpawnPool::Create(const std::string& name, SceneObject& parent) {
    SceneObject* group = SceneObject::Create(name, &parent);
    Transform& t = group->GetTransform();
    t.SetLocalPosition({0, 0});
    t.SetLocalRotation(0);
    t.SetLocalScale(1.0f);
    return group->AddComponent<SpawnPool>();
}

TemplatePool* SpawnPool::FindTemplatePool(const Template* source) const {
    // A pool whose template is no longer loaded has a null source too, so without this test a null
    // query could match it.
    if (!source) return nullptr;
    for (const auto& p : mTemplatePools)
        if (p->Source().Get() == source) return p.get();
    return nullptr;
}

TemplatePool* SpawnPool::AddTemplatePool(const TemplateRef& source, const TemplatePoolSettings& settings) {
    if (!source) {
        Log::Error("Pool '{}': template '{}' is not loaded; no template pool made", Name(), source.Path());
        return nullptr;
    }
    if (TemplatePool* existing = FindTemplatePool(source.Get())) return existing;
    mTemplatePools.push_back(std::make_unique<TemplatePool>(*this, source, settings));
    TemplatePool* pool = mTemplatePools.back().get();
    // Started only once the pool is in the vector, because the routine keeps using the pool in
    // later frames.
    if (settings.advanceCount > 0) StartRoutine(pool->AdvanceRoutine());
    return pool;
}

SceneObject* SpawnPool::Spawn(const Template* source, SceneObject* parent) {
    TemplatePool* pool = FindTemplatePool(source);
    if (!pool) {
        Log::Error("Pool '{}' has no template pool for '{}'", Name(), source ? source->Source() : std::string("(none)"));
        return nullptr;
    }
    return pool->Spawn(parent);
}

bool SpawnPool::Despawn(SceneObject* instance) {
    // An instance is in the spawned list of at most one template pool, so the search ends at the
    // first that takes it.
    for (const auto& p : mTemplatePools)
        if (p->Despawn(instance)) return true;
    return false;
}

void SpawnPool::DespawnAll() {
    for (const auto& p : mTemplatePools) p->DespawnAll();
}

bool SpawnPool::IsSpawned(const SceneObject* instance) const {
    for (const auto& p : mTemplatePools)
        if (p->IsSpawned(instance)) return true;
    return false;
}

int SpawnPool::SpawnedCount() const {
    int n = 0;
    for (const auto& p : mTemplatePools) n += p->SpawnedCount();
    return n;
}

int SpawnPool::IdleCount() const {
    int n = 0;
    for (const auto& p : mTemplatePools) n += p->IdleCount();
    return n;
}

}  // namespace lg
