#pragma once
// The SDK object over the native bridge: it stores the game's callbacks in
// ORVSDKCallback before each request that answers later, turns ad positions
// into their value names, hands every remote-configuration read the key's
// built-in default, and writes a debug line for most calls.
//
// Logging: event names, keys, levels and positions are written; remote and
// default values never are (they may be texts the publisher set).

#include <map>
#include <string>

#include "SDK/IORVSDK.h"
#include "SDK/ORVParamKey.h"

namespace lg {

class ORVNativeInterface;

class ORVSDKNative final : public IORVSDK {
public:
    /// Event name and key of the rewarded-button impression.
    static constexpr const char* kRewardBtnEvent = "RewardAdBtnShow";
    static constexpr const char* kRewardBtnKey = "position";
    /// The channel text of a rooted device, as the native side answers it.
    static constexpr const char* kRootChannelText = "Android_Root";

    void InitSDK(Action initCallback) override;
    void SetGameFocusListener(std::function<void(bool focused)> listener) override;
    void SetRewardClickListener(Action listener) override;
    AppChannel GetChannel() override;
    void RemoveNativeAd() override;
    bool IsReadyNativeAd() override;
    void ShowNativeAd(RectTransform* pRect, Camera* pCam, const std::string& pAdPos) override;
    void ShowBanner(ORVBannerAlign align) override;
    void HideBanner() override;
    void ShowInterstitialAd(ORVIVAdPositionName adPos, Action callback, IVADType ivType) override;
    void ShowRewardAd(ORVRVPositionName adPos, std::function<void(bool)> rewardCallback,
                      Action showFailedCallback) override;
    void SetShowSDKToast(bool show) override;
    bool IsReadyRewardAd() override;
    bool IsReadyInterstitialAd() override;
    void LogEvent(const std::string& eventSort) override;
    void LogEvent(const std::string& eventSort, const std::string& key, const std::string& value) override;
    void LogEvent(const std::string& eventSort, const std::string& key01, const std::string& value01,
                  const std::string& key02, const std::string& value02) override;
    void LogEvent(const std::string& eventSort, const ORVEventMap& eventDic) override;
    void LevelStart(int level) override;
    void LevelStart(const std::string& level) override;
    bool LevelEnd(int level, StageResult result) override;
    bool LevelEnd(const std::string& level, StageResult result) override;
    void LogRewardAdBtnShow(const std::string& pos) override;
    /// The remote text, or the default; on a failed or null answer the key's default text.
    std::string GetConfigStr(const std::string& key) override;
    int GetConfigInt(const std::string& key) override;
    bool GetConfigBool(const std::string& key) override;
    void Review() override;
    void OpenPrivacyURL() override;
    void OpenUserTermURL() override;
    void OpenMoreGame() override;
    void OpenUrlByBrowser(const std::string& url) override;
    void OpenPolicyPop() override;
    void Toast(const std::string& text) override;
    void Shake(int shakeType, float intensity) override;
    void SetUserSourceListener(std::function<void(bool isOrganic, const std::string& userSource)> listener) override;
    void SetUserSourceListener(
        std::function<void(bool isOrganic, const std::string& userSource, const std::string& campaignName)> listener)
        override;
    void SetFunctionSwitchListener(const std::vector<FunctionType>& keys,
                                   std::function<void(FunctionType, bool)> listener) override;
    void SetORVCommonCallback(std::function<void(CommonCallbackCode, const std::string&)> callback) override;
    void SetLogEnable(bool enable) override;
    void ShareTxt(const std::string& text) override;
    void RegistAPNS() override;
    void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                            int badge, const std::string& title, const std::string& subTitle) override;
    void RemoveAllNotifications() override;
    void RemoveNotification(const std::string& notiId) override;

    // ---- Outside the interface
    /// The key's default as text (an integer in decimal); the blank text
    /// for an unknown key or before the defaults are copied.
    std::string GetConfigDefaultValue(const std::string& key) const;
    /// Copies every built-in default; runs once, from the once-per-run init.
    void SetOnlineConfigInit();
    void SetEngineSDKVersion(const std::string& version);
    void LogTrackingEvent(TrackingEventType type);

    /// Key text -> default, filled by SetOnlineConfigInit.
    const std::map<std::string, ORVParamValue>& DefaultConfigs() const { return defaultConfigs; }

private:
    static ORVNativeInterface& Bridge();
    std::map<std::string, ORVParamValue> defaultConfigs;
};

}  // namespace lg
