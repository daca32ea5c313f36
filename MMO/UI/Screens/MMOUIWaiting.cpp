/*
 * Turns the spinner's image a little each frame for as long as the screen is updated.
 */
#include "MMO/UI/Screens/MMOUIWaiting.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Template/Register.h"

namespace lg {

void MMOUIWaiting::OnUpdate() {
    if (SceneObject* spinner = mTsfLoading.Get()) {
        Transform& t = spinner->GetTransform();
        // Unscaled time keeps it turning while the game's time is stopped. At -270 a frame of 0.02
        // s adds -5.4 degrees.
        t.SetLocalRotation(t.LocalRotation() + mRotateSpeed * Time::UnscaledDelta());
    }
}

void MMOUIWaiting::DefineType(TypeBuilder<MMOUIWaiting>& t) {
    t.Base<MMOUIBase>();
    t.Field("mRotateSpeed", &MMOUIWaiting::mRotateSpeed);
    t.Field("mTsfLoading", &MMOUIWaiting::mTsfLoading);
}

LG_REGISTER_COMPONENT(MMOUIWaiting) { MMOUIWaiting::DefineType(t); }

}  // namespace lg
