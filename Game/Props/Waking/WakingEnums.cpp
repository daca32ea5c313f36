/*
 * Pairs the values of both enums with their text names; a new value needs its entry here as well.
 */
#include "Engine/Core/EnumInfo.h"
#include "Game/Props/Waking/LayerType.h"
#include "Game/Props/Waking/TriggerSoundName.h"

namespace lg {

LG_REGISTER_ENUM(TriggerSoundName,
                 {{"None", TriggerSoundName::None}, {"GetSomething", TriggerSoundName::GetSomething}});
LG_REGISTER_ENUM(LayerType, {{"Default", LayerType::Default}, {"Not2Draw", LayerType::Not2Draw}});

}  // namespace lg
