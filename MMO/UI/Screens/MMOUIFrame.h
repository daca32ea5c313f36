#pragma once
// The module's frame screens: its main pop-up with the tasks and skins
// parts and the top bar above it, the toast, and the no-connection screen.
// The parts' lists and the player block fill these frames.

#include <string>

#include "Engine/Core/Handle.h"
#include "Engine/Tween/TweenHandle.h"
#include "MMO/UI/MMOUIPop.h"

namespace lg {

class Button;
class IMMOListView;
class Text;

class MMOUIMain : public MMOUIPop {
public:
    void OnInit() override;
    void OnOpen() override;
    /// Shows the tasks part for 0 and the skins part for 1.
    void ShowPart(int pPartIndex);
    int Part() const { return mPart; }
    void RefreshTask();
    void RefreshSkin();
    /// Plays the exit and leaves the module, once per opening.
    void Exit();

    static void DefineType(TypeBuilder<MMOUIMain>& t);

private:
    Handle<IMMOListView> mTaskPart;
    Handle<IMMOListView> mSkinPart;
    Handle<Button> mBtnExit;
    int mPart = 0;
    bool mIsExiting = false;
};

class MMOUITop : public MMOUIBase {
public:
    static void DefineType(TypeBuilder<MMOUITop>& t);
};

class MMOUINoConnection : public MMOUIBase {
public:
    static void DefineType(TypeBuilder<MMOUINoConnection>& t);
};

/// A toast: in for 0.3 s, held, out for 0.3 s; 1.6 s in all. A new toast
/// while one shows starts again with the new text.
class MMOUITip : public MMOUIBase {
public:
    static constexpr float kShownSeconds = 1.6f;

    void OnOpen() override;
    void SetTip(const std::string& pTipStr);
    const std::string& Tip() const { return mTip; }

    static void DefineType(TypeBuilder<MMOUITip>& t);

private:
    Handle<Text> mTxtTip;
    std::string mTip;
    TweenHandle mTimer;
};

}  // namespace lg
