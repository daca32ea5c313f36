#pragma once
// A level prop that collects the finished line onto itself: on EndDraw the
// line loses its body (its colliders turn into triggers), and a holder
// scaled by zoomOutScale carries it so that its leftmost point sits on the
// pad's origin, drawn in the pad's colours at zoomOutScale of the width.

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Render/Gradient.h"
#include "Framework/Core/EventUtil.h"

namespace lg {

class DrawingPad : public Component {
public:
    /// The child shown until a line arrives.
    static constexpr const char* kPlaceholderName = "PadPlaceholder";
    /// The object made to carry the shrunk line.
    static constexpr const char* kHolderName = "LineHolder";

    float zoomOutScale = 0.3f;
    Gradient lineColor;
    Handle<SceneObject> padPlaceholder;
    bool isRemoveRigidbody = true;

    void OnEndDraw(const EventArg& arg);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool mListening = false;
};

}  // namespace lg
