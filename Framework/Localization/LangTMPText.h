#pragma once
// Localises the world text (TextMesh) on its object once, when it first
// becomes active.

#include "Engine/Render/TextMesh.h"
#include "Framework/Localization/LocalizedText.h"

namespace lg {

class LangTMPText : public LocalizedText<TextMesh> {};

}  // namespace lg
