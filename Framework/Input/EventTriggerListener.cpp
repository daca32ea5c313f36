#include "Framework/Input/EventTriggerListener.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"

namespace lg {

EventTriggerListener* EventTriggerListener::Get(SceneObject* go) {
    if (!go) {
        Log::Error("EventTriggerListener: asked for the relay of no object");
        return nullptr;
    }
    if (auto* relay = go->GetComponent<EventTriggerListener>()) return relay;
    return go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::Relay(const VoidDelegate& handler) {
    // A copy: the handler may assign its own field while it runs.
    if (VoidDelegate call = handler) call(&Owner());
}

LG_REGISTER_COMPONENT(EventTriggerListener) { t.Base<EventTrigger>(); }

}  // namespace lg
