#pragma once
// A marker: objects carrying it are the level's balls. It does nothing.

#include "Engine/Core/Component.h"

namespace lg {

class Ball : public Component {};

}  // namespace lg
