#pragma once
// The bridge over a native SDK object: every operation is one call of one
// named method with boxed arguments (ORVNativeNames). The object comes from
// the native runtime's SDK class and its static factory, once, and stays for
// the process. A call that fails is one error line and answers nothing,
// false, 0 or none.

#include <cstdint>
#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Native/NativeRuntime.h"
#include "SDK/Bridge/ORVNativeInterface.h"

namespace lg {

class ORVNativeInterfaceAndroid : public ORVNativeInterface {
public:
    /// Opens the SDK class of `runtime`, calls its factory and keeps the
    /// object; the class handle is released either way. Throws NativeError
    /// when there is no class or no object.
    explicit ORVNativeInterfaceAndroid(NativeRuntime& runtime);
    /// Over an object obtained elsewhere (the stand-in when there is no SDK).
    explicit ORVNativeInterfaceAndroid(std::shared_ptr<NativeObject> nativeObject);

    // ---- What crosses, as numbers
    /// 1 for the top edge, 2 for every other alignment.
    static int32_t BannerEdge(ORVBannerAlign pos);
    /// The vibration length: float(type + 1) * intensity * 10 in single
    /// precision, truncated, plus 20 * type * type. Saturates instead of
    /// overflowing; NaN counts as 0, and a negative length as 0.
    static int64_t ShakeLength(int32_t shakeType, float intensity);
    /// The keys' value names joined with the separator.
    static std::string JoinFunctionKeys(const std::vector<FunctionType>& functionKeys);
    struct NativeAdRect {
        float left = 0, top = 0, width = 0, height = 0;
    };
    /// From the rectangle's top-left and bottom-right screen points (pixels,
    /// y up from the bottom edge): left and top measured from the top-left
    /// corner of the screen, and the size.
    static NativeAdRect NativeAdRectFrom(Vec2 topLeft, Vec2 bottomRight, float screenHeight);
    /// The screen points (pixels, y up) of the rectangle's top-left and
    /// bottom-right corners: through the camera when there is one, else as
    /// the overlay canvas draws it. The screen height in `screenHeight`.
    static void ScreenCorners(const RectTransform& rect, const Camera* camera, Vec2& topLeft, Vec2& bottomRight,
                              float& screenHeight);

    // ---- Operations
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
    void onEvent(const std::string& eventName, const std::string& key01, const std::string& value01) override;
    void toast(const std::string& content) override;

private:
    // The four forms of a native call. A failure is one error line and the
    // form's empty answer; so is an answer of another kind than the form's.
    void SDKCall(const char* method, const NativeArgs& args = {});
    bool SDKCallBool(const char* method, const NativeArgs& args = {});
    int32_t SDKCallInt(const char* method, const NativeArgs& args = {});
    std::optional<std::string> SDKCallText(const char* method, const NativeArgs& args = {});
    std::optional<NativeValue> CallNative(const char* method, const NativeArgs& args);

    std::shared_ptr<NativeObject> nativeSdkObject;
};

}  // namespace lg
