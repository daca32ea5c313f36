/*
 * Registers the texts of the tags, contact kinds and zone outcomes. TagName reads that
 * registration, and LevelTrigger compares its result with collider tags, so changing a tag's text
 * here changes which bodies set off a zone.
 */
#include "Game/Referee/TagType.h"

#include "Engine/Core/EnumInfo.h"

namespace lg {

LG_REGISTER_ENUM(TagType, {{"Rock", TagType::Rock},
                           {"Bomb", TagType::Bomb},
                           {"Line", TagType::Line},
                           {"Player", TagType::Player},
                           {"Trap", TagType::Trap}});
LG_REGISTER_ENUM(TriggerType,
                 {{"Enter", TriggerType::Enter}, {"Stay", TriggerType::Stay}, {"Exit", TriggerType::Exit}});
LG_REGISTER_ENUM(LevelTriggerType, {{"Win", LevelTriggerType::Win}, {"Fail", LevelTriggerType::Fail}});

std::string TagName(TagType tag) { return EnumInfo::Name(tag); }

}  // namespace lg
