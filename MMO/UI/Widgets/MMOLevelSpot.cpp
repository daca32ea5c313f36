/*
 * Writes a spot's level on its label and shows or hides its passed mark; SetLevel has to run
 * before SetPassed, which compares with the level stored there.
 */
#include "MMO/UI/Widgets/MMOLevelSpot.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Text.h"
#include "MMO/Data/MMOLanguage.h"

namespace lg {
namespace {
constexpr const char* kTextPrefix = "MMO_LevelBar_Prefix";
}  // namespace

void MMOLevelSpot::SetLevel(int pLevel) {
    mLevel = pLevel;
    if (Text* text = mTxtLevel.Get()) MMOLanguage::SetText(*text, MMOLanguage::Get(kTextPrefix) + std::to_string(pLevel));
}

bool MMOLevelSpot::SetPassed(int pCurrentLevel) {
    // For a spot at level 10: 9 hides the mark and returns false, 10 shows it and returns true, 12
    // shows it and returns false.
    if (SceneObject* mark = mGobPassed.Get()) mark->SetActive(pCurrentLevel >= mLevel);
    return pCurrentLevel == mLevel;
}

bool MMOLevelSpot::IsPassed() const { return mGobPassed && mGobPassed->ActiveSelf(); }

void MMOLevelSpot::DefineType(TypeBuilder<MMOLevelSpot>& t) {
    t.Field("mGobPassed", &MMOLevelSpot::mGobPassed);
    t.Field("mTxtLevel", &MMOLevelSpot::mTxtLevel);
}

LG_REGISTER_COMPONENT(MMOLevelSpot) { MMOLevelSpot::DefineType(t); }

}  // namespace lg
