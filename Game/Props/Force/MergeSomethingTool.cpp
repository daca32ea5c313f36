#include "Game/Props/Force/MergeSomethingTool.h"

#include "Engine/Core/Transform.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"

namespace lg {

void MergeSomethingTool::OnCreate() { GetTransform().SetLocalScale(mergeScale); }

void MergeSomethingTool::OnMergeTrigger() {
    scaleTween.Kill();
    mergeScale += kGrowStep;
    // Owned: a tween of a prop destroyed by a replay never runs on.
    scaleTween = Tweens::Scale(GetTransform(), mergeScale, kGrowSeconds).SetEase(Ease::InOutElastic).SetOwner(this);
}

LG_REGISTER_COMPONENT(MergeSomethingTool) { t.Call("OnMergeTrigger", &MergeSomethingTool::OnMergeTrigger); }

}  // namespace lg
