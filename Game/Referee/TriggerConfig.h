#pragma once
// What sets a trigger zone off: a body with the target tag entering or
// leaving it. Set in level templates.

#include "Game/Referee/TagType.h"

namespace lg {

struct TriggerConfig {
    TagType targetTag = TagType::Rock;
    TriggerType triggerType = TriggerType::Enter;
};

}  // namespace lg
