/*
 * Runs a looping alpha tween on the object's sprite and hides another object when the tween
 * completes.
 */
#include "Game/Props/Waking/TriggerBlink.h"

#include "Engine/Core/Log.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"

namespace lg {

LG_REGISTER_COMPONENT(TriggerBlink) {
    t.Field("HideObj", &TriggerBlink::HideObj);
    t.Call("Blink", &TriggerBlink::Blink);
}

void TriggerBlink::OnCreate() {
    sprite = GetComponent<SpriteRenderer>();
    // Without a sprite the start alpha keeps its default of 1.
    if (sprite) mStartAlpha = sprite->GetColor().a;
}

void TriggerBlink::Blink() {
    // A second blink starts over from the sprite's own alpha.
    mBlink.Kill();
    Handle<SpriteRenderer> shown = sprite;
    // The handle is captured by value and checked on each call, so a sprite destroyed mid-blink
    // turns the setter into a no-op.
    auto setAlpha = [shown](float a) {
        if (SpriteRenderer* s = shown.Get()) {
            Color c = s->GetColor();
            s->SetColor({c.r, c.g, c.b, a});
        }
    };
    setAlpha(mStartAlpha);
    if (!sprite) Log::Warn("{}: TriggerBlink has no sprite to blink", Owner().Path());
    Handle<SceneObject> hide = HideObj;
    // Each loop is one half blink: from alpha 1 it runs 1, 0.8, 1, 0.8, 1. An even loop count is
    // needed to end on the start alpha.
    mBlink = Tweens::Value(mStartAlpha, kBlinkAlpha, kHalfBlinkSeconds, setAlpha);
    mBlink.SetEase(Ease::Linear).SetLoops(kHalfBlinks, LoopType::Yoyo).SetOwner(this).OnComplete([hide] {
        if (SceneObject* o = hide.Get()) o->SetActive(false);
    });
}

}  // namespace lg
