#pragma once
// A health bar over a world object: the health fill jumps to the new ratio,
// a trailing fill drains after it over 0.3 s, a hidden bar fades in at its
// first change, and an empty bar fades out and goes back to its pool.

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Game/UI/HUD/HUDBase.h"

namespace lg {

class CanvasGroup;
class Image;
class RectTransform;

class HpStateBar : public HUDBase {
public:
    static constexpr float kTweenSeconds = 0.3f;
    static constexpr float kEmpty = 0.0001f;

    void InitStateBar(bool pInitHide, float pInitRatio, Color pHpColor, float pSize);
    void RefreshHP(float pToRatio);
    void FadeOut();

    Handle<RectTransform> mRectBar;
    Handle<Image> mImgCurrent;
    Handle<Image> mImgStay;
    Handle<CanvasGroup> canvasGroup;
    Vec2 baseSize{120, 15};

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    /// Done fading out: stop following and go back to the pool.
    void FadedOut();
};

}  // namespace lg
