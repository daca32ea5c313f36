/*
 * Moves a needle between two bounds and turns its position into a multiplier. While IsRolling is
 * set, OnUpdate calls Roll each frame, and Roll ends in SetMultiple, which stores the value and
 * passes it to DelRolling even if it has not changed.
 */
#include "Game/UI/Screens/Currency/MultipleRoller.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/RectTransform.h"

namespace lg {

void MultipleRoller::OnUpdate() {
    if (IsRolling) Roll(Time::Delta());
}

void MultipleRoller::Roll(float deltaSeconds) {
    RectTransform* needle = mRctNeedle.Get();
    if (!needle) return;
    Transform& t = needle->GetTransform();
    Vec2 p = t.LocalPosition();
    p.x += float(mRollDir) * mRollSpeed * deltaSeconds;
    // Overshoot is cut off, not reflected: from 295 a step of 10 gives 305, which becomes 300, and
    // the next frame moves left. By default a full sweep of 600 units takes about a second.
    if (p.x >= mRollArea.y) {
        p.x = mRollArea.y;
        mRollDir = -1;
    } else if (p.x <= mRollArea.x) {
        p.x = mRollArea.x;
        mRollDir = 1;
    }
    t.SetLocalPosition(p);
    SetMultiple();
}

void MultipleRoller::SetMultiple() {
    const RectTransform* needle = mRctNeedle.Get();
    // The absolute value lets one set of zones serve both sides: -130 counts as 130 and gives 1.5.
    // Zones include their lower bound only, so exactly 48 gives 2 and 224 gives 1.
    const float x = needle ? std::fabs(needle->GetTransform().LocalPosition().x) : 0.0f;
    if (IsInArea(x, m3XArea))
        mCurMultiple = 3;
    else if (IsInArea(x, m2XArea))
        mCurMultiple = 2;
    else if (IsInArea(x, m1_5XArea))
        mCurMultiple = 1.5f;
    else
        mCurMultiple = 1;
    if (DelRolling) DelRolling(mCurMultiple);
}

void MultipleRoller::DefineType(TypeBuilder<MultipleRoller>& t) {
    t.Field("mRctNeedle", &MultipleRoller::mRctNeedle);
    t.Field("mRollArea", &MultipleRoller::mRollArea);
    t.Field("m3XArea", &MultipleRoller::m3XArea);
    t.Field("m2XArea", &MultipleRoller::m2XArea);
    t.Field("m1_5XArea", &MultipleRoller::m1_5XArea);
    t.Field("mRollSpeed", &MultipleRoller::mRollSpeed);
}

LG_REGISTER_COMPONENT(MultipleRoller) { MultipleRoller::DefineType(t); }

}  // namespace lg
