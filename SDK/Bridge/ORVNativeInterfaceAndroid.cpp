/*
 * Carries out each bridge operation as a named call on one native SDK object, with the arguments
 * boxed as NativeValue. The calls funnel through CallNative, which turns exceptions into a log
 * line, and the typed forms around it unbox the answer or give an empty one. Init sets the order
 * at start-up: callback and version first, then the ad and common proxies, then the native init.
 * The static helpers work out the numbers and texts that cross, such as the vibration length and
 * the rectangle of a native ad, without touching the SDK object.
 */
#include "SDK/Bridge/ORVNativeInterfaceAndroid.h"

#include <cmath>
#include <limits>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Viewport.h"
#include "Engine/UI/CanvasSpace.h"
#include "Engine/UI/RectTransform.h"
#include "SDK/Bridge/AndroidAdCallbacks.h"
#include "SDK/Bridge/AndroidListenerCallbacks.h"
#include "SDK/Bridge/AndroidProxyCallback.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "SDK/ORVDebugger.h"

namespace lg {

using N = ORVNativeNames;

namespace {

std::shared_ptr<NativeObject> ObtainSdkObject(NativeRuntime& runtime) {
    // The class handle is released when this returns, also when the factory throws.
    std::unique_ptr<NativeClass> sdkClass = runtime.OpenClass(N::kSdkClass);
    std::shared_ptr<NativeObject> object = sdkClass->CallStaticObject(N::kFactory, {});
    if (!object) throw NativeError(std::string("the factory of ") + N::kSdkClass + " gave no object");
    return object;
}

// Converts the concrete proxy pointer to the base type before boxing, so that each setter can pass
// its own proxy class. The boxed value takes over the caller's share.
NativeValue Proxy(std::shared_ptr<NativeProxy> proxy) { return NativeValue(std::move(proxy)); }

}  // namespace

ORVNativeInterfaceAndroid::ORVNativeInterfaceAndroid(NativeRuntime& runtime)
    : nativeSdkObject(ObtainSdkObject(runtime)) {}

ORVNativeInterfaceAndroid::ORVNativeInterfaceAndroid(std::shared_ptr<NativeObject> nativeObject)
    : nativeSdkObject(std::move(nativeObject)) {}

// ---------------------------------------------------------------- native calls

std::optional<NativeValue> ORVNativeInterfaceAndroid::CallNative(const char* method, const NativeArgs& args) {
    // No exception leaves this function, so game code can call the bridge without a try block. The
    // empty optional means that the call failed, which differs from a call that answered a null
    // value.
    try {
        return nativeSdkObject->Call(method, args);
    } catch (const std::exception& e) {
        ORVDebugger::LogError("native call {} failed: {}", method, e.what());
    } catch (...) {
        // Reached by exceptions not derived from std::exception, which carry no text to log.
        ORVDebugger::LogError("native call {} failed", method);
    }
    return std::nullopt;
}

void ORVNativeInterfaceAndroid::SDKCall(const char* method, const NativeArgs& args) { CallNative(method, args); }

// False stands for a real false, a failed call and an answer of the wrong kind alike; only the log
// separates them.
bool ORVNativeInterfaceAndroid::SDKCallBool(const char* method, const NativeArgs& args) {
    std::optional<NativeValue> result = CallNative(method, args);
    if (!result) return false;
    if (const bool* b = result->Bool()) return *b;
    ORVDebugger::LogError("native call {} answered {} where a bool was due", method, KindName(result->GetKind()));
    return false;
}

int32_t ORVNativeInterfaceAndroid::SDKCallInt(const char* method, const NativeArgs& args) {
    std::optional<NativeValue> result = CallNative(method, args);
    if (!result) return 0;
    if (const int32_t* i = result->Int32()) return *i;
    ORVDebugger::LogError("native call {} answered {} where an int was due", method, KindName(result->GetKind()));
    return 0;
}

std::optional<std::string> ORVNativeInterfaceAndroid::SDKCallText(const char* method, const NativeArgs& args) {
    std::optional<NativeValue> result = CallNative(method, args);
    // A null answer is accepted as none without an error line, whereas a value of another kind is
    // logged below.
    if (!result || result->IsNull()) return std::nullopt;
    if (const std::string* t = result->Text()) return *t;
    ORVDebugger::LogError("native call {} answered {} where a text was due", method, KindName(result->GetKind()));
    return std::nullopt;
}

// ---------------------------------------------------------------- conversions

int32_t ORVNativeInterfaceAndroid::BannerEdge(ORVBannerAlign pos) {
    return pos == ORVBannerAlign::BannerCenterTopAlign ? 1 : 2;
}

// Example: type 1 with intensity 0.5 gives 2 * 0.5 * 10 = 10, plus 20 * 1 * 1, so 30. Type 0 with
// intensity -1 gives -10 + 0, which the last line raises to 0.
int64_t ORVNativeInterfaceAndroid::ShakeLength(int32_t shakeType, float intensity) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // Single precision, as the length has always been computed; the int64
    // step only keeps type + 1 from overflowing.
    const float p = float(int64_t(shakeType) + 1) * intensity * 10.0f;
    int64_t truncated = 0;
    // NaN has to be tested first: it fails both comparisons that follow and would reach the cast.
    // The range checks come before the cast because converting a float outside the int32 range is
    // undefined. The bound is written as 2^31 because a float cannot hold 2147483647 exactly.
    if (std::isnan(p)) truncated = 0;
    else if (p >= 2147483648.0f) truncated = kMax;
    else if (p <= -2147483648.0f) truncated = -kMax - 1;
    else truncated = int64_t(int32_t(p));
    const int64_t square = int64_t(shakeType) * int64_t(shakeType);  // at most 2^62
    // Comparing with kMax / 20 = 107374182 before multiplying avoids an int64 overflow, as 20 *
    // 2^62 would not fit. Type 10362 still passes (its square is 107371044), while 10363
    // saturates.
    const int64_t extra = square > kMax / 20 ? kMax : 20 * square;
    // Both parts lie within the int32 range by now, so the int64 sum cannot overflow and needs
    // only the final clamp.
    const int64_t sum = truncated + extra;
    return sum < 0 ? 0 : (sum > kMax ? kMax : sum);
}

// Keeps the order and any duplicates of the input; three keys give three names with two separators
// between them. An empty list gives an empty text.
std::string ORVNativeInterfaceAndroid::JoinFunctionKeys(const std::vector<FunctionType>& functionKeys) {
    std::string joined;
    for (FunctionType key : functionKeys) {
        if (!joined.empty()) joined += N::kFunctionKeySeparator;
        joined += ORVEnumName(key);
    }
    return joined;
}

// Example: on a screen 1920 high, corners (100, 1500) and (400, 1300) give left 100, top 420,
// width 300 and height 200. Taking absolute values keeps the size positive even if the corners
// come in swapped, as with a mirrored rectangle.
ORVNativeInterfaceAndroid::NativeAdRect ORVNativeInterfaceAndroid::NativeAdRectFrom(Vec2 topLeft, Vec2 bottomRight,
                                                                                   float screenHeight) {
    return {topLeft.x, screenHeight - topLeft.y, std::fabs(bottomRight.x - topLeft.x),
            std::fabs(bottomRight.y - topLeft.y)};
}

void ORVNativeInterfaceAndroid::ScreenCorners(const RectTransform& rect, const Camera* camera, Vec2& topLeft,
                                              Vec2& bottomRight, float& screenHeight) {
    Vec2 corners[4];  // bottom-left, top-left, top-right, bottom-right
    rect.CanvasCorners(corners);
    const Viewport& view = Screen::Current();
    // Must be set before toScreen runs, since the lambda captures it by reference and subtracts
    // from it.
    screenHeight = float(view.window.height);
    auto toScreen = [&](Vec2 corner) {
        // Window pixels (y down), then screen points (y up from the bottom edge).
        Vec2 pixel = camera ? camera->WorldToScreenPoint(corner) : CanvasSpace::ToPixels(corner, view);
        // NativeAdRectFrom turns y round again, so both must use the same height: on a screen 1920
        // high, pixel row 420 becomes 1500 here and 420 again there.
        return Vec2{pixel.x, screenHeight - pixel.y};
    };
    // Two opposite corners are enough to give position and size; the indexes follow the order
    // noted at the array.
    topLeft = toScreen(corners[1]);
    bottomRight = toScreen(corners[3]);
}

// ---------------------------------------------------------------- start-up

void ORVNativeInterfaceAndroid::Init(std::function<void()> initCallback) {
    ORVDebugger::LogDebug("ORV bridge: init");
    // The base stores the callback and sends the engine version, which therefore reaches the
    // native side before its init call.
    ORVNativeInterface::Init(std::move(initCallback));
    ORVDebugger::LogDebug("ORV bridge: banner callback");
    // The proxies are registered ahead of the native init, so an answer that comes right after it
    // finds its listener. Video, user-source and function-switch listeners are not part of this
    // sequence and need their own setter calls.
    SetBannerAdCallback(std::make_shared<AndroidBannerADORVAdCallback>());
    ORVDebugger::LogDebug("ORV bridge: interstitial callback");
    setInterstitalAdCallback(std::make_shared<AndroidInterADORVAdCallback>());
    ORVDebugger::LogDebug("ORV bridge: rewarded callback");
    SetRewardAdCallback(std::make_shared<AndroidRewardADORVAdCallback>());
    ORVDebugger::LogDebug("ORV bridge: common callback");
    SetSDKCommonCallback(std::make_shared<AndroidORVCommonCalllback>());
    ORVDebugger::LogDebug("ORV bridge: native init");
    // The proxy made here is what later runs the stored init callback, on success as well as on
    // failure.
    SDKCall(N::kInit, {Proxy(std::make_shared<AndroidProxyCallback>())});
    ORVDebugger::LogDebug("ORV bridge: init sent; the answer comes later");
}

void ORVNativeInterfaceAndroid::SetEngineSDKVersion(const std::string& sdkVersion) {
    SDKCall(N::kSetEngineSdkVersion, {N::kVersionTag, sdkVersion});
}

// ---------------------------------------------------------------- callbacks

void ORVNativeInterfaceAndroid::setInterstitalAdCallback(std::shared_ptr<AndroidInterADORVAdCallback> proxy) {
    SDKCall(N::kSetInterstitialAdCallback, {Proxy(std::move(proxy))});
}
// Shares its proxy class with the interstitial setter, but registers it under a native method of
// its own.
void ORVNativeInterfaceAndroid::setVideoAdCallback(std::shared_ptr<AndroidInterADORVAdCallback> proxy) {
    SDKCall(N::kSetVideoAdCallback, {Proxy(std::move(proxy))});
}
void ORVNativeInterfaceAndroid::SetBannerAdCallback(std::shared_ptr<AndroidBannerADORVAdCallback> proxy) {
    SDKCall(N::kSetBannerAdCallback, {Proxy(std::move(proxy))});
}
void ORVNativeInterfaceAndroid::SetRewardAdCallback(std::shared_ptr<AndroidRewardADORVAdCallback> proxy) {
    SDKCall(N::kSetRewardAdCallback, {Proxy(std::move(proxy))});
}
void ORVNativeInterfaceAndroid::SetSDKCommonCallback(std::shared_ptr<AndroidORVCommonCalllback> proxy) {
    SDKCall(N::kSetCommonCallback, {Proxy(std::move(proxy))});
}
void ORVNativeInterfaceAndroid::SetUserSourceCallback(std::shared_ptr<AndroidORVUserSourceCalllback> proxy) {
    SDKCall(N::kSetUserSourceCallback, {Proxy(std::move(proxy))});
}
// Goes out under the same native method name as the overload above; only the type of the proxy
// tells the two apart.
void ORVNativeInterfaceAndroid::SetUserSourceCallback(
    std::shared_ptr<AndroidORVUserSourceCalllbackWithCampaignName> proxy) {
    SDKCall(N::kSetUserSourceCallback, {Proxy(std::move(proxy))});
}
void ORVNativeInterfaceAndroid::SetFunctionSwitchCalllback(const std::vector<FunctionType>& functionKeys,
                                                           std::shared_ptr<AndroidFunctionSwitchCalllback> proxy) {
    // All keys cross as one text. The answers come back one switch at a time, by name, and the
    // proxy parses each name into a FunctionType.
    SDKCall(N::kSetFunctionSwitchCallback, {JoinFunctionKeys(functionKeys), Proxy(std::move(proxy))});
}

// ---------------------------------------------------------------- ads

void ORVNativeInterfaceAndroid::showRewardAd(const std::string& adPos, int32_t itemCount) {
    SDKCall(N::kShowRewardAd, {adPos, itemCount});
}
// Uses the same native method as the two-argument form, with the extra event values added as a
// Java hash map.
void ORVNativeInterfaceAndroid::showRewardAd(const std::string& adPos, int32_t itemCount,
                                             const ORVEventMap& extraEvent) {
    SDKCall(N::kShowRewardAd, {adPos, itemCount, Analytics::ToJavaHashMap(extraEvent)});
}
void ORVNativeInterfaceAndroid::showVideoAd(const std::string& adPos, int32_t itemCount) {
    SDKCall(N::kShowVideoAd, {adPos, itemCount});
}
void ORVNativeInterfaceAndroid::showInterstitialAd(const std::string& adPos, IVADType ivType) {
    // The enum crosses as its number, so changing the enumerator values changes what the native
    // side receives.
    SDKCall(N::kShowInterstitialAd, {adPos, int32_t(ivType)});
}
void ORVNativeInterfaceAndroid::showInterstitialAd() { SDKCall(N::kShowInterstitialAd); }
void ORVNativeInterfaceAndroid::showBannerAd(ORVBannerAlign pos) { SDKCall(N::kShowBannerAd, {BannerEdge(pos)}); }
void ORVNativeInterfaceAndroid::hideBannerAd() { SDKCall(N::kHideBannerAd); }

void ORVNativeInterfaceAndroid::ShowNativeAd(RectTransform* pRect, Camera* pCam, const std::string& pAdPos) {
    // Only the rectangle is required. A null camera is a valid input and makes ScreenCorners use
    // the overlay canvas mapping.
    if (!pRect) {
        ORVDebugger::LogWarning("ORV bridge: a native ad at '{}' without a rectangle; not shown", pAdPos);
        return;
    }
    Vec2 topLeft, bottomRight;
    float screenHeight = 0;
    // The rectangle is measured once, at this call; nothing here passes on a later move of the UI
    // element or a change of the window size.
    ScreenCorners(*pRect, pCam, topLeft, bottomRight, screenHeight);
    const NativeAdRect r = NativeAdRectFrom(topLeft, bottomRight, screenHeight);
    SDKCall(N::kShowNativeAd, {pAdPos, r.left, r.top, r.width, r.height});
}
void ORVNativeInterfaceAndroid::RemoveNativeAd() { SDKCall(N::kRemoveNativeAd); }

// For these readiness checks, a failed call reads as not ready.
bool ORVNativeInterfaceAndroid::isBannerAdReady() { return SDKCallBool(N::kIsBannerAdReady); }
bool ORVNativeInterfaceAndroid::isVideoAdReady() { return SDKCallBool(N::kIsVideoAdReady); }
bool ORVNativeInterfaceAndroid::isRewardAdReady() { return SDKCallBool(N::kIsRewardAdReady); }
bool ORVNativeInterfaceAndroid::isInterstitialAdReady() { return SDKCallBool(N::kIsInterstitialAdReady); }
bool ORVNativeInterfaceAndroid::IsReadyNativeAd() { return SDKCallBool(N::kIsNativeAdReady); }
void ORVNativeInterfaceAndroid::loadVideoAD() { SDKCall(N::kLoadVideoAd); }
void ORVNativeInterfaceAndroid::loadRewardAD() { SDKCall(N::kLoadRewardAd); }
void ORVNativeInterfaceAndroid::loadInterstitialAD() { SDKCall(N::kLoadInterstitialAd); }

// ---------------------------------------------------------------- analytics

void ORVNativeInterfaceAndroid::onEvent(const std::string& eventName) { SDKCall(N::kOnEvent, {eventName}); }
// The onEvent forms share one native method name and differ in the arguments passed. Keys and
// values alternate after the event name, so their order matters.
void ORVNativeInterfaceAndroid::onEvent(const std::string& eventName, const std::string& key01,
                                        const std::string& value01) {
    SDKCall(N::kOnEvent, {eventName, key01, value01});
}
void ORVNativeInterfaceAndroid::onEvent(const std::string& eventName, const std::string& key01,
                                        const std::string& value01, const std::string& key02,
                                        const std::string& value02) {
    SDKCall(N::kOnEvent, {eventName, key01, value01, key02, value02});
}
void ORVNativeInterfaceAndroid::onEvent(const std::string& eventName, const ORVEventMap& keyValues) {
    SDKCall(N::kOnEvent, {eventName, Analytics::ToJavaHashMap(keyValues)});
}
void ORVNativeInterfaceAndroid::LevelStart(const std::string& levelId) { SDKCall(N::kLevelStart, {levelId}); }
// The result crosses as the enum's number, as does the tracking event below.
void ORVNativeInterfaceAndroid::LevelEnd(const std::string& levelId, StageResult stageResult) {
    SDKCall(N::kLevelEnd, {levelId, int32_t(stageResult)});
}
void ORVNativeInterfaceAndroid::LogTrackingEvent(TrackingEventType eventType) {
    SDKCall(N::kLogTrackingEvent, {int32_t(eventType)});
}

// ---------------------------------------------------------------- remote configuration

// The read's line names the key only: defaults and remote values may be
// texts meant for players or for the service, never for a log.
int32_t ORVNativeInterfaceAndroid::GetConfigInt(const std::string& key, int32_t defaultValue) {
    ORVDebugger::LogDebug("ORV bridge: config read | {}", key);
    // The default is handed to the native side and not applied here: if the call itself fails, the
    // result is 0 whatever defaultValue is. GetConfigBool likewise gives false.
    return SDKCallInt(N::kGetConfigInt, {key, defaultValue});
}
bool ORVNativeInterfaceAndroid::GetConfigBool(const std::string& key, bool defaultValue) {
    ORVDebugger::LogDebug("ORV bridge: config read | {}", key);
    return SDKCallBool(N::kGetConfigBool, {key, defaultValue});
}
std::optional<std::string> ORVNativeInterfaceAndroid::GetConfigString(const std::string& key,
                                                                      const std::string& defaultValue) {
    ORVDebugger::LogDebug("ORV bridge: config read | {}", key);
    // Unlike the int and bool reads, a failure stays visible to the caller as none, so the caller
    // can choose its own fallback.
    return SDKCallText(N::kGetConfigString, {key, defaultValue});
}
std::optional<std::string> ORVNativeInterfaceAndroid::GetChannel() { return SDKCallText(N::kGetChannel); }

// ---------------------------------------------------------------- services

void ORVNativeInterfaceAndroid::SetLogEnable(bool enable) { SDKCall(N::kSetLogEnable, {enable}); }
void ORVNativeInterfaceAndroid::SetShowSDKToast(bool useSDKToast) { SDKCall(N::kSetShowSdkToast, {useSDKToast}); }
void ORVNativeInterfaceAndroid::shake(int32_t shakeType, float intensity) {
    // The length stays int64_t when boxed, although it never exceeds 2147483647; narrowing it
    // would change the kind of the argument that crosses.
    SDKCall(N::kShake, {ShakeLength(shakeType, intensity)});
}
void ORVNativeInterfaceAndroid::cancelShake() { SDKCall(N::kCancelShake); }
void ORVNativeInterfaceAndroid::toast(const std::string& content) { SDKCall(N::kToast, {content}); }
// The native dialog shows the title alone.
void ORVNativeInterfaceAndroid::dialogTips(const std::string& titleStr, const std::string&) {
    // Sends the same native call as toast, with the title as its text.
    SDKCall(N::kToast, {titleStr});
}
void ORVNativeInterfaceAndroid::Review() { SDKCall(N::kReview); }
void ORVNativeInterfaceAndroid::ShareTxt(const std::string& shareTxt) { SDKCall(N::kShareText, {shareTxt}); }
// The URL is passed on unchanged. Like the other calls without a result, a failure shows only in
// the log and the caller is not told.
void ORVNativeInterfaceAndroid::openWebUrl(const std::string& url) { SDKCall(N::kOpenWebUrl, {url}); }
void ORVNativeInterfaceAndroid::openUrlBrowser(const std::string& url) { SDKCall(N::kOpenUrlBrowser, {url}); }
void ORVNativeInterfaceAndroid::OpenPrivacyURL() { SDKCall(N::kOpenPrivacyUrl); }
void ORVNativeInterfaceAndroid::OpenPolicyPop() { SDKCall(N::kOpenPolicyPop); }
void ORVNativeInterfaceAndroid::OpenUserTermURL() { SDKCall(N::kOpenUserTermUrl); }
void ORVNativeInterfaceAndroid::OpenMoreGame() { SDKCall(N::kOpenMoreGame); }
void ORVNativeInterfaceAndroid::pushMsg() { SDKCall(N::kPushMsg); }
void ORVNativeInterfaceAndroid::RegistNotification(const std::string& notiId, const std::string& body,
                                                   const std::string& fireDate, int32_t badge,
                                                   const std::string& title, const std::string& subTitle) {
    // The badge is the one number among five texts, so a swap of two texts would still compile;
    // keep the order body, date, badge, title, subtitle. The date text is not parsed or checked
    // here.
    SDKCall(N::kRegistNotification, {notiId, body, fireDate, badge, title, subTitle});
}
void ORVNativeInterfaceAndroid::RemoveNotification(const std::string& notiId) {
    SDKCall(N::kRemoveNotification, {notiId});
}
void ORVNativeInterfaceAndroid::RemoveAllNotifications() { SDKCall(N::kRemoveAllNotifications); }
// Remote notifications are registered by the native side itself on this platform.
void ORVNativeInterfaceAndroid::RegistAPNS() {}

}  // namespace lg
