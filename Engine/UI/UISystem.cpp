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
    for (Canvas* c : CanvasesByOrder()) UIWalk::Run(*c, nullptr, nullptr);
}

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

PointerTarget* UISystem::AsTarget(Component* c) { return dynamic_cast<PointerTarget*>(c); }

Component* UISystem::FindTarget(Graphic& graphic, bool drag) {
    for (SceneObject* o = &graphic.Owner(); o; o = o->Parent()) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            PointerTarget* t = AsTarget(c);
            if (!t || !c->IsActiveAndEnabled()) continue;
            if (drag ? t->HandlesDrag() : t->HandlesClick()) return c;
        }
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsLayer()) break;
    }
    return nullptr;
}

Component* UISystem::ClickTargetAt(Vec2 pixel) {
    Hit hit{};
    if (!TopHit(pixel, hit) || !hit.interactable) return nullptr;
    Component* c = FindTarget(*hit.graphic, false);
    return c && AsTarget(c)->IsInteractable() ? c : nullptr;
}

InputField* UISystem::Focused() const { return mFocused.Get(); }

void UISystem::SetFocus(InputField* field) { mFocused = field; }

void UISystem::BeginFrame() {
    const InputState& in = Input::State();
    Vec2 p = in.pointer;
    PointerEvent e{p, mPressPosition, p - mLastPosition};

    if (in.primaryDown) {
        mPressTarget.Reset();
        mDragTarget.Reset();
        mDragging = false;
        mPressPosition = p;
        e = {p, p, {}};
        Hit hit{};
        Component* press = nullptr;
        if (TopHit(p, hit) && hit.interactable) {
            press = FindTarget(*hit.graphic, false);
            if (press && !AsTarget(press)->IsInteractable()) press = nullptr;
            mDragTarget = FindTarget(*hit.graphic, true);
        }
        // A press anywhere but on the focused field ends its edit.
        if (InputField* f = mFocused.Get(); f && press != f) f->EndEdit();
        mPressTarget = press;
        if (press) AsTarget(press)->OnPointerDown(e);
    } else if (in.primaryHeld) {
        if (!mDragging && mDragTarget &&
            Vec2::Distance(p, mPressPosition) > kDragThreshold * Screen::Current().scale) {
            mDragging = true;
            // The drag takes over: the control under the press gets no click.
            if (Component* press = mPressTarget.Get()) AsTarget(press)->OnPointerUp(e);
            mPressTarget.Reset();
            AsTarget(mDragTarget.Get())->OnBeginDrag(e);
        }
        if (mDragging)
            if (Component* drag = mDragTarget.Get()) AsTarget(drag)->OnDrag(e);
    }
    if (in.primaryUp) {
        if (mDragging) {
            if (Component* drag = mDragTarget.Get()) AsTarget(drag)->OnEndDrag(e);
        } else if (Component* press = mPressTarget.Get()) {
            PointerTarget* t = AsTarget(press);
            t->OnPointerUp(e);
            if (mPressTarget && ClickTargetAt(p) == press) t->OnPointerClick(e);
        }
        mPressTarget.Reset();
        mDragTarget.Reset();
        mDragging = false;
    }
    mLastPosition = p;

    if (InputField* f = mFocused.Get()) {
        if (!f->IsActiveAndEnabled()) mFocused.Reset();
        else if (!in.text.empty() || !in.keysDown.empty()) f->ApplyTyping(in);
    }
}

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
