#pragma once
// What sets an action trigger off and what it then calls: a body with the
// tag `targetTag` entering or leaving (`triggerType`), and the operations
// bound to `onTriggerAction`.

#include "Engine/Template/BoundEvent.h"
#include "Game/Referee/TagType.h"

namespace lg {

struct ActionTriggerConfig {
    TagType targetTag = TagType::Rock;
    TriggerType triggerType = TriggerType::Enter;
    BoundEvent onTriggerAction;
};

}  // namespace lg
