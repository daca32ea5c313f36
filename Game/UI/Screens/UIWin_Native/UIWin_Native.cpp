/*
 * Runs a win screen that asks for a native ad at each opening and pays the level's reward on the
 * first claim. SetData arms the claim, schedules the ad request and fills in the reward. The
 * buttons and the rewarded ad, through ClaimFromAd, both end in OnNextClick, where TakeClaim
 * decides whether anything is paid.
 */
#include "Game/UI/Screens/UIWin_Native/UIWin_Native.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Config/BlankText.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Game/Data/UserInfo.h"
#include "Game/UI/Screens/UIWin/NextLevelRoad.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {
namespace {
constexpr const char* kNativeAdAreaNode = "NativeAdPanel";
constexpr const char* kAddOneNode = "AddOneButton";
}  // namespace

void UIWin_Native::Binding() {
    BindCommon(kNativeAdAreaNode);
    mAddOneButton = SceneNodeHelp::GetTheChildNodeComponentScripts<Button>(&Owner(), kAddOneNode);
    if (!mAddOneButton) Log::Error("UIWin_Native: no button '{}'", kAddOneNode);
}

void UIWin_Native::ListenerAdd() {
    BindBtn(mAddOneButton.Get(), [this] { OnADKeyClick(); });
    BindBtn(mNoThanksButton.Get(), [this] { OnNextClick(); });
    BindBtn(mAdMultiplyButton.Get(), [this] { OnAdCoinClick(); });
    BindBtn(mNextButton.Get(), [this] { OnNextClick(); });
}

void UIWin_Native::ListenerRemove() {
    if (Button* b = mAddOneButton.Get()) b->RemoveAllListeners();
    RemoveButtonListeners();
    // Cancelling covers a close within the 0.1 s wait, and the hide call below covers a close
    // after the ad was requested.
    CancelInvoke(kShowNativeOperation);
    SDKUtilityTool::ShowNative(false, nullptr, nullptr, std::string(kBlankText));
}

void UIWin_Native::SetData() {
    BeginShowing();
    ShowNative();
    RequestReview();
    FillReward();
}

void UIWin_Native::ShowNative() {
    // Dropping a waiting request first means a repeated call restarts the delay and leaves just
    // one request pending.
    CancelInvoke(kShowNativeOperation);
    Invoke(kShowNativeOperation, kNativeDelay);
}

void UIWin_Native::ShowNativeNow() {
    SDKUtilityTool::ShowNative(true, mNativeAdArea.Get(), nullptr, kNativePosition);
}

void UIWin_Native::OnADKeyClick() { UserInfo::AddKey(1); }

void UIWin_Native::OnNextClick() {
    // A second tap stops here, before the close, the payment and the move to the next level.
    if (!TakeClaim()) return;
    CloseUIForm();
    UserInfo::AddKey(mRewardNum);
    NextLevelRoad::NextAfterInterstitial();
}

void UIWin_Native::OnAdCoinClick() { PlayAdClaim(); }

void UIWin_Native::DefineType(TypeBuilder<UIWin_Native>& t) {
    t.Base<WinScreenBase>();
    // Invoke finds the method by this name, so the registration and the calls share one constant.
    t.Call(kShowNativeOperation, &UIWin_Native::ShowNativeNow);
}

LG_REGISTER_COMPONENT(UIWin_Native) { UIWin_Native::DefineType(t); }

}  // namespace lg
