#pragma once
// Keeps UI items pinned above objects of the game world. Each item type of
// `mConfigs` gets a layer under `mHUDInstanceRoot` (a canvas drawn at
// HUDDepth x 10) and a pool of the application's object pools; items are
// shown from their pool, refreshed every frame and go back to their pool
// when hidden.

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Template/TemplateRef.h"
#include "Framework/Core/MonoSingleton.h"
#include "Game/UI/HUD/HUDBase.h"
#include "Game/UI/HUD/HUDlConfig.h"

namespace lg {

class Camera;
class Canvas;
class ObjectPool;
class RectTransform;
class SpawnPool;
class Transform;

class HUDComponent : public MonoSingleton<HUDComponent> {
public:
    /// Appended to an item type's name for its layer object.
    static constexpr const char* kLayerSuffix = "_Layer";

    template <typename T>
    T* ShowHUD(Transform* pTargetTrans, float pHOffset) {
        return dynamic_cast<T*>(ShowHUDNamed(TypeName(typeid(T)), pTargetTrans, pHOffset));
    }
    /// ShowHUD by the item type's name.
    HUDBase* ShowHUDNamed(const std::string& pHUDName, Transform* pTargetTrans, float pHOffset);
    /// Stops the item following and hands it back to its pool.
    void HideHUD(HUDBase* pItem);
    void DespawnAll();
    /// An item from the type's pool, not yet listed or placed; none without a pool.
    HUDBase* CreateHUDItem(const std::string& pHUDName);

    Camera* UsedCamera() const;
    void SetUsedCamera(Camera* camera);

    /// The items shown of a type, in the order shown.
    std::vector<HUDBase*> ActiveItems(const std::string& pHUDName) const;
    /// Whether the item is listed as shown.
    bool Shows(const HUDBase* pItem) const;
    RectTransform* Layer(const std::string& pHUDName) const;
    SpawnPool* Pool(const std::string& pHUDName) const;

    Handle<SceneObject> mHUDInstanceRoot;
    std::vector<HUDlConfig> mConfigs;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    static std::string TypeName(const std::type_info& type);
    /// The application's object pools the HUD makes its pools in.
    static ObjectPool* AppObjectPool();

    Handle<Camera> mUsedCamera;
    Handle<Canvas> rootCanvas;
    std::map<std::string, Handle<SpawnPool>> hudPools;
    std::map<std::string, std::vector<Handle<HUDBase>>> activeItems;
    std::map<std::string, TemplateRef> hudTemplates;
    std::map<std::string, Handle<RectTransform>> hudLayers;
};

}  // namespace lg
