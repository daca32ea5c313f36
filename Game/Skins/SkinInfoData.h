#pragma once
// One record of the skin table: a skin's id, its model, its cell icon and
// how it is obtained.

#include <string>

#include "Engine/Template/TemplateRef.h"
#include "Game/Skins/GetSkinType.h"

namespace lg {

struct SkinInfoData {
    int ID = 0;
    /// The skin model: a root with one child (the model) holding the pose
    /// objects "idle", "victory" and "die".
    TemplateRef skinTemplate;
    /// Sprite path of the cell icon.
    std::string icon;
    GetSkinType getType = GetSkinType::FREE;
    /// For LevelReward: the level number that earns the skin.
    int getValue = 0;
};

}  // namespace lg
