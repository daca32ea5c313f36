#pragma once
// A developer's probe of screen coordinates: on its UI element, the space
// key logs the element's top-left and bottom-right corners in window pixels
// and the pointer's position.

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace lg {

class RectTransform;

class Test : public Component {
public:
    /// A window pixel (y down) as a point with y up from the bottom edge.
    static Vec2 ScreenToGUIPoint(Vec2 v);
    /// The element's box in canvas space: position the centre of its corners, size their extent (logged).
    static Rect GetScreenCoordinates(const RectTransform& rect);

protected:
    void OnUpdate() override;
};

}  // namespace lg
