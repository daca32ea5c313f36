#pragma once
// The loading screen that covers the game's start-up while the module logs
// in. Its bar creeps to a random 93..97 % (1 s; 10 s on the very first
// start, with the first-start sign shown). Then, when the internet is
// reachable, DelInitOver lets the game start; otherwise the sign tells the
// player there is no internet and the start-up waits for NotifyInitOver
// (the module's renewed login at the next focus with internet). The game's
// first start hook runs the bar to the end in 0.5 s (FinishRest), which
// runs DelLoadOver and closes the screen.
//
// DelInitOver runs at most once in a run, however the bar's end, the
// renewed login and a reopening fall.

#include <functional>

#include "Engine/Core/Handle.h"
#include "Engine/Tween/TweenHandle.h"
#include "MMO/UI/MMOUIBase.h"

namespace lg {

class Image;
class SceneObject;
class Text;

class MMOUILoading : public MMOUIBase {
public:
    static constexpr float kFirstSeconds = 10.0f;
    static constexpr float kSeconds = 1.0f;
    static constexpr float kRestSeconds = 0.5f;
    static constexpr float kTargetMin = 0.93f;
    static constexpr float kTargetMax = 0.97f;

    /// The game may start (the game's start-up continuation).
    std::function<void()> DelInitOver;
    /// The bar has filled to the end.
    std::function<void()> DelLoadOver;

    void OnInit() override;
    void OnOpen() override;
    /// The login was renewed with internet: a start-up waiting for it goes on.
    void NotifyInitOver();
    /// The bar runs from where it is to the end, then the screen closes.
    void FinishRest();

    bool IsWaitingNet() const { return mIsWaitingNet; }
    /// DelInitOver has run in this run.
    bool HasInitOver() const { return mInitOverRan; }
    float Fill() const;
    /// The percentage text for a fill (0..1), as the bar shows it.
    static std::string PercentText(float pFill);

    static void DefineType(TypeBuilder<MMOUILoading>& t);

private:
    void UpdateText();
    void OnInitOver();
    void RunInitOver();
    void OnLoadOver();

    Handle<SceneObject> mGobFirstSign;
    Handle<Text> mTxtProgress;
    Handle<Image> mImgProgress;
    Handle<Text> mTxtFirstSign;
    TweenHandle mTweenProgress;
    bool mIsWaitingNet = false;
    bool mInitOverRan = false;
    bool mLoadOverRan = false;
};

}  // namespace lg
