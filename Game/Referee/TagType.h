#pragma once
// What a level decides with: the tags bodies carry, when a zone fires, and
// whether a zone's hit wins or fails. A tag's value name is also the text of
// the collider tag level objects carry; a finished drawn line is tagged "Line".

#include <string>

namespace lg {

enum class TagType { Rock = 0, Bomb = 1, Line = 2, Player = 3, Trap = 4 };

enum class TriggerType { Enter = 0, Stay = 1, Exit = 2 };

enum class LevelTriggerType { Win = 0, Fail = 1 };

/// The collider tag text of a tag ("Rock", "Line", ...).
std::string TagName(TagType tag);

}  // namespace lg
