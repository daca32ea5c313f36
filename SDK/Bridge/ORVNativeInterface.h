#pragma once
// The native bridge: each SDK operation of the engine side as one call of
// one method of the native SDK object. One shared instance serves the
// process (Instance); the SDK front is its only caller, on the main thread.
// Answers come back later through the callback proxies and ORVSDKCallback.
//
// The operations are declared in the interface's slot order. Init,
// SetGameFocusListener and SetRewardClickListener are implemented here and
// store their callbacks; every other one is up to the implementation.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SDK/Bridge/Analytics.h"
#include "SDK/IVType.h"
#include "SDK/ORVAdPositions.h"
#include "SDK/ORVEnums.h"

namespace lg {

class Camera;
class RectTransform;
class AndroidInterADORVAdCallback;
class AndroidBannerADORVAdCallback;
class AndroidRewardADORVAdCallback;
class AndroidORVCommonCalllback;
class AndroidORVUserSourceCalllback;
class AndroidORVUserSourceCalllbackWithCampaignName;
class AndroidFunctionSwitchCalllback;

class ORVNativeInterface {
public:
    /// The shared bridge, made on first use over the installed native
    /// runtime. When the native SDK cannot be had (no runtime, no class, a
    /// failing factory) it is one error line and a stand-in that answers as
    /// an SDK with nothing available: init reports failure, shows fail.
    static ORVNativeInterface* Instance();

    virtual ~ORVNativeInterface();
    ORVNativeInterface(const ORVNativeInterface&) = delete;
    ORVNativeInterface& operator=(const ORVNativeInterface&) = delete;

    /// The engine-side SDK version, told to the native side at init.
    const std::string engineSdkVersion;

    // ---- Operations, in slot order
    virtual void openWebUrl(const std::string& url) = 0;
    virtual bool isBannerAdReady() = 0;
    virtual void onEvent(const std::string& eventName, const ORVEventMap& keyValues) = 0;
    virtual void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                                    int32_t badge, const std::string& title, const std::string& subTitle) = 0;
    virtual void Review() = 0;
    /// Stores the one-shot init callback and tells the native side our version.
    virtual void Init(std::function<void()> initCallback);
    virtual void pushMsg() = 0;
    virtual void ShowNativeAd(RectTransform* pRect, Camera* pCam, const std::string& pAdPos) = 0;
    virtual void setInterstitalAdCallback(std::shared_ptr<AndroidInterADORVAdCallback> proxy) = 0;
    virtual void LevelEnd(const std::string& levelId, StageResult stageResult) = 0;
    /// The remote value or the default; none (null) when the call failed.
    virtual std::optional<std::string> GetConfigString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetEngineSDKVersion(const std::string& sdkVersion) = 0;
    virtual void showRewardAd(const std::string& adPos, int32_t itemCount) = 0;
    virtual void SetLogEnable(bool enable) = 0;
    virtual void openUrlBrowser(const std::string& url) = 0;
    virtual void loadVideoAD() = 0;
    virtual void shake(int32_t shakeType, float intensity) = 0;
    virtual bool IsReadyNativeAd() = 0;
    virtual void RemoveAllNotifications() = 0;
    virtual bool isVideoAdReady() = 0;
    virtual void OpenPrivacyURL() = 0;
    virtual void setVideoAdCallback(std::shared_ptr<AndroidInterADORVAdCallback> proxy) = 0;
    virtual void showInterstitialAd(const std::string& adPos, IVADType ivType) = 0;
    virtual void loadRewardAD() = 0;
    virtual bool isRewardAdReady() = 0;
    virtual void SetBannerAdCallback(std::shared_ptr<AndroidBannerADORVAdCallback> proxy) = 0;
    virtual void cancelShake() = 0;
    virtual void SetUserSourceCallback(std::shared_ptr<AndroidORVUserSourceCalllback> proxy) = 0;
    virtual void dialogTips(const std::string& titleStr, const std::string& contentStr) = 0;
    virtual void LevelStart(const std::string& levelId) = 0;
    virtual void SetFunctionSwitchCalllback(const std::vector<FunctionType>& functionKeys,
                                            std::shared_ptr<AndroidFunctionSwitchCalllback> proxy) = 0;
    virtual void SetUserSourceCallback(std::shared_ptr<AndroidORVUserSourceCalllbackWithCampaignName> proxy) = 0;
    virtual void showInterstitialAd() = 0;
    /// Stores the kept focus callback (false: the game pauses, true: it may go on).
    virtual void SetGameFocusListener(std::function<void(bool)> gameFocusAction);
    virtual void RemoveNativeAd() = 0;
    virtual bool isInterstitialAdReady() = 0;
    virtual void showRewardAd(const std::string& adPos, int32_t itemCount, const ORVEventMap& extraEvent) = 0;
    virtual void OpenMoreGame() = 0;
    virtual bool GetConfigBool(const std::string& key, bool defaultValue) = 0;
    virtual void onEvent(const std::string& eventName, const std::string& key01, const std::string& value01,
                         const std::string& key02, const std::string& value02) = 0;
    virtual void loadInterstitialAD() = 0;
    virtual void showBannerAd(ORVBannerAlign pos) = 0;
    virtual void hideBannerAd() = 0;
    virtual void onEvent(const std::string& eventName) = 0;
    virtual void OpenPolicyPop() = 0;
    virtual void OpenUserTermURL() = 0;
    virtual void SetRewardAdCallback(std::shared_ptr<AndroidRewardADORVAdCallback> proxy) = 0;
    virtual void RemoveNotification(const std::string& notiId) = 0;
    virtual int32_t GetConfigInt(const std::string& key, int32_t defaultValue) = 0;
    virtual void ShareTxt(const std::string& shareTxt) = 0;
    /// The channel's value name or the root-channel text; none (null) when the call failed.
    virtual std::optional<std::string> GetChannel() = 0;
    virtual void SetSDKCommonCallback(std::shared_ptr<AndroidORVCommonCalllback> proxy) = 0;
    virtual void LogTrackingEvent(TrackingEventType eventType) = 0;
    virtual void SetShowSDKToast(bool useSDKToast) = 0;
    virtual void RegistAPNS() = 0;
    virtual void showVideoAd(const std::string& adPos, int32_t itemCount) = 0;
    /// Stores the kept rewarded-click callback.
    virtual void SetRewardClickListener(std::function<void()> rewardClickAction);
    virtual void onEvent(const std::string& eventName, const std::string& key01, const std::string& value01) = 0;
    virtual void toast(const std::string& content) = 0;

    /// Drops the shared instance, so the next Instance builds one over the
    /// runtime installed then (tests).
    static void ResetForTests();
    /// Puts `bridge` in place of the shared instance (tests).
    static void SetInstanceForTests(std::unique_ptr<ORVNativeInterface> bridge);

protected:
    ORVNativeInterface();
};

}  // namespace lg
