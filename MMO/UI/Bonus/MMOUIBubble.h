#pragma once
// The floating bonus bubble at a level start: it rises across the screen
// in 10 s from a random point below it to a random point above it; a tap
// leads to the diamond bonus (DelClickBubble), once per opening. Untapped it
// floats off and grants nothing.

#include <functional>

#include "Engine/Core/Handle.h"
#include "Engine/Tween/TweenHandle.h"
#include "MMO/UI/MMOUIBase.h"

namespace lg {

class Button;
class RectTransform;

class MMOUIBubble : public MMOUIBase {
public:
    static constexpr float kFloatSeconds = 10.0f;
    static constexpr float kEdgeY = 1320.0f;
    static constexpr int kMinX = -370;
    static constexpr int kMaxXExclusive = 370;

    /// The bubble was tapped (the module opens the diamond bonus).
    std::function<void()> DelClickBubble;

    void OnInit() override;
    void OnOpen() override;
    void OnClickBubble();

    RectTransform* Bubble() const;

    static void DefineType(TypeBuilder<MMOUIBubble>& t);

protected:
    /// Closed: its own animations stop with it.
    void OnDisable() override;

private:
    Handle<RectTransform> mRctBubble;
    Handle<Button> mBtnBubble;
    TweenHandle mFloat;
    bool mTapped = false;
};

}  // namespace lg
