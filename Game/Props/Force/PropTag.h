#pragma once
// How the force props test tags: an object's tag text against the name of a
// TagType value ("Line", "Player", ...).

#include "Engine/Core/SceneObject.h"
#include "Game/Referee/TagType.h"

namespace lg {

inline bool HasTag(const SceneObject& object, TagType tag) { return object.Tag() == TagName(tag); }

}  // namespace lg
