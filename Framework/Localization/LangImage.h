#pragma once
// Picks the image's sprite by language once, when it first becomes active:
// the sprite at the language's index, or the last one when there are fewer
// (two sprites: the first for Chinese, the second for every other
// language), and sizes the image to it.

#include <string>
#include <vector>

#include "Engine/Core/Component.h"

namespace lg {

class LangImage : public Component {
public:
    /// Sprite resource paths by LanguageType.
    std::vector<std::string> mSpriteLang;

    /// The sprite for a language; null when there are none.
    const std::string* SpriteFor(int languageIndex) const;

protected:
    void OnCreate() override;
};

}  // namespace lg
