/*
 * Builds named pools from the configured entries or on request, then spawns and recycles instances
 * by pool name. Two maps share the pool name as key: one holds handles to the pools, the other the
 * template each pool spawns. Lookups by name go through GetObjectPool, so an unknown name and a
 * destroyed pool are handled alike.
 */
#include "Framework/Pool/ObjectPool.h"

#include "Engine/Core/Log.h"
#include "Engine/Template/Register.h"
#include "Engine/Template/Template.h"

namespace lg {

TemplatePoolSettings ObjectPool::SettingsFor(int32_t capacity) {
    TemplatePoolSettings s;
    s.advanceCount = capacity;
    s.advanceFrames = kAdvanceFrames;
    s.limit = kInstanceLimit;
    s.destroyIdle = true;
    // The capacity serves twice, as the advance count and as the idle floor. With capacity 10 and
    // 55 idle instances, 45 are surplus and go as 20, 20 and 5 over three checks.
    s.idleKept = capacity;
    s.idleCheckSeconds = kIdleCheckSeconds;
    s.destroyPerCheck = kDestroyPerCheck;
    return s;
}

void ObjectPool::Init() {
    for (const PoolConfig& config : PoolConfigs) {
        std::string name = EnumInfo::Name(config.Name);
        // Tested before the holder is created, since a repeated name would otherwise leave an
        // empty child object behind.
        if (GetObjectPool(name)) {
            Log::Error("ObjectPool: a pool named '{}' exists already; the second entry is skipped", name);
            continue;
        }
        SceneObject* holder = SceneObject::Create(name, &Owner());
        CreateObjectPool(name, config.Template, holder, config.PoolCapacity);
    }
}

SpawnPool* ObjectPool::CreateObjectPool(const std::string& poolName, const TemplateRef& source,
                                        SceneObject* parent, int32_t PoolCapacity) {
    if (SpawnPool* existing = GetObjectPool(poolName)) {
        Log::Error("ObjectPool: that pool exists already; the existing one is used");
        return existing;
    }
    if (!source) {
        Log::Error("ObjectPool: pool '{}' not made: template '{}' is not loaded", poolName, source.Path());
        return nullptr;
    }
    // Clamped here because SettingsFor passes the number on unchecked.
    if (PoolCapacity < 0) {
        Log::Warn("ObjectPool: pool '{}' has capacity {}; 0 is used", poolName, PoolCapacity);
        PoolCapacity = 0;
    }
    SpawnPool* pool = SpawnPool::Create(poolName, parent ? *parent : Owner());
    pool->AddTemplatePool(source, SettingsFor(PoolCapacity));
    // Both maps are written together, because SpawnFrom relies on a template being stored for each
    // live pool. Assignment also replaces the entries left by a destroyed pool of the same name.
    pools[poolName] = pool;
    poolTemplates[poolName] = source;
    return pool;
}

SpawnPool* ObjectPool::GetObjectPool(const std::string& poolName) const {
    auto it = pools.find(poolName);
    return it == pools.end() ? nullptr : it->second.Get();
}

SceneObject* ObjectPool::SpawnFrom(const std::string& poolName) {
    SpawnPool* pool = GetObjectPool(poolName);
    if (!pool) return nullptr;
    // The subscript finds an existing entry here, as a pool is stored only along with its
    // template.
    return pool->Spawn(poolTemplates[poolName].Get());
}

void ObjectPool::GiveBackUnfit(const std::string& poolName, SceneObject* instance,
                               const std::type_info& wanted) {
    const ComponentType* type = TypeRegistry::Find(std::type_index(wanted));
    // A type the registry does not know is logged under its type_info name, whose spelling depends
    // on the compiler.
    Log::Error("ObjectPool: an instance of pool '{}' has no {}; it goes back to the pool", poolName,
               type ? type->Name() : std::string(wanted.name()));
    // Without this the instance would stay spawned with no caller holding it, and count towards
    // the limit.
    Recycle(poolName, instance);
}

void ObjectPool::Recycle(const std::string& poolName, SceneObject* obj) {
    if (SpawnPool* pool = GetObjectPool(poolName)) pool->Despawn(obj);
}

void ObjectPool::RecycleAll(const std::string& poolName) {
    if (SpawnPool* pool = GetObjectPool(poolName)) pool->DespawnAll();
}

void ObjectPool::RecycleAll() {
    // Entries outlive their pools, so each handle is tested before use.
    for (const auto& [name, pool] : pools)
        if (SpawnPool* p = pool.Get()) p->DespawnAll();
}

// Init names its pools by these strings, so changing one also changes the name that callers must
// pass to spawn or recycle.
LG_REGISTER_ENUM(PoolName, {{"BasicBullet", PoolName::BasicBullet},
                            {"FX_BlueImpactParticle", PoolName::FX_BlueImpactParticle},
                            {"FX_RedImpactParticle", PoolName::FX_RedImpactParticle},
                            {"Missile", PoolName::Missile},
                            {"FX_MissileImpactParticle", PoolName::FX_MissileImpactParticle},
                            {"Laser", PoolName::Laser},
                            {"FX_LaserImpactParticle", PoolName::FX_LaserImpactParticle},
                            {"FX_Hit", PoolName::FX_Hit},
                            {"FX_Die", PoolName::FX_Die},
                            {"FX_ItemDie", PoolName::FX_ItemDie},
                            {"Rail", PoolName::Rail},
                            {"Flame", PoolName::Flame}});

LG_REGISTER_RECORD(PoolConfig) {
    r.Field("Name", &PoolConfig::Name);
    r.Field("Template", &PoolConfig::Template);
    r.Field("PoolCapacity", &PoolConfig::PoolCapacity);
}

LG_REGISTER_COMPONENT(ObjectPool) {
    t.Field("PoolConfigs", &ObjectPool::PoolConfigs);
    t.Call("Init", &ObjectPool::Init);
}

}  // namespace lg
