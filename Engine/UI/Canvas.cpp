/*
 * Adds the canvas to the world's draw layers while it is enabled, and walks its UI subtree into
 * the draw list when that layer is built. Being registered does not mean drawing: whether it
 * counts as a layer is decided anew at each build.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/DrawLayers.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/UILayout.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/UIWalk.h"

namespace lg {

// The search starts at the parent, so the canvas's own component never counts against it.
bool Canvas::IsRoot() const {
    for (SceneObject* p = Owner().Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

bool Canvas::IsLayer() const { return IsRoot() || mOverrideSorting; }

// Both decide which canvases the layout pass runs, and in what order.
void Canvas::SetSortingOrder(int order) {
    if (order != mSortingOrder) UILayout::NoteEdit();
    mSortingOrder = order;
}

void Canvas::SetOverrideSorting(bool on) {
    if (on != mOverrideSorting) UILayout::NoteEdit();
    mOverrideSorting = on;
}

void Canvas::OnEnable() {
    World* world = World::Current();
    if (!world) return;
    world->System<UISystem>();
    world->System<DrawLayers>().Add(this);
    mRegistered = true;
}

void Canvas::OnDisable() {
    // Enabling without a current world registers nothing, so there is nothing to take back here.
    if (!mRegistered) return;
    mRegistered = false;
    if (World* world = World::Current())
        if (auto* layers = world->FindSystem<DrawLayers>()) layers->Remove(this);
}

void Canvas::BuildDrawList(DrawList& out) {
    // A nested canvas without the override stays registered but adds nothing itself.
    if (!IsActiveAndEnabled() || !IsLayer()) return;
    UIWalk::Run(*this, &out, nullptr);
}

void Canvas::DefineType(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::mSortingOrder);
    t.Field("overrideSorting", &Canvas::mOverrideSorting);
}

LG_REGISTER_COMPONENT(Canvas) { Canvas::DefineType(t); }

}  // namespace lg
