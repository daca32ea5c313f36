/*
 * Answers whether controls under a set of nested groups may react, and counts switch changes so
 * that callers can keep an answer until the version moves.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"

namespace lg {

void CanvasGroup::SetInteractable(bool on) {
    if (on != mInteractable) ++sInteractionVersion;
    mInteractable = on;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    // The object's own group counts too. One enabled group that is switched off blocks everything
    // below it; a disabled group is ignored.
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled() && !g->mInteractable) return false;
    return true;
}

void CanvasGroup::DefineType(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::mAlpha);
    t.Field("interactable", &CanvasGroup::mInteractable);
    t.Field("blocksPointer", &CanvasGroup::mBlocksPointer);
}

LG_REGISTER_COMPONENT(CanvasGroup) { CanvasGroup::DefineType(t); }

}  // namespace lg
