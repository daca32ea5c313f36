/*
 * Turns a skin id into a template path and the template into a parentless scene object, which
 * HelpPlayer then parents.
 */
#include "Game/Character/SkinModels.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Template.h"

namespace lg {

void SkinModels::SetTemplateLookup(TemplateLookup lookup) { sLookup = std::move(lookup); }

std::string SkinModels::TemplatePath(int skinId) {
    // An installed lookup has the last word: an empty path from it means no model, not the default
    // path.
    if (sLookup) return sLookup(skinId);
    return kTemplatePrefix + std::to_string(skinId);
}

SceneObject* SkinModels::LoadModelSkin(int skinId) {
    const std::string path = TemplatePath(skinId);
    std::string error;
    auto skin = path.empty() ? nullptr : Resources::Load<Template>(path, &error);
    if (!skin) {
        Log::Error("No skin model for skin {} ('{}'): {}", skinId, path, error);
        return nullptr;
    }
    return skin->Instantiate(nullptr);
}

}  // namespace lg
