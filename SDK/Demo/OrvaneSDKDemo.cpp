/*
 * Drives a demo screen that exercises the SDK manager and shows what happened as lines of text.
 * OnCreate runs InitSDK, which registers the first listeners and starts the SDK; after that each
 * button handler writes a line and, in most cases, makes an SDK call. Results come back through
 * callbacks that also end in Say, the single place that writes to the engine log and the on-screen
 * text. Callbacks hold a Handle to the screen instead of a bare pointer, because the SDK can
 * outlive it. The registration at the end exposes the fields and handlers by name to templates.
 */
#include "SDK/Demo/OrvaneSDKDemo.h"

#include "Engine/Core/Handle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Config/BlankText.h"
#include "SDK/Demo/OrvaneSDKDemoTexts.h"
#include "SDK/ORVSDKManager.h"

namespace lg {

using T = sdkdemo::Texts;

namespace {

// Dereferenced without a check, so the manager has to exist before this screen is created.
ORVSDKManager& Sdk() { return *ORVSDKManager::Instance(); }

/// A callback that runs only while the screen is alive: the SDK keeps some
/// listeners for the whole run, longer than a scene.
template <typename... Args>
std::function<void(Args...)> While(OrvaneSDKDemo* demo, void (OrvaneSDKDemo::*member)(Args...)) {
    // The handle is captured by value and asked again on each call; once the screen is gone, Get()
    // gives null and the callback does nothing. A captured raw pointer would dangle instead.
    Handle<OrvaneSDKDemo> self(demo);
    return [self, member](Args... args) {
        if (OrvaneSDKDemo* d = self.Get()) (d->*member)(args...);
    };
}

const char* YesNo(bool b) { return b ? "true" : "false"; }

}  // namespace

// Keeps the last kShownLines lines and rebuilds the whole label from them. With a limit of 3,
// saying a, b, c, d leaves b, c and d on screen.
void OrvaneSDKDemo::Say(std::string line) {
    // Logged first, because the next statement moves the text out of line.
    Log::Debug("{}", line);
    mLines.push_back(std::move(line));
    while (mLines.size() > kShownLines) mLines.pop_front();
    Text* log = logText.Get();
    // Without a label the line is still logged and kept, so it appears with the next Say once a
    // label is there.
    if (!log) return;
    std::string shown;
    // The separator goes before each line except the first, so the label has no trailing line
    // break.
    for (const std::string& l : mLines) shown += (shown.empty() ? "" : "\n") + l;
    log->SetText(std::move(shown));
}

void OrvaneSDKDemo::OnCreate() { InitSDK(); }

// The user-source listener is registered before the SDK starts, so a source reported during the
// start already finds it. The reward-click listener is set only after InitSDK returns.
void OrvaneSDKDemo::InitSDK() {
    OnButton_UserSource();
    OnButton_SetLogEnable();
    Sdk().InitSDK(While(this, &OrvaneSDKDemo::initCallback));
    // This call does the switching; OnButton_SetLogEnable above only writes its line.
    Sdk().SetLogEnable(true);
    Sdk().SetRewardClickListener(While(this, &OrvaneSDKDemo::ClickRewardCallback));
}

// ---------------------------------------------------------------- buttons

void OrvaneSDKDemo::OnButton_Init() { Say(T::Init); }

// Called from InitSDK as well as from its button, so a press registers the listener a second time.
void OrvaneSDKDemo::OnButton_UserSource() {
    Say(T::UserSource);
    Handle<OrvaneSDKDemo> self(this);
    // Uses its own lambda instead of While: While deduces its argument types from the member, and
    // here the std::function type is spelled out in full to fix the three-argument signature.
    Sdk().SetUserSourceListener(
        std::function<void(bool, const std::string&, const std::string&)>(
            [self](bool organic, const std::string& source, const std::string& campaign) {
                if (OrvaneSDKDemo* d = self.Get()) d->OnUserSource(organic, source, campaign);
            }));
}

void OrvaneSDKDemo::OnButton_SetLogEnable() { Say(T::SetLogEnable); }

// Unlike the user-source listener, this one is set only when the button is pressed; results
// reported earlier do not reach this screen.
void OrvaneSDKDemo::OnButton_CommonCallback() {
    Say(T::CommonCallback);
    Handle<OrvaneSDKDemo> self(this);
    Sdk().SetORVCommonCallback([self](CommonCallbackCode code, const std::string& msg) {
        if (OrvaneSDKDemo* d = self.Get()) d->Say(T::CommonResult + ORVEnumName(code) + " " + msg);
    });
}

// Focus changes are shown only after this button was pressed, since InitSDK does not register
// OnFocus.
void OrvaneSDKDemo::OnButton_SetGameFocusListener() {
    Say(T::SetGameFocusListener);
    Sdk().SetGameFocusListener(While(this, &OrvaneSDKDemo::OnFocus));
}

void OrvaneSDKDemo::OnButton_ShowRewardAd() {
    Say(T::ShowRewardAd);
    // The outcome arrives later or during the call through one of two callbacks: RewardResult with
    // a success flag, or RvShowFailed without arguments.
    Sdk().ShowRewardAd(ORVRVPositionName::RV_GetDoubleCoin, While(this, &OrvaneSDKDemo::RewardResult),
                       While(this, &OrvaneSDKDemo::RvShowFailed), false);
}

// Asks only for the current state and starts no load or show itself.
void OrvaneSDKDemo::OnButton_IsReadyRV() {
    Say(T::IsReadyRV);
    Say(std::string(T::Answer) + YesNo(Sdk().IsReadyRewardAd()));
}

void OrvaneSDKDemo::OnButton_IsReadyIV() {
    Say(T::IsReadyIV);
    Say(std::string(T::Answer) + YesNo(Sdk().IsReadyInterstitialAd()));
}

// Shares the demo text through the SDK and then writes its line; no interstitial is requested
// here.
void OrvaneSDKDemo::OnButton_ShowInterstitialAd() {
    Sdk().Share(T::ShareText);
    Say(T::Shared);
}

void OrvaneSDKDemo::OnButton_ShowBanner() {
    Say(T::ShowBanner);
    Sdk().ShowBanner(ORVBannerAlign::BannerCenterBottomAlign);
}

void OrvaneSDKDemo::OnButton_HideBanner() {
    Say(T::HideBanner);
    Sdk().HideBanner();
}

// The native ad takes its place from the RectTransform on the image's own object. With no image
// set, or no such component, area is null and is passed on as it is.
void OrvaneSDKDemo::OnShowNativeAd() {
    Image* image = nativeImage.Get();
    RectTransform* area = image ? image->Owner().GetComponent<RectTransform>() : nullptr;
    Sdk().ShowNative(area, nullptr, std::string(kBlankText));
}

// Sends four events in one press, one for each form of LogEvent: a bare name, one key and value,
// two keys and values, and a map.
void OrvaneSDKDemo::OnButton_LogEventClick() {
    Say(T::LogEvent);
    Sdk().LogEvent(T::EventAlone);
    Sdk().LogEvent(T::EventOnePair, T::Key1, T::Value1);
    Sdk().LogEvent(T::EventTwoPairs, T::Key1, T::Value1, T::Key2, T::Value2);
    Sdk().LogEvent(T::EventMap, ORVEventMap{{T::MapEntry, T::MapEntry}});
}

// The level handlers use fixed numbers and keep no state, so they can be pressed in any order:
// start and success report level 1, failure level 2 and retry level 3.
void OrvaneSDKDemo::OnButton_LevelStart() {
    Say(T::LevelStart);
    Sdk().LevelStart(1);
}

void OrvaneSDKDemo::OnButton_LevelSucc() {
    Say(T::LevelSucc);
    Sdk().LevelEnd(1, StageResult::StageSucc);
}

void OrvaneSDKDemo::OnButton_LevelFailed() {
    Say(T::LevelFailed);
    Sdk().LevelEnd(2, StageResult::StageFail);
}

void OrvaneSDKDemo::OnButton_LevelRetry() {
    Say(T::LevelRetry);
    Sdk().LevelEnd(3, StageResult::StageRetry);
}

void OrvaneSDKDemo::OnButton_LevelBack() {
    Say(T::LevelBack);
    // Passes the level as a text, where the other end handlers pass a number.
    Sdk().LevelEnd(std::string(T::LevelBackName), StageResult::StageBack);
}

// The three configuration handlers each ask for a different key, and show the answer as text: a
// flag through YesNo, a number through std::to_string, a text directly.
void OrvaneSDKDemo::OnButton_GetConfigBool() {
    Say(T::GetConfigBool);
    Say(std::string(T::Answer) + YesNo(Sdk().GetConfigBool(ORVParamKey::HasBlock)));
}

void OrvaneSDKDemo::OnButton_GetConfigInt() {
    Say(T::GetConfigInt);
    Say(T::Answer + std::to_string(Sdk().GetConfigInt(ORVParamKey::ShowReviewLevel)));
}

void OrvaneSDKDemo::OnButton_GetConfigStr() {
    Say(T::GetConfigStr);
    Say(T::Answer + Sdk().GetConfigStr(ORVParamKey::LevelList));
}

void OrvaneSDKDemo::OnButton_GetChannel() { Say(T::GetChannel + ORVEnumName(Sdk().GetChannel())); }

void OrvaneSDKDemo::OnButton_ReviewBtn() {
    Say(T::Review);
    Sdk().Review();
}

void OrvaneSDKDemo::OnButton_OpenPrivacyUrl() {
    Say(T::Privacy);
    Sdk().OpenPolicyPop();
}

void OrvaneSDKDemo::OnButton_OpenMoreGame() {
    Say(T::MoreGame);
    Sdk().OpenMoreGame();
}

// These two only write their line and make no SDK call.
void OrvaneSDKDemo::OnButton_OpenUserTermBtn() { Say(T::UserTerm); }
void OrvaneSDKDemo::OnButton_OpenLocalPush() { Say(T::LocalPush); }

// ---------------------------------------------------------------- callbacks

void OrvaneSDKDemo::OnUserSource(bool isOrganic, const std::string& source, const std::string& campaignName) {
    // Writes two lines for one report: the raw values first, then the organic or non-organic
    // verdict drawn from the flag alone.
    Say(T::UserSourceValues + std::string(YesNo(isOrganic)) + T::UserSourceSource + source + T::UserSourceCampaign +
        campaignName);
    Say(isOrganic ? T::Organic : T::NotOrganic);
}

// Losing focus writes two lines, FocusLost and then the pause text; regaining it writes FocusBack
// and then the resume text.
void OrvaneSDKDemo::OnFocus(bool focused) {
    if (!focused) {
        Say(T::FocusLost);
        PauseGame();
    } else {
        Say(T::FocusBack);
        ResumeGame();
    }
}

void OrvaneSDKDemo::RewardResult(bool pSucceed) { Say(std::string(T::RewardResult) + YesNo(pSucceed)); }
void OrvaneSDKDemo::RvShowFailed() { Say(T::RvShowFailed); }
void OrvaneSDKDemo::ClickRewardCallback() { Say(T::ClickReward); }
void OrvaneSDKDemo::initCallback() { Say(T::InitDone); }
void OrvaneSDKDemo::IVCallback() { Say(T::IV); }
void OrvaneSDKDemo::IV2Callback() { Say(T::IV2); }
// Pausing and resuming are only written to the log here; nothing in the game is stopped.
void OrvaneSDKDemo::PauseGame() { Say(T::Pause); }
void OrvaneSDKDemo::ResumeGame() { Say(T::Resume); }

// The quoted names are how templates refer to these members, so renaming a string breaks templates
// that use it, while renaming the C++ method does not. A new button handler needs a Call line here
// before a template can name it.
LG_REGISTER_COMPONENT(OrvaneSDKDemo) {
    t.Field("nativeImage", &OrvaneSDKDemo::nativeImage);
    t.Field("logText", &OrvaneSDKDemo::logText);
    t.Call("OnButton_Init", &OrvaneSDKDemo::OnButton_Init);
    t.Call("OnButton_UserSource", &OrvaneSDKDemo::OnButton_UserSource);
    t.Call("OnButton_SetLogEnable", &OrvaneSDKDemo::OnButton_SetLogEnable);
    t.Call("OnButton_CommonCallback", &OrvaneSDKDemo::OnButton_CommonCallback);
    t.Call("OnButton_SetGameFocusListener", &OrvaneSDKDemo::OnButton_SetGameFocusListener);
    t.Call("OnButton_ShowRewardAd", &OrvaneSDKDemo::OnButton_ShowRewardAd);
    t.Call("OnButton_IsReadyRV", &OrvaneSDKDemo::OnButton_IsReadyRV);
    t.Call("OnButton_IsReadyIV", &OrvaneSDKDemo::OnButton_IsReadyIV);
    t.Call("OnButton_ShowInterstitialAd", &OrvaneSDKDemo::OnButton_ShowInterstitialAd);
    t.Call("OnButton_ShowBanner", &OrvaneSDKDemo::OnButton_ShowBanner);
    t.Call("OnButton_HideBanner", &OrvaneSDKDemo::OnButton_HideBanner);
    t.Call("OnShowNativeAd", &OrvaneSDKDemo::OnShowNativeAd);
    t.Call("OnButton_LogEventClick", &OrvaneSDKDemo::OnButton_LogEventClick);
    t.Call("OnButton_LevelStart", &OrvaneSDKDemo::OnButton_LevelStart);
    t.Call("OnButton_LevelSucc", &OrvaneSDKDemo::OnButton_LevelSucc);
    t.Call("OnButton_LevelFailed", &OrvaneSDKDemo::OnButton_LevelFailed);
    t.Call("OnButton_LevelRetry", &OrvaneSDKDemo::OnButton_LevelRetry);
    t.Call("OnButton_LevelBack", &OrvaneSDKDemo::OnButton_LevelBack);
    t.Call("OnButton_GetConfigBool", &OrvaneSDKDemo::OnButton_GetConfigBool);
    t.Call("OnButton_GetConfigInt", &OrvaneSDKDemo::OnButton_GetConfigInt);
    t.Call("OnButton_GetConfigStr", &OrvaneSDKDemo::OnButton_GetConfigStr);
    t.Call("OnButton_GetChannel", &OrvaneSDKDemo::OnButton_GetChannel);
    t.Call("OnButton_ReviewBtn", &OrvaneSDKDemo::OnButton_ReviewBtn);
    t.Call("OnButton_OpenPrivacyUrl", &OrvaneSDKDemo::OnButton_OpenPrivacyUrl);
    t.Call("OnButton_OpenMoreGame", &OrvaneSDKDemo::OnButton_OpenMoreGame);
    t.Call("OnButton_OpenUserTermBtn", &OrvaneSDKDemo::OnButton_OpenUserTermBtn);
    t.Call("OnButton_OpenLocalPush", &OrvaneSDKDemo::OnButton_OpenLocalPush);
}

}  // namespace lg
