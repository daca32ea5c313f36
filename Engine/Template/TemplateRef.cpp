/*
 * Loads the template once, when a reference is made from its path; Instantiate reuses it, or logs
 * and returns null without one.
 */
#include "Engine/Template/TemplateRef.h"

#include "Engine/Core/Resources.h"
#include "Engine/Template/Template.h"

namespace lg {

TemplateRef::TemplateRef(std::string path) : mPath(std::move(path)) {
    mAsset = Resources::Load<Template>(mPath);
}

SceneObject* TemplateRef::Instantiate(SceneObject* parent) const {
    if (!mAsset) {
        Log::Error("Template '{}' is not loaded", mPath);
        return nullptr;
    }
    return mAsset->Instantiate(parent);
}

}  // namespace lg
