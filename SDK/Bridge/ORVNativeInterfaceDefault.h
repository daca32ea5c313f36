#pragma once
// The bridge for a build without the native SDK: no native call, no stored
// callback, a fixed answer to every query. Init runs its callback at once;
// an ad show never answers, so it is no stand-in for the desktop, where
// flows wait for an ad to end (the desktop native SDK serves there).
// Nothing makes it by default; it is the drop-in where the SDK is missing.

#include "SDK/Bridge/ORVNativeInterface.h"

namespace lg {

class ORVNativeInterfaceDefault : public ORVNativeInterface {
public:
    ORVNativeInterfaceDefault() = default;

    void openWebUrl(const std::string& url) override;
    bool isBannerAdReady() override;
    void onEvent(const std::string& eventName, const ORVEventMap& keyValues) override;
    void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                            int32_t badge, const std::string& title, const std::string& subTitle) override;
    void Review() override;
    void Init(std::function<void()> initCallback) override;
    void pushMsg() override;
    void ShowNativeAd(RectTransform* pRect, Camera* pCam, const std::string& pAdPos) override;
    void setInterstitalAdCallback(std::shared_ptr<AndroidInterADORVAdCallback> proxy) override;
    void LevelEnd(const std::string& levelId, StageResult stageResult) override;
    std::optional<std::string> GetConfigString(const std::string& key, const std::string& defaultValue) override;
    void SetEngineSDKVersion(const std::string& sdkVersion) override;
    void showRewardAd(const std::string& adPos, int32_t itemCount) override;
    void SetLogEnable(bool enable) override;
    void openUrlBrowser(const std::string& url) override;
    void loadVideoAD() override;
    void shake(int32_t shakeType, float intensity) override;
    bool IsReadyNativeAd() override;
    void RemoveAllNotifications() override;
    bool isVideoAdReady() override;
    void OpenPrivacyURL() override;
    void setVideoAdCallback(std::shared_ptr<AndroidInterADORVAdCallback> proxy) override;
    void showInterstitialAd(const std::string& adPos, IVADType ivType) override;
    void loadRewardAD() override;
    bool isRewardAdReady() override;
    void SetBannerAdCallback(std::shared_ptr<AndroidBannerADORVAdCallback> proxy) override;
    void cancelShake() override;
    void SetUserSourceCallback(std::shared_ptr<AndroidORVUserSourceCalllback> proxy) override;
    void dialogTips(const std::string& titleStr, const std::string& contentStr) override;
    void LevelStart(const std::string& levelId) override;
    void SetFunctionSwitchCalllback(const std::vector<FunctionType>& functionKeys,
                                    std::shared_ptr<AndroidFunctionSwitchCalllback> proxy) override;
    void SetUserSourceCallback(std::shared_ptr<AndroidORVUserSourceCalllbackWithCampaignName> proxy) override;
    void showInterstitialAd() override;
    void SetGameFocusListener(std::function<void(bool)> gameFocusAction) override;
    void RemoveNativeAd() override;
    bool isInterstitialAdReady() override;
    void showRewardAd(const std::string& adPos, int32_t itemCount, const ORVEventMap& extraEvent) override;
    void OpenMoreGame() override;
    bool GetConfigBool(const std::string& key, bool defaultValue) override;
    void onEvent(const std::string& eventName, const std::string& key01, const std::string& value01,
                 const std::string& key02, const std::string& value02) override;
    void loadInterstitialAD() override;
    void showBannerAd(ORVBannerAlign pos) override;
    void hideBannerAd() override;
    void onEvent(const std::string& eventName) override;
    void OpenPolicyPop() override;
    void OpenUserTermURL() override;
    void SetRewardAdCallback(std::shared_ptr<AndroidRewardADORVAdCallback> proxy) override;
    void RemoveNotification(const std::string& notiId) override;
    int32_t GetConfigInt(const std::string& key, int32_t defaultValue) override;
    void ShareTxt(const std::string& shareTxt) override;
    std::optional<std::string> GetChannel() override;
    void SetSDKCommonCallback(std::shared_ptr<AndroidORVCommonCalllback> proxy) override;
    void LogTrackingEvent(TrackingEventType eventType) override;
    void SetShowSDKToast(bool useSDKToast) override;
    void RegistAPNS() override;
    void showVideoAd(const std::string& adPos, int32_t itemCount) override;
    void SetRewardClickListener(std::function<void()> rewardClickAction) override;
    void onEvent(const std::string& eventName, const std::string& key01, const std::string& value01) override;
    void toast(const std::string& content) override;
};

}  // namespace lg
