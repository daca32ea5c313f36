#pragma once
// A switch that scene data can bind to a control: sets the UI-compatibility
// switch of touch input (Engine/Input: whether touches that begin over the
// UI stay the UI's).

#include "Engine/Core/Component.h"

namespace lg {

class UICompatibility : public Component {
public:
    void SetCompatibility(bool value);
};

}  // namespace lg
