#pragma once
// The loading screen that covers the game's start-up while the module logs
// in. Its bar creeps to 93..97 % (1 s, 10 s on the very first start); then,
// when the internet is reachable, DelInitOver lets the game start, or else
// it waits with the no-internet message until NotifyInitOver. The game's
// first start hook runs the bar to the end (FinishRest), which runs
// DelLoadOver and closes the screen.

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

    /// The game may start.
    std::function<void()> DelInitOver;
    /// The bar has filled to the end.
    std::function<void()> DelLoadOver;

    void OnInit() override;
    void OnOpen() override;
    /// The login was renewed: a start-up waiting for the internet goes on.
    void NotifyInitOver();
    /// The bar runs from where it is to the end, then the screen closes.
    void FinishRest();

    bool IsWaitingNet() const { return mIsWaitingNet; }
    float Fill() const { return mFill; }

    static void DefineType(TypeBuilder<MMOUILoading>& t);

private:
    void SetFill(float pFill);
    void OnInitOver();
    void OnLoadOver();

    Handle<SceneObject> mGobFirstSign;
    Handle<Text> mTxtProgress;
    Handle<Image> mImgProgress;
    Handle<Text> mTxtFirstSign;
    TweenHandle mTweenProgress;
    float mFill = 0;
    bool mIsWaitingNet = false;
};

}  // namespace lg
