#pragma once
// Shows its scene object only on the Google Play channel (things the
// Chinese stores must not carry): decided once, when the object is created.

#include "Engine/Core/Component.h"

namespace lg {

class ORVAndroidCNHide : public Component {
public:
    void OnCreate() override;
};

}  // namespace lg
