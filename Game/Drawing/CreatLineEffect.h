#pragma once
// A straight effect line from its object to a target, drawn through
// LineRendererInsertPosCount evenly spaced positions while attracting.

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Render/Gradient.h"

namespace lg {

class LineRenderer;
class Transform;

class CreatLineEffect : public Component {
public:
    /// Shows (or hides) the effect towards `target`.
    void SetAttract(bool isAttract, Transform* target);

    /// The look of the effect line; lines here have no materials, so its
    /// colours along the length stand for one.
    Gradient LineMat;
    Handle<SceneObject> Target;
    int LineRendererInsertPosCount = 10;
    Handle<LineRenderer> _LineRenderer;
    bool IsAttract = false;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace lg
