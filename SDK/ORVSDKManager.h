#pragma once
// The one entry of the game side to the publisher's SDK. It runs the
// once-per-run start-up, keeps the login and pass counters and the review
// flag in the preferences, turns remote-configuration keys into their
// names, and forwards everything else to its SDK object (ORVSDKNative).
// All on the main thread.

#include <memory>
#include <string>

#include "SDK/IORVSDK.h"
#include "SDK/ORVParamKey.h"
#include "SDK/ORVSingleton.h"

namespace lg {

class ORVSDKManager : public ORVSingleton<ORVSDKManager> {
public:
    // Preference keys of the counters and the flag.
    static constexpr const char* kLoginCountKey = "ORVSDK_LoginCount";
    static constexpr const char* kPassCountKey = "ORVSDK_PassCount";
    static constexpr const char* kHasPoppedReviewKey = "ORVSDK_HasPoppedReview";

    /// Runs once per run: copies the remote-configuration defaults, starts
    /// the native init (initCallback runs once, on the main thread, on
    /// success and failure alike), counts the login and logs the channel.
    /// A later call does nothing and its callback is not kept.
    void InitSDK(IORVSDK::Action initCallback);
    bool IsSdkInited() const { return isSdkInited; }

    // ---- Saved counters
    int mLoginCount() const;
    int mPassCount() const;
    bool mHasPoppedReview() const;

    // ---- Remote configuration by key (the key crosses as its name)
    int GetConfigInt(ORVParamKey key);
    bool GetConfigBool(ORVParamKey key);
    std::string GetConfigStr(ORVParamKey key);

    // ---- Ads
    void ShowRewardAd(ORVRVPositionName adPos, std::function<void(bool)> rewardCallback,
                      IORVSDK::Action showFailedCallback, bool showSDKToast);
    void ShowInterstitialAd(ORVIVAdPositionName adPos, IORVSDK::Action callback, IVADType ivType);
    void ShowNative(RectTransform* pRect, Camera* pCam, const std::string& pAdPos);
    void RemoveNative();
    bool IsReadyNativeAd();
    void ShowBanner(ORVBannerAlign align);
    void HideBanner();
    bool IsReadyRewardAd();
    bool IsReadyInterstitialAd();

    // ---- Analytics
    void LogEvent(const std::string& eventSort);
    void LogEvent(const std::string& eventSort, const std::string& key, const std::string& value);
    void LogEvent(const std::string& eventSort, const std::string& key01, const std::string& value01,
                  const std::string& key02, const std::string& value02);
    void LogEvent(const std::string& eventSort, const ORVEventMap& eventDic);
    void LevelStart(int level);
    void LevelStart(const std::string& level);
    /// A level end; StageSucc also counts a pass. Answers true.
    bool LevelEnd(int level, StageResult result);
    bool LevelEnd(const std::string& level, StageResult result);
    void LogRewardAdBtnShow(const std::string& pos);
    /// Sends nothing.
    void LogTrackingEvent(TrackingEventType type);

    // ---- Listeners
    void SetGameFocusListener(std::function<void(bool)> listener);
    void SetRewardClickListener(IORVSDK::Action listener);
    void SetUserSourceListener(std::function<void(bool, const std::string&)> listener);
    void SetUserSourceListener(std::function<void(bool, const std::string&, const std::string&)> listener);
    void SetFunctionSwitchListener(const std::vector<FunctionType>& keys,
                                   std::function<void(FunctionType, bool)> listener);
    void SetORVCommonCallback(std::function<void(CommonCallbackCode, const std::string&)> callback);
    /// Sets the SDK log switch, then tells the native side.
    void SetLogEnable(bool enable);

    // ---- Services
    AppChannel GetChannel();
    void Review();
    /// Asks for the store review at the configured levels, once ever; true when it did.
    bool CheckReviewPop(int pLevel);
    void OpenMoreGame();
    void OpenUrlByBrowser(const std::string& url);
    void OpenPolicyPop();
    void Toast(const std::string& text);
    void Shake(int shakeType, float intensity);
    void Share(const std::string& text);
    void RegistAPNS();
    void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate, int badge,
                            const std::string& title, const std::string& subTitle);
    void RemoveAllNotifications();
    void RemoveNotification(const std::string& notiId);

    IORVSDK& Sdk() { return *sdkImpl; }

protected:
    void OnInstanceCreate() override;

private:
    friend class ORVSingleton<ORVSDKManager>;
    ORVSDKManager() = default;

    bool isSdkInited = false;
    std::unique_ptr<IORVSDK> sdkImpl;
};

}  // namespace lg
