/*
 * Puts the target in the opposite of its final state at creation, then sets the final state on the
 * finished line.
 */
#include "Game/Props/Waking/AwaitStartByComponent.h"

#include "Engine/Core/Log.h"
#include "Engine/Template/Register.h"
#include "Game/Props/Common/PropContext.h"

namespace lg {

LG_REGISTER_COMPONENT(AwaitStartByComponent) {
    t.Field("IsActive", &AwaitStartByComponent::IsActive);
    t.Field("Component", &AwaitStartByComponent::Component);
}

void AwaitStartByComponent::OnCreate() {
    if (!Component) {
        Log::Error("{} (level {}): AwaitStartByComponent has no object to switch", Owner().Path(),
                   PropContext::CurrentLevelNumber());
        return;
    }
    Component->SetActive(!IsActive);
    ListenForLine();
}

void AwaitStartByComponent::OnLineDrawn() {
    // The handle is looked up again because the target may have been destroyed during the wait.
    if (SceneObject* target = Component.Get()) target->SetActive(IsActive);
}

}  // namespace lg
