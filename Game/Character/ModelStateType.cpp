/*
 * Registers the pose names that ModelCtrl compares, through EnumInfo, with child object names.
 */
#include "Game/Character/ModelStateType.h"

#include "Engine/Core/EnumInfo.h"

namespace lg {

LG_REGISTER_ENUM(ModelStateType,
                 {{"idle", ModelStateType::idle}, {"victory", ModelStateType::victory}, {"die", ModelStateType::die}});

}  // namespace lg
