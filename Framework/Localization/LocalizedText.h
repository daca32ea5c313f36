#pragma once
// What LangText and LangTMPText share: a text id set in the editor, looked
// up once, when the component first becomes active, and set as the text of
// the text component on the same object. White space around the id is
// ignored.

#include <string>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Framework/Localization/LanguageTool.h"

namespace lg {

/// The id without white space at either end.
std::string TrimKey(std::string_view key);

template <typename TextComponent>
class LocalizedText : public Component {
public:
    std::string Key;

protected:
    void OnCreate() override {
        auto* text = GetComponent<TextComponent>();
        if (!text) {
            Log::Warn("{} on '{}': no text to localise", TypeName(), Owner().Path());
            return;
        }
        text->SetText(LanguageTool::GetLanguageValue(TrimKey(Key)));
    }
};

}  // namespace lg
