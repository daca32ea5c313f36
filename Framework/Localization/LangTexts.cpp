// Registration of the two localising text components.

#include "Engine/Template/Register.h"
#include "Framework/Localization/LangTMPText.h"
#include "Framework/Localization/LangText.h"

namespace lg {

LG_REGISTER_COMPONENT(LangText) { t.Field("Key", &LangText::Key); }
LG_REGISTER_COMPONENT(LangTMPText) { t.Field("Key", &LangTMPText::Key); }

}  // namespace lg
