/*
 * Creation picks the body, makes it kinematic and only then subscribes to the line; the line
 * callback lets it fall under physics.
 */
#include "Game/Props/Waking/AwaitStartByRigidbody.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Game/Props/Common/PropContext.h"

namespace lg {

LG_REGISTER_COMPONENT(AwaitStartByRigidbody) {}

void AwaitStartByRigidbody::OnCreate() {
    body = Owner().GetComponentInChildren<Rigidbody2D>(true);
    if (!body) {
        Log::Error("{} (level {}): AwaitStartByRigidbody finds no rigid body", Owner().Path(),
                   PropContext::CurrentLevelNumber());
        // Leaving before ListenForLine keeps a prop without a body from subscribing here.
        return;
    }
    body->SetBodyType(BodyType2D::Kinematic);
    ListenForLine();
}

void AwaitStartByRigidbody::OnLineDrawn() {
    // The handle is read again because the body may be gone by now.
    if (Rigidbody2D* b = body.Get()) b->SetBodyType(BodyType2D::Dynamic);
}

}  // namespace lg
