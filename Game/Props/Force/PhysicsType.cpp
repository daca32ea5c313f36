/*
 * Registers the text names of the PhysicsType and JoinType values, pairing each name with its
 * value.
 */
#include "Game/Props/Force/PhysicsType.h"

#include "Engine/Core/EnumInfo.h"

namespace lg {

LG_REGISTER_ENUM(PhysicsType,
                 {{"Move", PhysicsType::Move}, {"Rotate", PhysicsType::Rotate}, {"AddForce", PhysicsType::AddForce}});
LG_REGISTER_ENUM(JoinType, {{"Fixed", JoinType::Fixed}, {"Hinge", JoinType::Hinge}, {"Spring", JoinType::Spring}});

}  // namespace lg
