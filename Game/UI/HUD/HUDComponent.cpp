/*
 * Shows, refreshes and takes back pooled UI items, with lists, pools, templates and layers in maps
 * keyed by the item's type name. OnCreate builds the entries from the configs; ShowHUDNamed then
 * spawns an item, lists it and starts it on its target. OnLateUpdate refreshes the listed items,
 * and HideHUD or DespawnAll ends their following and returns them. HideHUD derives the key from
 * the item's own type, so that name has to match the configured one.
 */
#include "Game/UI/HUD/HUDComponent.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Template/Register.h"
#include "Engine/Template/Template.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Pool/ObjectPool.h"
#include "Framework/Pool/SpawnPool.h"
#include "Game/Flow/GameController.h"

namespace lg {
namespace {

// Anchors on the parent's opposite corners plus a zero size delta make the rectangle fill its
// parent.
void Stretch(RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    rect.GetTransform().SetLocalScale(1.0f);
}

}  // namespace

// An unregistered type falls back to the compiler's own type name, which differs between compilers
// and need not match a configured HUDName.
std::string HUDComponent::TypeName(const std::type_info& type) {
    const ComponentType* registered = TypeRegistry::Find(std::type_index(type));
    return registered ? registered->Name() : std::string(type.name());
}

ObjectPool* HUDComponent::AppObjectPool() {
    if (GameController* app = GameController::Instance())
        if (ObjectPool* pools = app->ObjPool()) return pools;
    // Without the application root (tools, tests of a scene alone): the scenes' pool component.
    World* world = World::Current();
    return world ? world->FindFirst<ObjectPool>() : nullptr;
}

void HUDComponent::OnCreate() {
    SceneObject* root = mHUDInstanceRoot.Get();
    if (!root) {
        Log::Error("HUDComponent on '{}': mHUDInstanceRoot is not set; no HUD items can be shown", Owner().Name());
        return;
    }
    rootCanvas = root->GetComponent<Canvas>();
    if (!rootCanvas) Log::Error("HUDComponent: the HUD root '{}' has no Canvas; items are placed without one", root->Name());
    ObjectPool* pools = AppObjectPool();
    if (!pools) Log::Error("HUDComponent: no ObjectPool in the scenes; no HUD item pools are made");
    for (const HUDlConfig& config : mConfigs) {
        // Indexing alone creates the empty list, so the type has an entry before its first item is
        // shown.
        activeItems[config.HUDName];
        hudTemplates[config.HUDName] = config.HUDTemplate;
        SceneObject* layer = SceneObject::Create(config.HUDName + kLayerSuffix, root);
        auto* rect = layer->AddComponent<RectTransform>();
        Stretch(*rect);
        auto* canvas = layer->AddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        // Depth 3 sorts at 30 and depth 4 at 40, which leaves the orders between them free.
        canvas->SetSortingOrder(config.HUDDepth * 10);
        hudLayers[config.HUDName] = rect;
        // Without pools the layers are still built, so Layer finds them, while CreateHUDItem
        // reports the missing pool and returns null.
        if (!pools) continue;
        SpawnPool* pool = pools->CreateObjectPool(config.HUDName, config.HUDTemplate, layer, config.PoolCapacity);
        if (!pool) continue;
        // The pool's group object spans the layer, so items placed in it sit in the root's space.
        Stretch(*pool->Group().AddComponent<RectTransform>());
        hudPools[config.HUDName] = pool;
    }
}

HUDBase* HUDComponent::CreateHUDItem(const std::string& pHUDName) {
    SpawnPool* pool = Pool(pHUDName);
    auto tpl = hudTemplates.find(pHUDName);
    if (!pool || tpl == hudTemplates.end()) {
        Log::Error("HUDComponent: no pool for HUD items '{}'", pHUDName);
        return nullptr;
    }
    SceneObject* instance = pool->Spawn(tpl->second.Get());
    if (!instance) return nullptr;
    auto* item = instance->GetComponent<HUDBase>();
    if (!item) {
        Log::Error("HUDComponent: an item of '{}' has no HUDBase; it goes back to its pool", pHUDName);
        pool->Despawn(instance);
    }
    // Null when the instance had no HUDBase and was despawned above.
    return item;
}

HUDBase* HUDComponent::ShowHUDNamed(const std::string& pHUDName, Transform* pTargetTrans, float pHOffset) {
    if (!pTargetTrans) {
        Log::Warn("HUDComponent: ShowHUD '{}' without a target; nothing shown", pHUDName);
        return nullptr;
    }
    HUDBase* item = CreateHUDItem(pHUDName);
    if (!item) return nullptr;
    // Listed before Init, so that an OnInit which hides the item finds it in the list; listed
    // afterwards, it would stay there although back in its pool.
    activeItems[pHUDName].push_back(item);
    // Activated before Init, because the Refresh inside Init may switch the item off again for
    // want of a camera; the other order would show it unplaced.
    item->Owner().SetActive(true);
    item->Init(pTargetTrans, rootCanvas.Get(), UsedCamera(), pHOffset);
    return item;
}

void HUDComponent::HideHUD(HUDBase* pItem) {
    if (!pItem) return;
    pItem->Destroy();
    pItem->Owner().SetActive(false);
    // HUDBase is polymorphic, so typeid gives the item's actual class: an HpStateBar held as
    // HUDBase* still yields the name for HpStateBar. Both the list and the pool are looked up by
    // it.
    std::string name = TypeName(typeid(*pItem));
    auto list = activeItems.find(name);
    // Handles whose items no longer exist are dropped in the same pass.
    if (list != activeItems.end()) std::erase_if(list->second, [pItem](const Handle<HUDBase>& h) { return h.Get() == pItem || !h; });
    if (SpawnPool* pool = Pool(name)) pool->Despawn(&pItem->Owner());
}

// Items are ended one by one first, so that their OnDestroy hooks run, and only then do the pools
// take back their instances.
void HUDComponent::DespawnAll() {
    for (auto& [name, items] : activeItems) {
        for (const Handle<HUDBase>& h : items)
            if (HUDBase* item = h.Get()) item->Destroy();
        items.clear();
    }
    for (auto& [name, pool] : hudPools)
        if (SpawnPool* p = pool.Get()) p->DespawnAll();
}

void HUDComponent::OnLateUpdate() {
    for (auto& [name, items] : activeItems) {
        // Last to first: a refresh may hide its own item.
        for (size_t i = items.size(); i-- > 0;) {
            // A refresh may remove more than its own item, so the index is checked again. If the
            // refresh at index 4 leaves two items, 3 and 2 are skipped and the loop goes on at 1.
            if (i >= items.size()) continue;
            if (HUDBase* item = items[i].Get()) item->Refresh();
        }
    }
}

Camera* HUDComponent::UsedCamera() const { return mUsedCamera.Get(); }
void HUDComponent::SetUsedCamera(Camera* camera) { mUsedCamera = camera; }

std::vector<HUDBase*> HUDComponent::ActiveItems(const std::string& pHUDName) const {
    std::vector<HUDBase*> out;
    // Looked up with find, so asking for an unknown name returns an empty list and adds no entry.
    if (auto it = activeItems.find(pHUDName); it != activeItems.end())
        for (const Handle<HUDBase>& h : it->second)
            if (HUDBase* item = h.Get()) out.push_back(item);
    return out;
}

bool HUDComponent::Shows(const HUDBase* pItem) const {
    for (const auto& [name, items] : activeItems)
        for (const Handle<HUDBase>& h : items)
            if (h.Get() == pItem) return true;
    return false;
}

RectTransform* HUDComponent::Layer(const std::string& pHUDName) const {
    auto it = hudLayers.find(pHUDName);
    return it == hudLayers.end() ? nullptr : it->second.Get();
}

SpawnPool* HUDComponent::Pool(const std::string& pHUDName) const {
    auto it = hudPools.find(pHUDName);
    return it == hudPools.end() ? nullptr : it->second.Get();
}

LG_REGISTER_RECORD(HUDlConfig) {
    r.Field("HUDName", &HUDlConfig::HUDName);
    r.Field("HUDTemplate", &HUDlConfig::HUDTemplate);
    r.Field("HUDDepth", &HUDlConfig::HUDDepth);
    r.Field("PoolCapacity", &HUDlConfig::PoolCapacity);
}

LG_REGISTER_COMPONENT(HUDComponent) {
    t.Field("mHUDInstanceRoot", &HUDComponent::mHUDInstanceRoot);
    t.Field("mConfigs", &HUDComponent::mConfigs);
    t.Call("DespawnAll", &HUDComponent::DespawnAll);
}

}  // namespace lg
