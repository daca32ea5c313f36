/*
 * Keeps a line renderer stretched from this object to a target by rewriting its positions on each
 * update while attracting. SetAttract prepares the renderer, the flag and the target; OnUpdate
 * then moves the positions that exist and does not change their number.
 */
#include "Game/Drawing/CreatLineEffect.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Template/Register.h"

namespace lg {

void CreatLineEffect::OnCreate() {
    if (!_LineRenderer) _LineRenderer = GetComponent<LineRenderer>();
}

void CreatLineEffect::SetAttract(bool isAttract, Transform* target) {
    Owner().SetActive(isAttract);
    // Looked up again so that the call also works when OnCreate has not filled the handle.
    if (!_LineRenderer) _LineRenderer = GetComponent<LineRenderer>();
    if (LineRenderer* r = _LineRenderer.Get()) {
        // A negative count becomes 0, and OnUpdate then places nothing.
        r->SetPositionCount(std::max(LineRendererInsertPosCount, 0));
        r->SetColorGradient(LineMat);
    }
    IsAttract = isAttract;
    Target = target ? &target->Owner() : nullptr;
}

void CreatLineEffect::OnUpdate() {
    if (!IsAttract) return;
    LineRenderer* r = _LineRenderer.Get();
    SceneObject* target = Target.Get();
    if (!r || !target) return;
    const int count = r->PositionCount();
    if (count <= 0) return;
    const Vec2 from = GetTransform().Position();
    const Vec2 to = target->GetTransform().Position();
    // Positions are handed over in the renderer's own space.
    const bool world = r->UseWorldSpace();
    auto place = [&](Vec2 p) { return world ? p : GetTransform().InverseTransformPoint(p); };
    r->SetPosition(0, place(from));
    // With 10 positions the inner ones lie at 1/9 to 8/9 of the way. The ends are set apart, so
    // they land exactly on object and target; a count of 1 leaves just the start.
    for (int i = 1; i < count - 1; ++i) {
        const float f = std::clamp(float(i) / float(count - 1), 0.0f, 1.0f);
        r->SetPosition(i, place(from + (to - from) * f));
    }
    if (count > 1) r->SetPosition(count - 1, place(to));
}

LG_REGISTER_COMPONENT(CreatLineEffect) {
    t.Field("LineMat", &CreatLineEffect::LineMat);
    t.Field("Target", &CreatLineEffect::Target);
    t.Field("LineRendererInsertPosCount", &CreatLineEffect::LineRendererInsertPosCount);
    t.Field("_LineRenderer", &CreatLineEffect::_LineRenderer);
    t.Field("IsAttract", &CreatLineEffect::IsAttract);
}

}  // namespace lg
