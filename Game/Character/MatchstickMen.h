#pragma once
// A simpler figure: it notes a win or a fail zone that concerns it in the
// log, and offers a fail fade for levels to bind to an event.

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Tween/TweenHandle.h"
#include "Framework/Core/EventUtil.h"

namespace lg {

class MatchstickMen : public Component {
public:
    static constexpr float kFadeAlpha = 0.25f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr int kFadeLoops = 8;

    /// Blinks the figure's sprite down to kFadeAlpha and back, kFadeLoops
    /// half swings of kFadeSeconds, then hides the figure. The fade ends
    /// with the figure: nothing runs on a destroyed one.
    void FailFadeAnim();
    void OnWinTrigger(const EventArg& payload);
    void OnFailTrigger(const EventArg& payload);

    std::string WinStringTag;
    std::string FailStringTag;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    TweenHandle mFade;
    bool mListening = false;
};

}  // namespace lg
