#pragma once
// The screen over a level: the level's number and title, the countdown, and
// the buttons back, replay, hint, free hint, skip and +1 balance. It resets
// the level's controls whenever a level is (re)loaded, starts the countdown
// when the line is drawn, and presents the verdict: a win plays the win
// sound, the win effect and a pop-in of the win image, then hands over to
// the level runner; a fail plays the fail sound and a pop-in of the fail
// image, shows an interstitial and replays the level. Hints and skips are
// paid for with rewarded ads.
//
// While a verdict plays, a mask over the screen catches every touch. The
// verdict and what follows it end with the screen: closing it (back to the
// main scene) cancels them.

#include <functional>
#include <string>

#include "Engine/Core/Handle.h"
#include "Engine/Tween/TweenHandle.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/UI/BaseUIForm.h"

namespace lg {

class Button;
class Countdown;
class Text;

class UIGame : public BaseUIForm {
public:
    // Child names of the widgets.
    static constexpr const char* kTxtLevelTitle = "Txt_LevelTitle";
    static constexpr const char* kTxtLevelNum = "Txt_LevelNum";
    static constexpr const char* kBtnBack = "Btn_Back";
    static constexpr const char* kBtnReplay = "Btn_Replay";
    static constexpr const char* kBtnAddKey = "Btn_AddKey";
    static constexpr const char* kBtnTip = "Btn_Tip";
    static constexpr const char* kBtnFreeTip = "Btn_FreeTip";
    static constexpr const char* kBtnSkip = "Btn_Skip";
    static constexpr const char* kCountdown = "Txt_Countdown";
    static constexpr const char* kWinImage = "Img_Win";
    static constexpr const char* kFailImage = "Img_Fail";
    static constexpr const char* kResultMask = "ResultMask";
    /// The level label's text id and what stands between it and the number.
    static constexpr const char* kLevelLabelKey = "Level_Label";
    static constexpr const char* kLevelNumSeparator = " ";
    /// The verdict pop-in: grows for this long, then shrinks back as long.
    static constexpr float kVerdictHalfSeconds = 1.0f;

    void ListenerRemove() override;
    void Binding() override;
    void Exit() override;
    void SetData() override {}
    void ListenerAdd() override;

    /// Resets the screen for the current level.
    void RefreshUI();
    /// An interstitial (replay button: IV_Retry/IV2; after a fail: IV_Fail/IV1), then the level again.
    void ReplayGame(bool isReplayClick);

    void OnBackClick();
    void OnReplayClick();
    void OnADGetKeyClick();
    void OnGameTipClick();
    void OnFreeGameTipClick();
    void OnGameSkipLvClick();

    void OnEndDraw(const EventArg&);
    void OnTimerEnd(const EventArg&);
    void OnGameWin(const EventArg&);
    void OnGameFail(const EventArg&);

    // Widgets, found by child name in Binding.
    Handle<Text> mTxtLevelTitle;
    Handle<Text> mTxtLevelNum;
    Handle<Button> mBtnBack, mBtnReplay, mBtnAddKey, mBtnTip, mBtnFreeTip, mBtnSkip;
    Handle<Countdown> mCountdown;
    Handle<SceneObject> mWinImage;
    Handle<SceneObject> mFailImage;
    Handle<SceneObject> mResultMask;

    /// The current level's countdown seconds, from its Level row.
    float mCountdownSeconds = 3;
    /// Seconds after a level is shown before the hint button starts to pulse.
    float TipCountdownCount = 10;
    float mTipIdleTimer = 0;
    bool mTipIdleRunning = false;

    /// A verdict animation is running (the mask is up).
    bool VerdictRunning() const { return mVerdictTween.IsActive(); }

    static void DefineType(TypeBuilder<UIGame>& t);

protected:
    void OnUpdate() override;

private:
    void DecideTipButtons();
    void ResetTipButton();
    void ShowTip();
    void SkipToNextLevel();
    void StopVerdict();
    void PlayVerdict(SceneObject* image, std::function<void()> onDone);
    void SetCountdownRunning(bool running);

    TweenHandle mVerdictTween;
};

}  // namespace lg
