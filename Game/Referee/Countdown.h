#pragma once
// The countdown label of the in-level screen. SetTimer shows it and counts
// from `value` down to `val`; each frame it shows the whole seconds left
// (2.3 s reads "3"), and the frame that reaches the end hides it and sends
// TimerEnd. It never shows 0.

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace lg {

class Text;

class Countdown : public Component {
public:
    /// Frame times add up with float rounding; a remainder this small counts
    /// as reached, so a 3 s countdown ends on the 180th frame of 1/60 s.
    static constexpr float kEndSlack = 1e-4f;

    void SetTimer(float value, float val);
    /// Stops counting, hides the label and blanks it.
    void StopTimer();

    float timeLeft = 10.0f;
    float endTime = 0.0f;
    Handle<Text> timerText;
    bool isRunning = false;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowLabel(bool shown);
};

}  // namespace lg
