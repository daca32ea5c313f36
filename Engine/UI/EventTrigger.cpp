/*
 * Reports the trigger as usable only while it is active and its groups allow it, and keeps the UI
 * system's count of hover controls in step.
 */
#include "Engine/UI/EventTrigger.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UISystem.h"

namespace lg {

bool EventTrigger::IsInteractable() const {
    return IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

void EventTrigger::OnEnable() {
    // The flag pairs each +1 with one -1, even when enabling found no world.
    if (World* world = World::Current(); world && !mCounted) {
        world->System<UISystem>().CountHoverControl(+1);
        mCounted = true;
    }
}

void EventTrigger::OnDisable() {
    if (!mCounted) return;
    mCounted = false;
    if (UISystem* ui = UISystem::Current()) ui->CountHoverControl(-1);
}

LG_REGISTER_COMPONENT(EventTrigger) {}

}  // namespace lg
