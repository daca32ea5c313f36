/*
 * Passes the game's calls to one ORVSDKNative object and adds the little state needed around it.
 * Most methods just forward; the start-up, the level end, the review check and the log switch do
 * work of their own. InitSDK raises the saved login count and LevelEnd the pass count, and
 * CheckReviewPop weighs the login count and a saved flag to decide whether to ask. The SDK object
 * exists once OnInstanceCreate has run, and InitSDK has to come before configuration reads, since
 * it fills their defaults.
 */
#include "SDK/ORVSDKManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "SDK/ORVDebugger.h"
#include "SDK/ORVSDKNative.h"

namespace lg {

// sdkImpl is null until this hook has run, and the forwarding methods dereference it directly, so
// none of them may be called earlier.
void ORVSDKManager::OnInstanceCreate() {
    ORVSingleton<ORVSDKManager>::OnInstanceCreate();
    sdkImpl = std::make_unique<ORVSDKNative>();
}

void ORVSDKManager::InitSDK(IORVSDK::Action initCallback) {
    if (isSdkInited) return;
    // Set before the start: a native side that answers at once may call
    // back into the start-up, which must not start the SDK a second time.
    isSdkInited = true;
    sdkImpl->InitSDK(std::move(initCallback));
    Preferences& prefs = Preferences::Default();
    // With nothing saved the count goes from 0 to 1, so 1 means the first run, which
    // CheckReviewPop relies on. It rises after the native start, so a callback that runs inside
    // that call still reads the earlier count.
    prefs.SetInt(kLoginCountKey, prefs.GetInt(kLoginCountKey, 0) + 1);
    // Called for the log line it writes; the answer is dropped here.
    GetChannel();
}

int ORVSDKManager::mLoginCount() const { return Preferences::Default().GetInt(kLoginCountKey, 0); }
int ORVSDKManager::mPassCount() const { return Preferences::Default().GetInt(kPassCountKey, 0); }
bool ORVSDKManager::mHasPoppedReview() const { return Preferences::Default().GetInt(kHasPoppedReviewKey, 0) == 1; }

// The key becomes its name here, so the SDK object works with texts alone:
// ORVParamKey::InviteCount is read as "InviteCount", whose built-in default is 20.
int ORVSDKManager::GetConfigInt(ORVParamKey key) { return sdkImpl->GetConfigInt(ORVParamKeyName(key)); }
bool ORVSDKManager::GetConfigBool(ORVParamKey key) { return sdkImpl->GetConfigBool(ORVParamKeyName(key)); }
std::string ORVSDKManager::GetConfigStr(ORVParamKey key) { return sdkImpl->GetConfigStr(ORVParamKeyName(key)); }

void ORVSDKManager::ShowRewardAd(ORVRVPositionName adPos, std::function<void(bool)> rewardCallback,
                                 IORVSDK::Action showFailedCallback, bool showSDKToast) {
    // The toast setting is sent on its own and isn't an argument of the show call, so it has to go
    // out before the ad starts.
    sdkImpl->SetShowSDKToast(showSDKToast);
    sdkImpl->ShowRewardAd(adPos, std::move(rewardCallback), std::move(showFailedCallback));
}

void ORVSDKManager::ShowInterstitialAd(ORVIVAdPositionName adPos, IORVSDK::Action callback, IVADType ivType) {
    sdkImpl->ShowInterstitialAd(adPos, std::move(callback), ivType);
}

void ORVSDKManager::ShowNative(RectTransform* pRect, Camera* pCam, const std::string& pAdPos) {
    sdkImpl->ShowNativeAd(pRect, pCam, pAdPos);
}
void ORVSDKManager::RemoveNative() { sdkImpl->RemoveNativeAd(); }
bool ORVSDKManager::IsReadyNativeAd() { return sdkImpl->IsReadyNativeAd(); }
void ORVSDKManager::ShowBanner(ORVBannerAlign align) { sdkImpl->ShowBanner(align); }
void ORVSDKManager::HideBanner() { sdkImpl->HideBanner(); }
bool ORVSDKManager::IsReadyRewardAd() { return sdkImpl->IsReadyRewardAd(); }
bool ORVSDKManager::IsReadyInterstitialAd() { return sdkImpl->IsReadyInterstitialAd(); }

void ORVSDKManager::LogEvent(const std::string& eventSort) { sdkImpl->LogEvent(eventSort); }
void ORVSDKManager::LogEvent(const std::string& eventSort, const std::string& key, const std::string& value) {
    sdkImpl->LogEvent(eventSort, key, value);
}
void ORVSDKManager::LogEvent(const std::string& eventSort, const std::string& key01, const std::string& value01,
                             const std::string& key02, const std::string& value02) {
    sdkImpl->LogEvent(eventSort, key01, value01, key02, value02);
}
void ORVSDKManager::LogEvent(const std::string& eventSort, const ORVEventMap& eventDic) {
    sdkImpl->LogEvent(eventSort, eventDic);
}

void ORVSDKManager::LevelStart(int level) { LevelStart(std::to_string(level)); }
void ORVSDKManager::LevelStart(const std::string& level) { sdkImpl->LevelStart(level); }

// Goes through the text overload, so a pass is counted there once and not again here.
bool ORVSDKManager::LevelEnd(int level, StageResult result) {
    LevelEnd(std::to_string(level), result);
    return true;
}

bool ORVSDKManager::LevelEnd(const std::string& level, StageResult result) {
    sdkImpl->LevelEnd(level, result);
    // Failing, retrying or going back leaves the count alone. A level won twice counts twice,
    // because the level itself isn't compared with earlier ones.
    if (result == StageResult::StageSucc) {
        Preferences& prefs = Preferences::Default();
        prefs.SetInt(kPassCountKey, prefs.GetInt(kPassCountKey, 0) + 1);
    }
    return true;
}

void ORVSDKManager::LogRewardAdBtnShow(const std::string& pos) { sdkImpl->LogRewardAdBtnShow(pos); }
void ORVSDKManager::LogTrackingEvent(TrackingEventType) {}

void ORVSDKManager::SetGameFocusListener(std::function<void(bool)> listener) {
    sdkImpl->SetGameFocusListener(std::move(listener));
}
void ORVSDKManager::SetRewardClickListener(IORVSDK::Action listener) {
    sdkImpl->SetRewardClickListener(std::move(listener));
}
void ORVSDKManager::SetUserSourceListener(std::function<void(bool, const std::string&)> listener) {
    sdkImpl->SetUserSourceListener(std::move(listener));
}
void ORVSDKManager::SetUserSourceListener(
    std::function<void(bool, const std::string&, const std::string&)> listener) {
    sdkImpl->SetUserSourceListener(std::move(listener));
}
void ORVSDKManager::SetFunctionSwitchListener(const std::vector<FunctionType>& keys,
                                              std::function<void(FunctionType, bool)> listener) {
    sdkImpl->SetFunctionSwitchListener(keys, std::move(listener));
}
void ORVSDKManager::SetORVCommonCallback(std::function<void(CommonCallbackCode, const std::string&)> callback) {
    sdkImpl->SetORVCommonCallback(std::move(callback));
}

// The switch governs lines written through ORVDebugger; those sent straight to Log::Debug, such as
// the ones in CheckReviewPop, don't consult it.
void ORVSDKManager::SetLogEnable(bool enable) {
    StaticOtherConfig::isSdkLogEnabled = enable;
    sdkImpl->SetLogEnable(enable);
}

AppChannel ORVSDKManager::GetChannel() { return sdkImpl->GetChannel(); }
void ORVSDKManager::Review() { sdkImpl->Review(); }

// With reviewLevelFirstLogin at 5 and reviewLevelLaterLogin at 8, the first run asks at level 5
// and a later run at level 8, unless the first already did. The match is exact, so level 9 doesn't
// make up for a missed 8. While no login has been counted the count is 0 and neither branch
// applies.
bool ORVSDKManager::CheckReviewPop(int pLevel) {
    if (mHasPoppedReview()) return false;
    const int logins = mLoginCount();
    if (logins == 1 && pLevel == StaticOtherConfig::reviewLevelFirstLogin)
        Log::Debug("ORVSDKManager: the review is asked for in the first run");
    else if (logins >= 2 && pLevel == StaticOtherConfig::reviewLevelLaterLogin)
        Log::Debug("ORVSDKManager: the review is asked for in a later run");
    else
        return false;
    // Set before the request, so the flag records that the question was put, not that a review was
    // given; a request that shows nothing isn't repeated.
    Preferences::Default().SetInt(kHasPoppedReviewKey, 1);
    Review();
    return true;
}

void ORVSDKManager::OpenMoreGame() { sdkImpl->OpenMoreGame(); }
void ORVSDKManager::OpenUrlByBrowser(const std::string& url) { sdkImpl->OpenUrlByBrowser(url); }
void ORVSDKManager::OpenPolicyPop() { sdkImpl->OpenPolicyPop(); }
void ORVSDKManager::Toast(const std::string& text) { sdkImpl->Toast(text); }
void ORVSDKManager::Shake(int shakeType, float intensity) { sdkImpl->Shake(shakeType, intensity); }
void ORVSDKManager::Share(const std::string& text) { sdkImpl->ShareTxt(text); }
void ORVSDKManager::RegistAPNS() { sdkImpl->RegistAPNS(); }
void ORVSDKManager::RegistNotification(const std::string& notiId, const std::string& body,
                                       const std::string& fireDate, int badge, const std::string& title,
                                       const std::string& subTitle) {
    sdkImpl->RegistNotification(notiId, body, fireDate, badge, title, subTitle);
}
void ORVSDKManager::RemoveAllNotifications() { sdkImpl->RemoveAllNotifications(); }
void ORVSDKManager::RemoveNotification(const std::string& notiId) { sdkImpl->RemoveNotification(notiId); }

}  // namespace lg
