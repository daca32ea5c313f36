#pragma once
// A needle that sweeps to and fro over a multiplier scale while rolling and
// reports the multiplier of the zone under it every frame: 3, 2, 1.5 or 1 by
// its distance from the scale's centre. Nothing in the game starts it.

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"

namespace lg {

template <typename T>
class TypeBuilder;

class RectTransform;

class MultipleRoller : public Component {
public:
    std::function<void(float)> DelRolling;
    Handle<RectTransform> mRctNeedle;
    Vec2 mRollArea{-300, 300};
    Vec2 m3XArea{0, 48};
    Vec2 m2XArea{48, 128};
    Vec2 m1_5XArea{128, 224};
    float mRollSpeed = 600;
    bool IsRolling = false;
    float mCurMultiple = 1;
    int mRollDir = 1;

    /// Moves the needle by one frame of `deltaSeconds`, then SetMultiple.
    void Roll(float deltaSeconds);
    void SetMultiple();
    static bool IsInArea(float pVal, Vec2 pArea) { return pArea.x <= pVal && pVal < pArea.y; }

    static void DefineType(TypeBuilder<MultipleRoller>& t);

protected:
    void OnUpdate() override;
};

}  // namespace lg
