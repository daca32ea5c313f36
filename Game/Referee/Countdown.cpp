/*
 * Counts a time down by the frame delta, writes it to a text and announces the end with an event.
 * SetTimer starts a run, OnUpdate advances it, and StopTimer serves creation, outside callers and
 * the natural end alike. The label is optional: counting and the event work without it.
 */
#include "Game/Referee/Countdown.h"

#include <cmath>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Text.h"
#include "Framework/Config/BlankText.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/Util/LogTool.h"

namespace lg {

void Countdown::OnCreate() {
    timerText = GetComponent<Text>();
    if (!timerText) LogTool::LogWarning("Countdown on '{}': no text to show the seconds in", Owner().Path());
    StopTimer();
}

void Countdown::ShowLabel(bool shown) {
    if (Text* text = timerText.Get()) text->SetEnabled(shown);
}

void Countdown::SetTimer(float value, float val) {
    // A NaN would fail the end comparison on each frame and the countdown would not finish.
    // Refused times leave a running countdown as it was.
    if (!std::isfinite(value) || !std::isfinite(val)) {
        Log::Error("Countdown: refused the times {} to {}", value, val);
        return;
    }
    timeLeft = value;
    endTime = val;
    ShowLabel(true);
    isRunning = true;
}

void Countdown::StopTimer() {
    isRunning = false;
    ShowLabel(false);
    if (Text* text = timerText.Get()) text->SetText(std::string(kBlankText));
}

void Countdown::OnUpdate() {
    if (!isRunning) return;
    timeLeft -= Time::Delta();
    if (timeLeft <= endTime + kEndSlack) {
        LogTool::Log("Countdown ended with {:.3f} s left", timeLeft);
        // Stopping comes before the send, so a countdown started by a listener during it is not
        // cancelled here.
        StopTimer();
        EventUtil::SendMessage(GameEventID::TimerEnd);
        return;
    }
    // The slack keeps rounding from showing a second too many: 2.00005 becomes 1.99995 and reads
    // "2".
    if (Text* text = timerText.Get()) text->SetText(std::to_string(int(std::ceil(timeLeft - kEndSlack))));
}

LG_REGISTER_COMPONENT(Countdown) {
    t.Field("timeLeft", &Countdown::timeLeft);
    t.Field("endTime", &Countdown::endTime);
    t.Call("StopTimer", &Countdown::StopTimer);
}

}  // namespace lg
