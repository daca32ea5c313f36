#pragma once
// The sound an action trigger plays when it fires. The name of a value other
// than None is the name of the effect clip.

namespace lg {

enum class TriggerSoundName { None = 0, GetSomething = 1 };

}  // namespace lg
