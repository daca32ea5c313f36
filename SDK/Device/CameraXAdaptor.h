#pragma once
// Widens a camera's view on narrow portrait screens: at creation, when the
// screen's width over its height is below 0.56, the orthographic size
// becomes `offset`. The limit lies just below 9:16 (0.5625), so such a
// screen keeps the size its scene gives.

#include "Engine/Core/Component.h"

namespace lg {

class Camera;

class CameraXAdaptor : public Component {
public:
    static constexpr float kNarrowLimit = 0.56f;

    /// The orthographic size used on narrow screens.
    float offset = 12;

    /// Whether the screen is wider than 1.5 times its height.
    static bool IsPhone();
    /// The shared tall-screen test, with the camera's aspect rule (a ratio near 2.1653).
    static bool IsIphoneX();

    void OnCreate() override;

private:
    Camera* mCamera = nullptr;
};

}  // namespace lg
