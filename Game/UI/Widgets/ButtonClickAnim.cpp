/*
 * Plays a squash on a button's object when it is clicked. The button is found at creation, one
 * listener follows the active state of the component, and each click stops running tweens before
 * the chosen effect starts.
 */
#include "Game/UI/Widgets/ButtonClickAnim.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/EnumInfo.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"

namespace lg {

int ButtonClickAnim::JellyHalfSwings() {
    // 0.4 s / 0.1 s gives 4 half swings, under the cap of 12. The small addend keeps a quotient
    // just below 4 from being floored to 3.
    int fit = int(std::floor(kJellySeconds / kMinHalfSwingSeconds + 1e-4f));
    return std::clamp(fit, 1, kJellyVibrato);
}

void ButtonClickAnim::OnCreate() {
    button = GetComponent<Button>();
    if (!button) Log::Warn("ButtonClickAnim on '{}': no Button on the object; presses play nothing", Owner().Name());
}

void ButtonClickAnim::OnEnable() {
    Button* b = button.Get();
    // A non-zero mListener means the handler is already added; a second one would play the effect
    // twice per click.
    if (!b || mListener != 0) return;
    mListener = b->AddListener([this] { OnClcik(); });
    mBoundTo = b;
}

void ButtonClickAnim::OnDisable() {
    // Removal goes to the button that received the listener, even if the public `button` handle
    // was changed since.
    if (Button* b = mBoundTo.Get(); b && mListener != 0) b->RemoveListener(mListener);
    mListener = 0;
    mBoundTo = {};
}

void ButtonClickAnim::OnClcik() {
    Tweens::Kill(GetTransform(), false);
    if (clcikType == BtnClcikType::Jelly) Jelly();
}

void ButtonClickAnim::Jelly() {
    Transform& t = GetTransform();
    // A stopped squash can leave the object part-way; resetting makes the new punch start from
    // full size.
    t.SetLocalScale(1.0f);
    Tweens::PunchScale(t, {kJellyPunch, kJellyPunch}, kJellySeconds, JellyHalfSwings(), kJellyElasticity);
}

LG_REGISTER_ENUM(BtnClcikType, {{"None", BtnClcikType::None}, {"Jelly", BtnClcikType::Jelly}});

LG_REGISTER_COMPONENT(ButtonClickAnim) {
    t.Field("clcikType", &ButtonClickAnim::clcikType);
    t.Call("OnClcik", &ButtonClickAnim::OnClcik);
    t.Call("Jelly", &ButtonClickAnim::Jelly);
}

}  // namespace lg
