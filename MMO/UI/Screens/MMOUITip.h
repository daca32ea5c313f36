#pragma once
// The module's toast: the panel fades in while it rises (0.3 s), stays, and
// from 1.3 s fades out while it sinks, then closes; 1.6 s in all. A new
// toast while one shows starts again with the new text.

#include <string>

#include "Engine/Core/Handle.h"
#include "Engine/Tween/TweenHandle.h"
#include "MMO/UI/MMOUIBase.h"

namespace lg {

class CanvasGroup;
class RectTransform;
class Text;

class MMOUITip : public MMOUIBase {
public:
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kOutAtSeconds = 1.3f;
    static constexpr float kShownSeconds = kOutAtSeconds + kMoveSeconds;
    static constexpr float kLow = -100.0f;
    static constexpr float kHigh = 100.0f;

    void OnOpen() override;
    void SetTip(const std::string& pTipStr);
    std::string Tip() const;

    static void DefineType(TypeBuilder<MMOUITip>& t);

protected:
    /// Closed: its own animations stop with it.
    void OnDisable() override;

private:
    Handle<CanvasGroup> mCvsBg;
    Handle<RectTransform> mRctBg;
    Handle<Text> mTxtTip;
    TweenHandle mShow;
};

}  // namespace lg
