/*
 * Plays a picture's motion from a remembered home place, scale and turn. OnEnable puts the picture
 * back there and starts up to three tweens, OnDisable stops them, and OnUpdate adds the steady
 * spin frame by frame.
 */
#include "MMO/UI/Widgets/MMOMotion.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"

namespace lg {

void MMOMotion::OnEnable() {
    Transform& t = GetTransform();
    // A UI picture's place is its anchored position: its transform follows only at the next layout.
    RectTransform* rect = GetComponent<RectTransform>();
    // Home is read at the first enable only: a later one can find the picture wherever its stopped
    // tween left it, and reading that would shift the start each time.
    if (!mHomeTaken) {
        mHome = rect ? rect->AnchoredPosition() : t.LocalPosition();
        mHomeScale = t.LocalScale();
        mHomeTurn = t.LocalRotation();
        mHomeTaken = true;
    }
    Tweens::Kill(t);
    if (rect) rect->SetAnchoredPosition(mHome);
    else t.SetLocalPosition(mHome);
    t.SetLocalScale(mHomeScale);
    t.SetLocalRotation(mHomeTurn);
    const int loops = mYoyo ? -1 : 1;
    // Keeps a zero or negative mSeconds from giving a tween without length.
    const float seconds = std::max(mSeconds, 0.01f);
    if (mMove != Vec2{}) {
        TweenHandle move = rect ? Tweens::AnchorPos(*rect, mHome + mMove, seconds) : Tweens::MoveLocal(t, mHome + mMove, seconds);
        move.SetEase(Ease::InOutSine).SetDelay(mDelay).SetLoops(loops, LoopType::Yoyo).SetOwner(this);
    }
    // mScale is a factor on the home scale: a home of 0.5 and an mScale of 1.2 end at 0.6, and 1
    // means no tween.
    if (mScale != 1)
        Tweens::Scale(t, mHomeScale * mScale, seconds).SetEase(Ease::InOutSine).SetDelay(mDelay).SetLoops(loops, LoopType::Yoyo).SetOwner(this);
    if (mTurn != 0)
        Tweens::Rotate(t, mHomeTurn + mTurn, seconds).SetEase(Ease::InOutSine).SetDelay(mDelay).SetLoops(loops, LoopType::Yoyo).SetOwner(this);
}

void MMOMotion::OnDisable() { Tweens::Kill(GetTransform()); }

void MMOMotion::OnUpdate() {
    if (mSpin != 0) {
        Transform& t = GetTransform();
        t.SetLocalRotation(t.LocalRotation() + mSpin * Time::Delta());
    }
}

void MMOMotion::DefineType(TypeBuilder<MMOMotion>& t) {
    t.Field("mMove", &MMOMotion::mMove);
    t.Field("mScale", &MMOMotion::mScale);
    t.Field("mTurn", &MMOMotion::mTurn);
    t.Field("mSpin", &MMOMotion::mSpin);
    t.Field("mSeconds", &MMOMotion::mSeconds);
    t.Field("mDelay", &MMOMotion::mDelay);
    t.Field("mYoyo", &MMOMotion::mYoyo);
}

LG_REGISTER_COMPONENT(MMOMotion) { MMOMotion::DefineType(t); }

}  // namespace lg
