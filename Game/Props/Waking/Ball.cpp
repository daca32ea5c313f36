/*
 * Registers the component without fields, as it holds no data.
 */
#include "Game/Props/Waking/Ball.h"

#include "Engine/Template/Register.h"

namespace lg {

LG_REGISTER_COMPONENT(Ball) {}

}  // namespace lg
