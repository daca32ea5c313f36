/*
 * Logs where a UI element and the pointer are, in window pixels, on the frame the space key goes
 * down. The static helpers are separate from that: one flips a point's y axis, the other boxes an
 * element's canvas corners.
 */
#include "Game/DevTools/Test.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/RectTransform.h"

namespace lg {

// In a window 1080 high, y 100 from the top becomes 980 from the bottom.
Vec2 Test::ScreenToGUIPoint(Vec2 v) { return {v.x, float(Screen::Current().window.height) - v.y}; }

Rect Test::GetScreenCoordinates(const RectTransform& rect) {
    Vec2 corners[4];
    rect.CanvasCorners(corners);
    // Starting from a real corner, not from zero, keeps the origin out of the box.
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    // x and y hold the centre here, while OnUpdate reads those of PixelRect as the top-left
    // corner.
    const Rect box{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, hi.x - lo.x, hi.y - lo.y};
    Log::Info("Test: '{}' centre ({}, {}), size {} x {}", rect.Owner().Name(), box.x, box.y, box.width, box.height);
    return box;
}

void Test::OnUpdate() {
    if (!Input::KeyDown(Key::Space)) return;
    const Vec2 pointer = Input::PointerPosition();
    if (auto* rect = GetComponent<RectTransform>()) {
        const Rect pixels = rect->PixelRect();
        Log::Info("Test: '{}' top-left ({}, {}), bottom-right ({}, {}) in window pixels", Owner().Name(), pixels.x,
                  pixels.y, pixels.x + pixels.width, pixels.y + pixels.height);
    }
    Log::Info("Test: pointer at ({}, {})", pointer.x, pointer.y);
}

LG_REGISTER_COMPONENT(Test) {}

}  // namespace lg
