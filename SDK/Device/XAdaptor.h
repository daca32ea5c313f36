#pragma once
// Keeps a UI rectangle's top edge clear of a tall screen's notch: at
// creation, on a tall screen, its upper-right offset moves down by OffsetY.

#include "Engine/Core/Component.h"

namespace lg {

class RectTransform;

class XAdaptor : public Component {
public:
    /// How far the top edge moves down, in canvas units.
    float OffsetY = 65;

    /// The shared tall-screen test, with the aspect rule of UI rectangles.
    static bool IsIphoneX();

    void OnCreate() override;

private:
    RectTransform* mRect = nullptr;
};

}  // namespace lg
