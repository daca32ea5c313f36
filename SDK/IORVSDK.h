/*
 * Separates callers from the native bridge with a purely virtual interface. Requests go down as
 * plain calls; answers come back either as return values, as with the readiness and configuration
 * queries, or later through std::function listeners and callbacks. Several operations exist in
 * overloads, so the argument types decide which one runs. A new operation has to be added here and
 * in each class that implements the interface.
 */
#pragma once
// The operations the SDK front forwards to the publisher's SDK, in slot
// order. One implementation, ORVSDKNative, runs them over the native bridge.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "SDK/Bridge/Analytics.h"
#include "SDK/IVType.h"
#include "SDK/ORVAdPositions.h"
#include "SDK/ORVEnums.h"

namespace lg {

// Declared and not included: pointers are all this header needs, so its users don't pull in the
// rendering and UI headers.
class Camera;
class RectTransform;

class IORVSDK {
public:
    using Action = std::function<void()>;

    // Virtual, so deleting an implementation through an IORVSDK pointer runs its own destructor.
    virtual ~IORVSDK() = default;

    virtual void InitSDK(Action initCallback) = 0;
    virtual void SetGameFocusListener(std::function<void(bool focused)> listener) = 0;
    virtual void SetRewardClickListener(Action listener) = 0;
    virtual AppChannel GetChannel() = 0;
    virtual void RemoveNativeAd() = 0;
    virtual bool IsReadyNativeAd() = 0;
    virtual void ShowNativeAd(RectTransform* pRect, Camera* pCam, const std::string& pAdPos) = 0;
    virtual void ShowBanner(ORVBannerAlign align) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitialAd(ORVIVAdPositionName adPos, Action callback, IVADType ivType) = 0;
    // Two separate ways out: the bool callback carries the reward result, the other one reports an
    // ad that failed to show.
    virtual void ShowRewardAd(ORVRVPositionName adPos, std::function<void(bool)> rewardCallback,
                              Action showFailedCallback) = 0;
    virtual void SetShowSDKToast(bool show) = 0;
    virtual bool IsReadyRewardAd() = 0;
    virtual bool IsReadyInterstitialAd() = 0;
    virtual void LogEvent(const std::string& eventSort) = 0;
    virtual void LogEvent(const std::string& eventSort, const std::string& key, const std::string& value) = 0;
    virtual void LogEvent(const std::string& eventSort, const std::string& key01, const std::string& value01,
                          const std::string& key02, const std::string& value02) = 0;
    // Takes any number of pairs, for events that the fixed forms with one or two pairs can't hold.
    virtual void LogEvent(const std::string& eventSort, const ORVEventMap& eventDic) = 0;
    virtual void LevelStart(int level) = 0;
    // Levels go by number or by name. A string literal converts to std::string and not to int, so
    // LevelStart("Demo") picks this form.
    virtual void LevelStart(const std::string& level) = 0;
    virtual bool LevelEnd(int level, StageResult result) = 0;
    virtual bool LevelEnd(const std::string& level, StageResult result) = 0;
    virtual void LogRewardAdBtnShow(const std::string& pos) = 0;
    virtual std::string GetConfigStr(const std::string& key) = 0;
    virtual int GetConfigInt(const std::string& key) = 0;
    virtual bool GetConfigBool(const std::string& key) = 0;
    virtual void Review() = 0;
    virtual void OpenPrivacyURL() = 0;
    virtual void OpenUserTermURL() = 0;
    virtual void OpenMoreGame() = 0;
    /// Opens the page in the browser, not through the native SDK.
    virtual void OpenUrlByBrowser(const std::string& url) = 0;
    virtual void OpenPolicyPop() = 0;
    virtual void Toast(const std::string& text) = 0;
    virtual void Shake(int shakeType, float intensity) = 0;
    // Differs from the next overload just in the listener's parameters: a lambda taking two picks
    // this one, a lambda taking three the other. A bare nullptr fits both and does not compile, so
    // an empty listener must be passed with its full std::function type.
    virtual void SetUserSourceListener(std::function<void(bool isOrganic, const std::string& userSource)> listener) = 0;
    virtual void SetUserSourceListener(
        std::function<void(bool isOrganic, const std::string& userSource, const std::string& campaignName)>
            listener) = 0;
    // One listener serves all the keys asked for; its first argument tells which switch the bool
    // belongs to.
    virtual void SetFunctionSwitchListener(const std::vector<FunctionType>& keys,
                                           std::function<void(FunctionType, bool)> listener) = 0;
    virtual void SetORVCommonCallback(std::function<void(CommonCallbackCode, const std::string&)> callback) = 0;
    virtual void SetLogEnable(bool enable) = 0;
    virtual void ShareTxt(const std::string& text) = 0;
    virtual void RegistAPNS() = 0;
    // notiId is the handle for later: RemoveNotification takes the same kind of id.
    virtual void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                                    int badge, const std::string& title, const std::string& subTitle) = 0;
    virtual void RemoveAllNotifications() = 0;
    virtual void RemoveNotification(const std::string& notiId) = 0;
};

}  // namespace lg
