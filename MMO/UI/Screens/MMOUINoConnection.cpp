/*
 * Adds no behaviour to MMOUIBase; it makes the screen a registered component type.
 */
#include "MMO/UI/Screens/MMOUINoConnection.h"

#include "Engine/Template/Register.h"

namespace lg {

void MMOUINoConnection::DefineType(TypeBuilder<MMOUINoConnection>& t) { t.Base<MMOUIBase>(); }

LG_REGISTER_COMPONENT(MMOUINoConnection) { MMOUINoConnection::DefineType(t); }

}  // namespace lg
