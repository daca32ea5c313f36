#pragma once
// A designer's free-hand brush: press and drag with the primary button to
// paint a stroke; each segment gets a box collider of the brush width, and on
// release the stroke becomes a physics body. Only where a scene carries it.

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"

namespace lg {

class LineRenderer;

class ObjectBrush : public Component {
public:
    static constexpr const char* kStrokeName = "BrushStroke";
    static constexpr const char* kSegmentName = "BrushSegment";

    float width = 0.1f;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};

    Handle<LineRenderer> currentStroke;
    Vec2 lastPoint;

protected:
    void OnUpdate() override;

private:
    static bool PointerWorld(Vec2& out);
    void BeginStroke(Vec2 p);
    void AddSegment(Vec2 p);
};

}  // namespace lg
