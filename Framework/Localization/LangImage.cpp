/*
 * Chooses a sprite path for the current language and puts it on the Image of the same object. An
 * empty list or a missing Image ends the work with a warning before anything is changed.
 */
#include "Framework/Localization/LangImage.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Image.h"
#include "Framework/Localization/LanguageTool.h"

namespace lg {

const std::string* LangImage::SpriteFor(int languageIndex) const {
    if (mSpriteLang.empty()) return nullptr;
    // Clamped at both ends: with two sprites, index 3 gives min(1, 3) = 1 and index -1 gives 0.
    // The empty check above keeps size() - 1 from wrapping round.
    size_t index = std::min(mSpriteLang.size() - 1, size_t(std::max(languageIndex, 0)));
    return &mSpriteLang[index];
}

void LangImage::OnCreate() {
    const std::string* sprite = SpriteFor(int(LanguageTool::GetLanguageType()));
    if (!sprite) {
        Log::Warn("LangImage on '{}': no sprites to choose from; the image stays as it is", Owner().Path());
        return;
    }
    auto* image = GetComponent<Image>();
    if (!image) {
        Log::Warn("LangImage on '{}': no image to set", Owner().Path());
        return;
    }
    image->SetSprite(*sprite);
    if (!image->SetNativeSize()) Log::Warn("LangImage on '{}': the size of '{}' is unknown", Owner().Path(), *sprite);
}

LG_REGISTER_COMPONENT(LangImage) { t.Field("mSpriteLang", &LangImage::mSpriteLang); }

}  // namespace lg
