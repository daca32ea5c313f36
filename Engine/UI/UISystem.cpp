/*
 * Turns each frame's input state into calls on UI controls. BeginFrame handles hover first, then
 * press, drag and release, then typing and the selected object's update. Hit queries walk the
 * canvases anew on each call, while the pressed, dragged, focused, hovered and selected targets
 * are kept in handles from one frame to the next. A graphic that is hit only starts the search:
 * the control that reacts is looked up from it through its parents.
 */
#include "Engine/UI/UISystem.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Render/DrawLayers.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasSpace.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/PointerTarget.h"

namespace lg {

UISystem* UISystem::Current() {
    World* world = World::Current();
    return world ? world->FindSystem<UISystem>() : nullptr;
}

// Keeps the order of DrawLayers, which the hit tests rely on. Without a world or its DrawLayers
// the list is empty, so nothing is laid out and nothing can be hit.
std::vector<Canvas*> UISystem::CanvasesByOrder() const {
    std::vector<Canvas*> canvases;
    World* world = World::Current();
    auto* layers = world ? world->FindSystem<DrawLayers>() : nullptr;
    if (!layers) return canvases;
    for (DrawLayer* layer : layers->Sorted())
        if (auto* c = dynamic_cast<Canvas*>(layer); c && c->IsActiveAndEnabled() && c->IsLayer())
            canvases.push_back(c);
    return canvases;
}

void UISystem::UpdateLayout() {
    mLayout.Update([this] { return CanvasesByOrder(); });
}

// Canvases and hits are both listed in drawing order, so both are read backwards to meet the
// topmost first. mHits is refilled for each canvas, so f must not start another hit test while
// this loop reads it.
template <typename F>
void UISystem::ForEachHit(Vec2 pixel, F&& f) {
    Vec2 p = CanvasSpace::FromPixels(pixel);
    auto canvases = CanvasesByOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        mHits.clear();
        UIWalk::Run(**it, nullptr, &mHits);
        for (auto h = mHits.rbegin(); h != mHits.rend(); ++h)
            if (h->Contains(p) && !f(*h)) return;
    }
}

std::vector<Graphic*> UISystem::HitTestAll(Vec2 pixel) {
    std::vector<Graphic*> found;
    ForEachHit(pixel, [&](const UIHit& h) {
        found.push_back(h.graphic.Get());
        return true;
    });
    return found;
}

bool UISystem::TopHit(Vec2 pixel, Hit& hit) {
    bool any = false;
    ForEachHit(pixel, [&](const UIHit& h) {
        hit = {h.graphic.Get(), h.interactable};
        any = true;
        return false;
    });
    return any;
}

Graphic* UISystem::HitTest(Vec2 pixel) {
    Hit hit{};
    return TopHit(pixel, hit) ? hit.graphic : nullptr;
}

PointerTarget* UISystem::AsTarget(Component* c) { return ComponentCast<PointerTarget>(c); }

bool UISystem::Takes(const PointerTarget& t, Want want) {
    switch (want) {
        case Want::Click: return t.HandlesClick();
        case Want::Drag: return t.HandlesDrag();
        case Want::Hover: return t.HandlesHover();
        case Want::Select: return t.HandlesSelect();
    }
    return false;
}

// Climbs from the graphic, so a label inside a button leads to the button. On one object the first
// enabled component that takes the want is returned. The climb ends at the nearest layer canvas,
// after that canvas's own components were tried.
Component* UISystem::FindTarget(Graphic& graphic, Want want) {
    for (SceneObject* o = &graphic.Owner(); o; o = o->Parent()) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            PointerTarget* t = AsTarget(c);
            if (t && c->IsActiveAndEnabled() && Takes(*t, want)) return c;
        }
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsLayer()) break;
    }
    return nullptr;
}

template <typename F>
void UISystem::Deliver(SceneObject* object, Want want, F&& f) {
    if (!object) return;
    // A control added by a handler hears from the next event on.
    size_t count = object->ComponentCount();
    // The second bound guards the index when a handler removes components during the loop.
    for (size_t i = 0; i < count && i < object->ComponentCount(); ++i) {
        Component* c = object->ComponentAt(i);
        PointerTarget* t = AsTarget(c);
        if (t && c->IsAlive() && c->IsActiveAndEnabled() && Takes(*t, want)) f(*t);
    }
}

void UISystem::UpdateHover(const PointerEvent& e) {
    // An object that is still hovered gets past this check even when the count is zero, so that
    // the hover can be cleared.
    if (mHoverControls <= 0 && !mHovered) return;
    SceneObject* now = nullptr;
    Hit hit{};
    if (mHoverControls > 0 && TopHit(e.position, hit))
        if (Component* c = FindTarget(*hit.graphic, Want::Hover)) now = &c->Owner();
    if (now == mHovered.Get()) return;
    Deliver(mHovered.Get(), Want::Hover, [&](PointerTarget& t) { t.OnPointerExit(e); });
    // Set between the two deliveries: exit handlers that read Hovered() still see the old object,
    // enter handlers the new one.
    mHovered = now;
    Deliver(now, Want::Hover, [&](PointerTarget& t) { t.OnPointerEnter(e); });
}

// A press on nothing, on a non-interactable hit or on a graphic without a selectable control
// clears the selection. Pressing the selected object again sends neither call.
void UISystem::UpdateSelection(const Hit* pressed) {
    SceneObject* now = nullptr;
    if (pressed && pressed->interactable)
        if (Component* c = FindTarget(*pressed->graphic, Want::Select)) now = &c->Owner();
    if (now == mSelected.Get()) return;
    Deliver(mSelected.Get(), Want::Select, [](PointerTarget& t) { t.OnDeselect(); });
    mSelected = now;
    Deliver(now, Want::Select, [](PointerTarget& t) { t.OnSelect(); });
}

Component* UISystem::ClickTargetAt(Vec2 pixel) {
    Hit hit{};
    if (!TopHit(pixel, hit) || !hit.interactable) return nullptr;
    Component* c = FindTarget(*hit.graphic, Want::Click);
    return c && AsTarget(c)->IsInteractable() ? c : nullptr;
}

InputField* UISystem::Focused() const { return mFocused.Get(); }

void UISystem::SetFocus(InputField* field) { mFocused = field; }

void UISystem::BeginFrame() {
    const InputState& in = Input::State();
    Vec2 p = in.pointer;
    PointerEvent e{p, mPressPosition, p - mLastPosition};
    UpdateHover(e);

    // Every control on the pressed object hears the press, release and click.
    auto pressed = [](Component* c) { return c ? &c->Owner() : nullptr; };
    if (in.primaryDown) {
        mPressTarget.Reset();
        mDragTarget.Reset();
        mDragging = false;
        mPressPosition = p;
        e = {p, p, {}};
        Hit hit{};
        bool anyHit = TopHit(p, hit);
        Component* press = nullptr;
        if (anyHit && hit.interactable) {
            press = FindTarget(*hit.graphic, Want::Click);
            // FindTarget ignores IsInteractable, so a switched-off button is found and dropped
            // here. It still ends the search, and a control further up does not get the press in
            // its place.
            if (press && !AsTarget(press)->IsInteractable()) press = nullptr;
            mDragTarget = FindTarget(*hit.graphic, Want::Drag);
        }
        // A press anywhere but on the focused field ends its edit.
        if (InputField* f = mFocused.Get(); f && press != f) f->EndEdit();
        mPressTarget = press;
        Deliver(pressed(press), Want::Click, [&](PointerTarget& t) {
            if (t.IsInteractable()) t.OnPointerDown(e);
        });
        UpdateSelection(anyHit ? &hit : nullptr);
    } else if (in.primaryHeld) {
        // The threshold follows the view scale: at scale 2 the pointer must be more than 24 pixels
        // from the press point.
        if (!mDragging && mDragTarget &&
            Vec2::Distance(p, mPressPosition) > kDragThreshold * Screen::Current().scale) {
            mDragging = true;
            // The drag takes over: the control under the press gets no click.
            Deliver(pressed(mPressTarget.Get()), Want::Click, [&](PointerTarget& t) { t.OnPointerUp(e); });
            mPressTarget.Reset();
            AsTarget(mDragTarget.Get())->OnBeginDrag(e);
        }
        if (mDragging)
            if (Component* drag = mDragTarget.Get()) AsTarget(drag)->OnDrag(e);
    }
    // Not an else branch, so a press and release that arrive in the same frame still make a click.
    if (in.primaryUp) {
        if (mDragging) {
            if (Component* drag = mDragTarget.Get()) AsTarget(drag)->OnEndDrag(e);
        } else if (Component* press = mPressTarget.Get()) {
            SceneObject* object = &press->Owner();
            Deliver(object, Want::Click, [&](PointerTarget& t) { t.OnPointerUp(e); });
            // The up handlers may have changed the UI, so the target is checked again and a new
            // hit test is made at the release point. Sliding off the control, or something now
            // covering it, means no click.
            if (mPressTarget && ClickTargetAt(p) == press)
                Deliver(object, Want::Click, [&](PointerTarget& t) {
                    if (t.IsInteractable()) t.OnPointerClick(e);
                });
        }
        mPressTarget.Reset();
        mDragTarget.Reset();
        mDragging = false;
    }
    mLastPosition = p;

    // Comes after the pointer handling, so a field that a handler focused in this frame also gets
    // this frame's typing.
    if (InputField* f = mFocused.Get()) {
        if (!f->IsActiveAndEnabled()) mFocused.Reset();
        else if (!in.text.empty() || !in.keysDown.empty()) f->ApplyTyping(in);
    }
    if (SceneObject* selected = mSelected.Get()) {
        if (!selected->ActiveInHierarchy()) mSelected.Reset();
        else Deliver(selected, Want::Select, [](PointerTarget& t) { t.OnUpdateSelected(); });
    }
}

// Without a current UI system every point counts as free of UI.
bool UI::IsPointOverUI(Vec2 pixel) {
    UISystem* ui = UISystem::Current();
    return ui && ui->HitTest(pixel) != nullptr;
}

bool UI::IsPointerOverUI() { return IsPointOverUI(Input::PointerPosition()); }

Graphic* UI::HitTest(Vec2 pixel) {
    UISystem* ui = UISystem::Current();
    return ui ? ui->HitTest(pixel) : nullptr;
}

}  // namespace lg
