/*
 * Shrinks the finished line and hangs it on this pad when EndDraw arrives. The handler takes the
 * line from the LinesDrawer, not from the event's payload, and moves it under a new holder. A
 * missing drawer, line or body ends the handling before anything changes, so the placeholder stays
 * visible.
 */
#include "Game/Drawing/DrawingPad.h"

#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Template/Register.h"
#include "Game/Drawing/Line.h"
#include "Game/Drawing/LinesDrawer.h"

namespace lg {

void DrawingPad::OnCreate() {
    padPlaceholder = Owner().FindChild(kPlaceholderName);
    if (SceneObject* placeholder = padPlaceholder.Get()) placeholder->SetActive(true);
    EventUtil::AddListener(GameEventID::EndDraw, this, &DrawingPad::OnEndDraw);
    mListening = true;
}

void DrawingPad::OnDestroy() {
    if (mListening) EventUtil::RemoveListener(GameEventID::EndDraw, this, &DrawingPad::OnEndDraw);
    mListening = false;
}

void DrawingPad::OnEndDraw(const EventArg&) {
    LinesDrawer* drawer = LinesDrawer::Instance();
    Line* line = drawer ? drawer->FirstLine() : nullptr;
    if (!line) return;
    SceneObject& lineObject = line->Owner();
    auto* body = lineObject.GetComponent<Rigidbody2D>();
    if (!body) return;
    if (isRemoveRigidbody) {
        Destroy(body);
        std::vector<Collider2D*> colliders;
        lineObject.GetComponentsInChildren<Collider2D>(colliders, true);
        for (Collider2D* c : colliders) c->SetTrigger(true);
    }
    // The leftmost point (the first of equals) goes onto the pad's origin.
    LineRenderer* renderer = line->lineRenderer.Get();
    // The object's own position serves when the renderer has no points.
    Vec2 leftmost = lineObject.GetTransform().Position();
    if (renderer && renderer->PositionCount() > 0) {
        const std::vector<Vec2> world = renderer->WorldPositions();
        leftmost = world.front();
        for (Vec2 p : world)
            if (p.x < leftmost.x) leftmost = p;
    }
    SceneObject* holder = SceneObject::Create(kHolderName, lineObject.Parent());
    // The holder is placed on the leftmost point and takes the line before it is scaled, so the
    // line shrinks about that point. With scale 0.3, a point 2 to the right of it ends 0.6 to the
    // right of the pad's origin. Scaling first, or moving the holder before the line joins it,
    // would lose that fixed point.
    holder->GetTransform().SetPosition(leftmost);
    lineObject.SetParent(holder, true);
    holder->GetTransform().SetLocalScale(zoomOutScale);
    holder->SetParent(&Owner(), true);
    holder->GetTransform().SetLocalPosition({0, 0});
    if (SceneObject* placeholder = padPlaceholder.Get()) placeholder->SetActive(false);
    // The drawn width is set separately from the holder's scale: a drawer width of 0.1 becomes
    // 0.03.
    line->SetLineWidth(zoomOutScale * drawer->lineWidth);
    line->SetLineColor(lineColor);
}

LG_REGISTER_COMPONENT(DrawingPad) {
    t.Field("zoomOutScale", &DrawingPad::zoomOutScale);
    t.Field("lineColor", &DrawingPad::lineColor);
    t.Field("isRemoveRigidbody", &DrawingPad::isRemoveRigidbody);
}

}  // namespace lg
