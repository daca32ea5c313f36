#pragma once
// Localises the UI text on its object once, when it first becomes active.

#include "Engine/UI/Text.h"
#include "Framework/Localization/LocalizedText.h"

namespace lg {

class LangText : public LocalizedText<Text> {};

}  // namespace lg
