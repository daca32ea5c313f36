/*
 * Runs a stroke from the press to a kept or discarded line. OnUpdate leads from BeginDraw, which
 * makes the line from the template, through Draw, which feeds it tested points, to EndDraw, which
 * judges its length. isCanDraw admits input, isDrawing marks a stroke in progress, and canExtend
 * tells whether it may still grow. mLineKept remembers a kept line, so that OnEnterMMO(false) does
 * not reopen drawing after it. Lines are children of this object, which is how FirstLine and Clear
 * find them.
 */
#include "Game/Drawing/LinesDrawer.h"

#include <cmath>
#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/UISystem.h"
#include "Game/Drawing/Line.h"
#include "Game/Drawing/LineSceneGuard.h"
#include "Game/Drawing/StrokePoints.h"
#include "Game/Referee/TagType.h"

namespace lg {

void LinesDrawer::OnCreate() {
    if (World* world = World::Current()) world->System<LineSceneGuard>();
    EventUtil::AddListener(GameEventID::EnterMMO, this, &LinesDrawer::OnEnterMMOEvent);
    EventUtil::AddListener(GameEventID::SetLinePhysicsState, this, &LinesDrawer::OnSetLinePhysicsStateEvent);
    mListening = true;
    Init();
}

void LinesDrawer::OnDestroy() {
    if (!mListening) return;
    EventUtil::RemoveListener(GameEventID::EnterMMO, this, &LinesDrawer::OnEnterMMOEvent);
    EventUtil::RemoveListener(GameEventID::SetLinePhysicsState, this, &LinesDrawer::OnSetLinePhysicsStateEvent);
    mListening = false;
}

void LinesDrawer::Init() {
    drawCamera = Camera::Main();
    lineLayer = Layers::NameToLayer(kLineLayerName);
    if (lineLayer < 0) {
        Log::Error("LinesDrawer: no layer named '{}'; kept lines stay on layer 0", kLineLayerName);
        lineLayer = 0;
    }
    CheckSpacing();
    mLineKept = false;
    isCanDraw = true;
}

// Drawing stays off afterwards; Init turns it on again. The current line is a child too, so the
// loop destroys it and just its handle needs a reset here.
void LinesDrawer::Clear() {
    isCanDraw = false;
    isDrawing = false;
    canExtend = false;
    currentLine.Reset();
    mLineKept = false;
    SceneObject& self = Owner();
    for (size_t i = 0; i < self.ChildCount(); ++i)
        if (self.Child(i)->IsAlive()) Destroy(self.Child(i));
}

void LinesDrawer::CheckSpacing() {
    // NaN fails the first comparison and infinity the second check. BeginDraw repeats this test
    // because the field can change after Init.
    if (linePointsMinDistance > 0 && std::isfinite(linePointsMinDistance)) return;
    Log::Error("LinesDrawer on '{}': point spacing {} is not above 0; using {}", Owner().Path(),
               linePointsMinDistance, kDefaultPointsMinDistance);
    linePointsMinDistance = kDefaultPointsMinDistance;
}

Camera* LinesDrawer::DrawCamera() {
    if (!drawCamera) drawCamera = Camera::Main();
    return drawCamera.Get();
}

// The first living child with a Line wins; a stroke still being drawn is a child as well and can
// be the result.
Line* LinesDrawer::FirstLine() const {
    SceneObject& self = Owner();
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        SceneObject* child = self.Child(i);
        if (!child->IsAlive()) continue;
        if (Line* line = child->GetComponent<Line>()) return line;
    }
    return nullptr;
}

void LinesDrawer::OnUpdate() {
    if (!isCanDraw) return;
    const bool press = Input::PrimaryDown() ||
                       (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began);
    if (press) {
        // A press on a button is the button's, not a stroke.
        if (UIAtPress(Input::PointerPosition())) return;
        BeginDraw();
    }
    // Draw runs in the same frame as the press, so the line gets its first point where the pointer
    // went down. It also runs before EndDraw, so the release position still counts. A press and
    // release within one frame give a single point, which EndDraw discards.
    if (currentLine && isDrawing && canExtend) Draw();
    if (Input::PrimaryUp() && isDrawing) EndDraw();
}

void LinesDrawer::BeginDraw() {
    // A stroke left unfinished (its release never seen) is not kept around.
    DestroyCurrentLine();
    CheckSpacing();
    SceneObject* object = lineTemplate ? lineTemplate.Instantiate(&Owner()) : nullptr;
    Line* line = object ? object->GetComponent<Line>() : nullptr;
    if (!line) {
        Log::Error("LinesDrawer on '{}': the line template '{}' gives no Line", Owner().Path(),
                   lineTemplate.Path());
        if (object) Destroy(object);
        return;
    }
    isDrawing = true;
    canExtend = true;
    // Reached only with a usable Line, so a failing template sends no StartDraw.
    EventUtil::SendMessage(GameEventID::StartDraw);
    currentLine = line;
    line->UsePhysics(false);
    line->SetLineColor(lineColor);
    line->SetPointsMinDistance(linePointsMinDistance);
    // The width must be set before Draw adds a point, since the circle colliders take their radius
    // from it.
    line->SetLineWidth(lineWidth);
}

void LinesDrawer::Draw() {
    Camera* camera = DrawCamera();
    Line* line = currentLine.Get();
    if (!camera || !line) return;
    const Vec2 world = camera->ScreenToWorldPoint(Input::PointerPosition());
    if (IsBlocked(world)) {
        // Blocked: a started line stops growing for good; an empty one waits
        // until the pointer leaves the blocked ground.
        if (line->pointsCount > 0) canExtend = false;
        return;
    }
    const Transform& space = line->GetTransform();
    // Line points are kept in the line's local space, while the blocked test works in world space;
    // hence the conversion here and the one back in the loop.
    const Vec2 p = space.InverseTransformPoint(world);
    if (line->pointsCount == 0) {
        line->AddPoint(p.x, p.y);
        return;
    }
    mNewPoints.clear();
    GenerateSmoothPoints(line->points.back(), p, linePointsMinDistance, mNewPoints);
    for (Vec2 q : mNewPoints) {
        // A fast swipe moves the pointer far in one frame: the points on the
        // way are tested too, so the line never jumps across a thin wall.
        if (IsBlocked(space.TransformPoint(q))) {
            // The points added before the blocked one stay, and isDrawing stays set, so the
            // release still judges the shortened line.
            canExtend = false;
            return;
        }
        line->AddPoint(q.x, q.y);
    }
}

bool LinesDrawer::IsBlocked(Vec2 world) const {
    // The probe is narrower than the line: a width of 0.3 gives a radius of 0.1 against a half
    // width of 0.15, so the drawn edge may overlap blocked ground by up to 0.05.
    return Physics2D::CircleCast(world, lineWidth / 3.0f, {}, 1.0f, cantDrawOverLayer);
}

Graphic* LinesDrawer::UIAtPress(Vec2 pixel) { return UI::HitTest(pixel); }

Graphic* LinesDrawer::UIOver(Vec2 world) const {
    // Being const, this cannot store the camera as DrawCamera does; it falls back to the main one
    // for this call.
    const Camera* camera = drawCamera ? drawCamera.Get() : Camera::Main();
    return camera ? UIAtPress(camera->WorldToScreenPoint(world)) : nullptr;
}

void LinesDrawer::EndDraw() {
    isDrawing = false;
    Line* line = currentLine.Get();
    if (!line) return;
    const float length = line->Length();
    // The tolerance widens both limits, so rounding in the summed length does not reject a line
    // that is exactly at one of them.
    const bool kept = line->pointsCount > 1 && length >= MinLength - kLengthTolerance &&
                      length <= MaxLength + kLengthTolerance;
    if (!kept) {
        // isCanDraw is untouched, so the player can try again at once; no EndDraw is sent for a
        // rejected line.
        DestroyCurrentLine();
        return;
    }
    SceneObject& object = line->Owner();
    object.SetLayer(lineLayer);
    object.SetTag(TagName(TagType::Line));
    line->UsePhysics(true);
    // Letting go of the handle protects the kept line: a later DestroyCurrentLine, as in
    // OnEnterMMO, would otherwise destroy it. The flags are settled before EndDraw is sent, so
    // listeners see a finished state, and the line is still a child that FirstLine can return.
    currentLine.Reset();
    isCanDraw = false;
    mLineKept = true;
    EventUtil::SendMessage(GameEventID::EndDraw, EventArg(line));
}

void LinesDrawer::DestroyCurrentLine() {
    if (Line* line = currentLine.Get()) Destroy(&line->Owner());
    currentLine.Reset();
}

// Either value drops the stroke in progress. Leaving reopens drawing only when no line was kept.
void LinesDrawer::OnEnterMMO(bool entered) {
    isDrawing = false;
    canExtend = false;
    DestroyCurrentLine();
    isCanDraw = !entered && !mLineKept;
}

void LinesDrawer::OnSetLinePhysicsState(bool on) {
    if (Line* line = FirstLine()) line->UsePhysics(on);
}

namespace {

/// The yes/no payload of `event`, or none (with a warning) for any other payload.
std::optional<bool> SwitchPayload(const EventArg& arg, const char* event) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
    // match exactly: an int 1 is not taken as true.
    if (const bool* on = std::any_cast<bool>(&arg)) return *on;
    Log::Warn("LinesDrawer: {} without a yes/no payload is ignored", event);
    return std::nullopt;
}

}  // namespace

void LinesDrawer::OnEnterMMOEvent(const EventArg& arg) {
    // The condition tests whether a payload exists, not its value, so a payload of false still
    // reaches the handler.
    if (auto entered = SwitchPayload(arg, "EnterMMO")) OnEnterMMO(*entered);
}

void LinesDrawer::OnSetLinePhysicsStateEvent(const EventArg& arg) {
    // This acts on the line FirstLine finds, so after a pad has taken the line away from the
    // drawer it no longer reaches it.
    if (auto on = SwitchPayload(arg, "SetLinePhysicsState")) OnSetLinePhysicsState(*on);
}

LG_REGISTER_COMPONENT(LinesDrawer) {
    t.Field("lineTemplate", &LinesDrawer::lineTemplate);
    t.Field("cantDrawOverLayer", &LinesDrawer::cantDrawOverLayer);
    t.Field("lineColor", &LinesDrawer::lineColor);
    t.Field("linePointsMinDistance", &LinesDrawer::linePointsMinDistance);
    t.Field("lineWidth", &LinesDrawer::lineWidth);
    t.Field("MinLength", &LinesDrawer::MinLength);
    t.Field("MaxLength", &LinesDrawer::MaxLength);
}

}  // namespace lg
