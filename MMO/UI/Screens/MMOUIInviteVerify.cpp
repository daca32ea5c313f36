#include "MMO/UI/Screens/MMOUIInviteVerify.h"

#include "Engine/Template/Register.h"

namespace lg {

void MMOUIInviteVerify::DefineType(TypeBuilder<MMOUIInviteVerify>& t) { t.Base<MMOUIPop>(); }

LG_REGISTER_COMPONENT(MMOUIInviteVerify) { MMOUIInviteVerify::DefineType(t); }

}  // namespace lg
