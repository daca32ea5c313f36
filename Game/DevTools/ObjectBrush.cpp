/*
 * Turns pointer input into a painted object, frame by frame. OnUpdate starts a stroke on the
 * press, extends it while the button is held and the pointer moves, and on release adds a body to
 * a stroke that has at least one segment. lastPoint links the frames: a segment runs from it to
 * the current pointer position, so it is updated only after the press or the segment has been
 * handled.
 */
#include "Game/DevTools/ObjectBrush.h"

#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Template/Register.h"

namespace lg {

bool ObjectBrush::PointerWorld(Vec2& out) {
    Camera* camera = Camera::Main();
    if (!camera) return false;
    out = camera->ScreenToWorldPoint(Input::PointerPosition());
    return true;
}

void ObjectBrush::OnUpdate() {
    Vec2 p;
    if (!PointerWorld(p)) return;
    if (Input::PrimaryDown()) {
        BeginStroke(p);
    } else if (!Input::PrimaryHeld()) {
        // Released this frame: a stroke with segments becomes a body. The last point stays.
        if (Input::PrimaryUp())
            if (LineRenderer* stroke = currentStroke.Get())
                if (stroke->Owner().ChildCount() > 0 && !stroke->Owner().GetComponent<Rigidbody2D>())
                    stroke->Owner().AddComponent<Rigidbody2D>();
        return;
    } else {
        const Vec2 moved = p - lastPoint;
        // The squared length is compared, so a move under 0.00001 units counts as rest. Returning
        // before lastPoint changes lets slow moves add up until they pass that limit.
        if (moved.x * moved.x + moved.y * moved.y < 1e-10f) return;  // the pointer rests
        AddSegment(p);
    }
    lastPoint = p;
}

void ObjectBrush::BeginStroke(Vec2 p) {
    SceneObject* object = SceneObject::Create(kStrokeName);
    auto* stroke = object->AddComponent<LineRenderer>();
    stroke->SetUseWorldSpace(false);
    stroke->mWidthMultiplier = width;
    stroke->SetWidth(1.0f, 1.0f);
    stroke->SetColorGradient(Gradient(color));
    stroke->AddPosition(p);
    currentStroke = stroke;
}

void ObjectBrush::AddSegment(Vec2 p) {
    LineRenderer* stroke = currentStroke.Get();
    if (!stroke) return;
    stroke->AddPosition(p);
    SceneObject* segment = SceneObject::Create(kSegmentName, &stroke->Owner());
    const Vec2 d = p - lastPoint;
    // The segment's object sits at the middle of its box: from (0, 0) to (2, 0) it is placed at
    // (1, 0), with a box 2 long.
    segment->GetTransform().SetLocalPosition((lastPoint + p) * 0.5f);
    segment->GetTransform().SetLocalRotation(std::atan2(d.y, d.x) / kDegToRad);
    segment->AddComponent<BoxCollider2D>()->SetSize({d.Length(), width});
}

LG_REGISTER_COMPONENT(ObjectBrush) {
    t.Field("width", &ObjectBrush::width);
    t.Field("color", &ObjectBrush::color);
}

}  // namespace lg
