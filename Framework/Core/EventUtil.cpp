/*
 * Holds the one sender behind the EventUtil calls and registers the names of the event
 * enumerations with their values.
 */
#include "Framework/Core/EventUtil.h"

#include "Engine/Core/EnumInfo.h"

namespace lg {

// Built on the first call, so a listener added during another file's static initialisation already
// finds it. Later calls return the same table.
EventSender<EnumKey, EventArg>& EventUtil::Sender() {
    static EventSender<EnumKey, EventArg> sender;
    return sender;
}

// An enumerator added to GameEventID or UIEventID needs its own pair in these tables too.
LG_REGISTER_ENUM(GameEventID, {{"StartDraw", GameEventID::StartDraw},
                               {"EndDraw", GameEventID::EndDraw},
                               {"TimerEnd", GameEventID::TimerEnd},
                               {"SelectSkin", GameEventID::SelectSkin},
                               {"GameWin", GameEventID::GameWin},
                               {"GameFail", GameEventID::GameFail},
                               {"WinTrigger", GameEventID::WinTrigger},
                               {"FailTrigger", GameEventID::FailTrigger},
                               {"EnterMMO", GameEventID::EnterMMO},
                               {"SetLinePhysicsState", GameEventID::SetLinePhysicsState}});
LG_REGISTER_ENUM(UIEventID, {{"Coin", UIEventID::Coin},
                             {"OpenUIWin", UIEventID::OpenUIWin},
                             {"ChangeRobux", UIEventID::ChangeRobux}});

}  // namespace lg
