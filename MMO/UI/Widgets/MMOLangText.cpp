/*
 * Looks up the Text beside it at each refresh and has MMOLanguage fill it from Key.
 */
#include "MMO/UI/Widgets/MMOLangText.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Text.h"
#include "MMO/Data/MMOLanguage.h"

namespace lg {

void MMOLangText::Refresh() {
    Text* text = GetComponent<Text>();
    if (!text) {
        // The path and key tell which object in which template lacks its text component.
        Log::Warn("MMOLangText on '{}': no text to show '{}' in", Owner().Path(), Key);
        return;
    }
    MMOLanguage::Apply(*text, Key);
}

void MMOLangText::DefineType(TypeBuilder<MMOLangText>& t) { t.Field("Key", &MMOLangText::Key); }

LG_REGISTER_COMPONENT(MMOLangText) { MMOLangText::DefineType(t); }

}  // namespace lg
