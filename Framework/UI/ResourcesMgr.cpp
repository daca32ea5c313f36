/*
 * Creates the single resource manager on demand and turns template paths into new scene objects.
 */
#include "Framework/UI/ResourcesMgr.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/Template/Template.h"
#include "Framework/UI/SysDefine.h"

namespace lg {
namespace {
Handle<ResourcesMgr> _Instance;
}

ResourcesMgr* ResourcesMgr::GetInstance() {
    if (!_Instance) _Instance = SceneObject::Create(SysDefine::SYS_RESOURCESMGR_OBJECT)->AddComponent<ResourcesMgr>();
    return _Instance.Get();
}

SceneObject* ResourcesMgr::LoadAsset(const std::string& path, bool isCatch) {
    // isCatch only decides whether a newly loaded template is stored; one already in the table is
    // used either way.
    auto asset = LoadResource<Template>(path, isCatch);
    if (!asset) {
        Log::Error("ResourcesMgr: no template to instantiate at '{}'", path);
        return nullptr;
    }
    return asset->Instantiate(nullptr);
}

LG_REGISTER_COMPONENT(ResourcesMgr) {}

}  // namespace lg
