/*
 * Runs the win screen: it pays the reward once per opening and leads on to the next level. The
 * no-thanks and next buttons call OnNextClick directly, and an ad claim arrives there through
 * ClaimFromAd. OnNextClick pays and schedules MMOPassLevel by name, which clears the level, closes
 * the screen and hands over to NextLevelRoad.
 */
#include "Game/UI/Screens/UIWin/UIWin.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Config/BlankText.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Game/Data/UserInfo.h"
#include "Game/Props/Waking/PairItemActive.h"
#include "Game/UI/Screens/UIWin/NextLevelRoad.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {
namespace {
constexpr const char* kNativeAdAreaNode = "NativeAdArea";
constexpr const char* kInputBlockerNode = "InputBlocker";
}  // namespace

void UIWin::Binding() {
    BindCommon(kNativeAdAreaNode);
    mInputBlocker = SceneNodeHelp::FindTheChildNode(&Owner(), kInputBlockerNode);
    mCurrencyPair = GetComponent<PairItemActive>();
    if (!mCurrencyPair) Log::Error("UIWin: no currency pair on the screen's root");
    if (!mInputBlocker) Log::Error("UIWin: no input blocker '{}'", kInputBlockerNode);
}

void UIWin::ListenerAdd() {
    BindBtn(mNoThanksButton.Get(), [this] { OnNextClick(); });
    BindBtn(mAdMultiplyButton.Get(), [this] { OnAdCoinClick(); });
    BindBtn(mNextButton.Get(), [this] { OnNextClick(); });
    EventUtil::AddListener(UIEventID::ChangeRobux, this, &UIWin::OnChageRobux);
}

void UIWin::ListenerRemove() {
    RemoveButtonListeners();
    EventUtil::RemoveListener(UIEventID::ChangeRobux, this, &UIWin::OnChageRobux);
    // The native ad is hidden at every closing, whether or not this opening asked for one.
    SDKUtilityTool::ShowNative(false, nullptr, nullptr, std::string(kBlankText));
}

void UIWin::SetData() {
    BeginShowing();
    // A claim leaves the blocker on, so it has to be switched off before the screen can be used
    // again.
    if (SceneObject* blocker = mInputBlocker.Get()) blocker->SetActive(false);
    SetMMOState();
    // The ad area is used only when the opener passed a bool that is true; no parameter or another
    // type gives null and shows nothing.
    const bool* wantsNative = std::any_cast<bool>(&ParamData);
    if (wantsNative && *wantsNative)
        SDKUtilityTool::ShowNative(SDKUtilityTool::IsCanShowNative(), mNativeAdArea.Get(), nullptr,
                                   std::string(kBlankText));
    RequestReview();
    // Reset at each opening, or a plain claim would be reported as ad-rewarded after an earlier ad
    // claim.
    mIsAdRewarded = false;
    FillReward();
}

void UIWin::SetMMOState() {
    if (PairItemActive* pair = mCurrencyPair.Get()) pair->SetPairActive(SDKUtilityTool::MMO_IsAccessible());
}

void UIWin::OnChageRobux(const EventArg&) { SetMMOState(); }

void UIWin::OnNextClick() {
    // One claim per opening: the blocker stops taps, but a claim can also
    // arrive from an ad result.
    if (!TakeClaim()) return;
    if (SceneObject* blocker = mInputBlocker.Get()) blocker->SetActive(true);
    // The reward is paid before the delay, so it does not depend on the later call.
    UserInfo::AddKey(mRewardNum);
    SDKUtilityTool::MMO_RewardGet(mIsAdRewarded);
    Invoke(kPassLevelOperation, kPassLevelDelay);
}

void UIWin::OnAdCoinClick() { PlayAdClaim(); }

void UIWin::ClaimFromAd() {
    // The flag is set first because OnNextClick passes it on to MMO_RewardGet.
    mIsAdRewarded = true;
    OnNextClick();
}

void UIWin::MMOPassLevel() {
    NextLevelRoad::UnloadFinishedLevel();
    CloseUIForm();
    // The call is static and uses nothing of the screen, so it can follow the closing.
    NextLevelRoad::NextAfterInterstitial();
}

void UIWin::DefineType(TypeBuilder<UIWin>& t) {
    t.Base<WinScreenBase>();
    // Invoke in OnNextClick finds the method by this name, so both places use the same constant.
    t.Call(kPassLevelOperation, &UIWin::MMOPassLevel);
}

LG_REGISTER_COMPONENT(UIWin) { UIWin::DefineType(t); }

}  // namespace lg
