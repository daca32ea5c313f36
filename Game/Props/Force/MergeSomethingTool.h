#pragma once
// A growing object: every `OnMergeTrigger` makes it a quarter bigger, with an
// elastic one-second grow. It starts at scale `mergeScale` (1).

#include "Engine/Core/Component.h"
#include "Engine/Tween/TweenHandle.h"

namespace lg {

class MergeSomethingTool : public Component {
public:
    static constexpr float kGrowStep = 0.25f;
    static constexpr float kGrowSeconds = 1.0f;

    float mergeScale = 1.0f;
    TweenHandle scaleTween;

    void OnMergeTrigger();

protected:
    void OnCreate() override;
};

}  // namespace lg
