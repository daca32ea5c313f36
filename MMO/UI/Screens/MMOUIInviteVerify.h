#pragma once
// The dialog where a player enters a friend's invitation code; an accepted
// code makes the player a module user (DelInvited).

#include <functional>

#include "MMO/UI/MMOUIPop.h"

namespace lg {

class MMOUIInviteVerify : public MMOUIPop {
public:
    /// The service accepted the entered code.
    std::function<void()> DelInvited;

    static void DefineType(TypeBuilder<MMOUIInviteVerify>& t);
};

}  // namespace lg
