/*
 * Carries out the SDK calls by way of the native bridge. Listeners and ad callbacks are stored in
 * ORVSDKCallback, apart from the focus and reward-click listeners, which go straight to the
 * bridge; storing comes before the bridge call, so that an answer finds its function.
 * Configuration reads take a fallback from defaultConfigs, which InitSDK fills, and pass it along
 * with the key. Analytics calls write a debug line and then send the event.
 */
#include "SDK/ORVSDKNative.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/UrlOpener.h"
#include "Framework/Config/BlankText.h"
#include "Framework/Config/SheetGenCommonFunc.h"
#include "SDK/Bridge/AndroidListenerCallbacks.h"
#include "SDK/Bridge/ORVNativeInterface.h"
#include "SDK/Bridge/ORVSDKCallback.h"
#include "SDK/ORVDebugger.h"

namespace lg {

ORVNativeInterface& ORVSDKNative::Bridge() { return *ORVNativeInterface::Instance(); }

// ---------------------------------------------------------------- start-up and listeners

void ORVSDKNative::InitSDK(Action initCallback) {
    // The defaults must be in place before the native init, whose callback may lead to code that
    // reads the configuration.
    SetOnlineConfigInit();
    Bridge().Init(std::move(initCallback));
}

void ORVSDKNative::SetOnlineConfigInit() {
    // Copies integers and texts alike, under the names they have in ORVParams. Until this has run,
    // GetConfigDefaultValue finds no entry and yields the blank text.
    for (const auto& [key, value] : ORVParams::defaultParams()) defaultConfigs.emplace(key, value);
}

void ORVSDKNative::SetGameFocusListener(std::function<void(bool)> listener) {
    Bridge().SetGameFocusListener(std::move(listener));
}

void ORVSDKNative::SetRewardClickListener(Action listener) { Bridge().SetRewardClickListener(std::move(listener)); }

// The function stays in ORVSDKCallback, while the bridge gets a listener object built without
// arguments. Storing comes first so that an answer given during registration isn't lost. Naming
// UserSourceFn keeps this two-argument form apart from the three-argument one below, which also
// registers a different listener class.
void ORVSDKNative::SetUserSourceListener(std::function<void(bool, const std::string&)> listener) {
    ORVSDKCallback::SetORVUserSourceCallback(ORVSDKCallback::UserSourceFn(std::move(listener)));
    Bridge().SetUserSourceCallback(std::make_shared<AndroidORVUserSourceCalllback>());
}

void ORVSDKNative::SetUserSourceListener(
    std::function<void(bool, const std::string&, const std::string&)> listener) {
    ORVSDKCallback::SetORVUserSourceCallback(ORVSDKCallback::UserSourceWithCampaignFn(std::move(listener)));
    Bridge().SetUserSourceCallback(std::make_shared<AndroidORVUserSourceCalllbackWithCampaignName>());
}

// One function serves all the keys; its first argument tells it which switch is being answered.
void ORVSDKNative::SetFunctionSwitchListener(const std::vector<FunctionType>& keys,
                                             std::function<void(FunctionType, bool)> listener) {
    ORVSDKCallback::SetFunctionSwitchCalllback(std::move(listener));
    Bridge().SetFunctionSwitchCalllback(keys, std::make_shared<AndroidFunctionSwitchCalllback>());
}

void ORVSDKNative::SetORVCommonCallback(std::function<void(CommonCallbackCode, const std::string&)> callback) {
    ORVSDKCallback::SetORVCommonCallback(std::move(callback));
    Bridge().SetSDKCommonCallback(std::make_shared<AndroidORVCommonCalllback>());
}

void ORVSDKNative::SetLogEnable(bool enable) { Bridge().SetLogEnable(enable); }
void ORVSDKNative::SetEngineSDKVersion(const std::string& version) { Bridge().SetEngineSDKVersion(version); }

// An absent text gives None, and so does one that matches no value name or number. "GooglePlay"
// and "3" both give GooglePlay, but "googleplay" gives None, because names are matched with their
// case.
AppChannel ORVSDKNative::GetChannel() {
    std::optional<std::string> first = Bridge().GetChannel();
    Log::Debug("ORVSDKNative: channel {}", first ? *first : std::string("(none)"));
    std::optional<std::string> text = Bridge().GetChannel();
    if (!text) return AppChannel::None;
    // The bridge's own text for this channel has to become the value name before the parse, which
    // then yields AndroidRoot (10000).
    if (*text == kRootChannelText) *text = "AndroidRoot";
    return ParseORVEnum<AppChannel>(*text).value_or(AppChannel::None);
}

// ---------------------------------------------------------------- ads

void ORVSDKNative::RemoveNativeAd() { Bridge().RemoveNativeAd(); }
bool ORVSDKNative::IsReadyNativeAd() { return Bridge().IsReadyNativeAd(); }
void ORVSDKNative::ShowNativeAd(RectTransform* pRect, Camera* pCam, const std::string& pAdPos) {
    Bridge().ShowNativeAd(pRect, pCam, pAdPos);
}
void ORVSDKNative::ShowBanner(ORVBannerAlign align) { Bridge().showBannerAd(align); }
void ORVSDKNative::HideBanner() { Bridge().hideBannerAd(); }

void ORVSDKNative::ShowInterstitialAd(ORVIVAdPositionName adPos, Action callback, IVADType ivType) {
    // There is one slot for this callback, so a second show replaces a callback that is still
    // waiting. It is filled before the bridge call so that an answer given during the call finds
    // it.
    ORVSDKCallback::interstitialDoneCallback = std::move(callback);
    Bridge().showInterstitialAd(PositionName(adPos), ivType);
}

void ORVSDKNative::ShowRewardAd(ORVRVPositionName adPos, std::function<void(bool)> rewardCallback,
                                Action showFailedCallback) {
    // Both slots are overwritten on each show, even with empty functions, so no callback of an
    // earlier rewarded ad is left to run for this one.
    ORVSDKCallback::rewardResultCallback = std::move(rewardCallback);
    ORVSDKCallback::rewardShowFailedCallback = std::move(showFailedCallback);
    Bridge().showRewardAd(PositionName(adPos), -1);
}

void ORVSDKNative::SetShowSDKToast(bool show) { Bridge().SetShowSDKToast(show); }
bool ORVSDKNative::IsReadyRewardAd() { return Bridge().isRewardAdReady(); }
bool ORVSDKNative::IsReadyInterstitialAd() { return Bridge().isInterstitialAdReady(); }

// ---------------------------------------------------------------- analytics

void ORVSDKNative::LogEvent(const std::string& eventSort) {
    ORVDebugger::LogDebug("ORVSDKNative: event {}", eventSort);
    Bridge().onEvent(eventSort);
}

void ORVSDKNative::LogEvent(const std::string& eventSort, const std::string& key, const std::string& value) {
    // The line names the key but not the value. The two-pair form below does the same, and the map
    // form gives just the number of entries.
    ORVDebugger::LogDebug("ORVSDKNative: event {} ({})", eventSort, key);
    Bridge().onEvent(eventSort, key, value);
}

void ORVSDKNative::LogEvent(const std::string& eventSort, const std::string& key01, const std::string& value01,
                            const std::string& key02, const std::string& value02) {
    ORVDebugger::LogDebug("ORVSDKNative: event {} ({}, {})", eventSort, key01, key02);
    Bridge().onEvent(eventSort, key01, value01, key02, value02);
}

void ORVSDKNative::LogEvent(const std::string& eventSort, const ORVEventMap& eventDic) {
    ORVDebugger::LogDebug("ORVSDKNative: event {} with {} entries", eventSort, eventDic.size());
    Bridge().onEvent(eventSort, eventDic);
}

void ORVSDKNative::LevelStart(int level) { LevelStart(std::to_string(level)); }

void ORVSDKNative::LevelStart(const std::string& level) {
    ORVDebugger::LogDebug("ORVSDKNative: level {} starts", level);
    Bridge().LevelStart(level);
}

bool ORVSDKNative::LevelEnd(int level, StageResult result) { return LevelEnd(std::to_string(level), result); }

// The result is logged by name, such as "StageFail", while the bridge receives the enum value.
// Passes are counted in ORVSDKManager, so a call made directly on this object counts none.
bool ORVSDKNative::LevelEnd(const std::string& level, StageResult result) {
    ORVDebugger::LogDebug("ORVSDKNative: level {} ends, {}", level, ORVEnumName(result));
    Bridge().LevelEnd(level, result);
    return true;
}

// Goes out as a general event, with the position as the value of a fixed key, so it needs no
// bridge method of its own.
void ORVSDKNative::LogRewardAdBtnShow(const std::string& pos) {
    ORVDebugger::LogDebug("ORVSDKNative: rewarded button at {}", pos);
    Bridge().onEvent(kRewardBtnEvent, kRewardBtnKey, pos);
}

void ORVSDKNative::LogTrackingEvent(TrackingEventType type) {
    ORVDebugger::LogDebug("ORVSDKNative: tracking {}", ORVEnumName(type));
    Bridge().LogTrackingEvent(type);
}

// ---------------------------------------------------------------- remote configuration

std::string ORVSDKNative::GetConfigDefaultValue(const std::string& key) const {
    // Starting from the blank text lets an unknown key still yield a string. An integer default
    // leaves as decimal text, which the number readers parse back: InviteCount is stored as 20, is
    // returned as "20" and becomes 20 again.
    std::string text(kBlankText);
    if (auto it = defaultConfigs.find(key); it != defaultConfigs.end()) {
        if (const int32_t* number = std::get_if<int32_t>(&it->second)) text = std::to_string(*number);
        else text = std::get<std::string>(it->second);
    }
    Log::Debug("ORVSDKNative: the default of {} is looked up", key);
    return text;
}

// For "ShowReviewLevel" the default 6 goes to the bridge as the fallback. A default that doesn't
// parse as an integer counts as 0.
int ORVSDKNative::GetConfigInt(const std::string& key) {
    const int fallback = SheetGenCommonFunc::TryParseInt(GetConfigDefaultValue(key)).value_or(0);
    const int result = Bridge().GetConfigInt(key, fallback);
    ORVDebugger::LogDebug("ORVSDKNative: remote integer {} read", key);
    return result;
}

// A non-zero default counts as true: Level_InterSwitch at 2 falls back to true, HasBlock at 0 to
// false.
bool ORVSDKNative::GetConfigBool(const std::string& key) {
    const int fallback = SheetGenCommonFunc::TryParseInt(GetConfigDefaultValue(key)).value_or(0);
    const bool result = Bridge().GetConfigBool(key, fallback != 0);
    ORVDebugger::LogDebug("ORVSDKNative: remote flag {} read", key);
    return result;
}

std::string ORVSDKNative::GetConfigStr(const std::string& key) {
    std::string fallback = GetConfigDefaultValue(key);
    std::optional<std::string> result = Bridge().GetConfigString(key, fallback);
    ORVDebugger::LogDebug("ORVSDKNative: remote text {} read{}", key, result ? "" : "; the default stands");
    // Callers split the text or show it: a failed read answers the default, not nothing.
    return result ? *result : fallback;
}

// ---------------------------------------------------------------- services

void ORVSDKNative::Review() {
    ORVDebugger::LogDebug("ORVSDKNative: review");
    Bridge().Review();
}
void ORVSDKNative::OpenPrivacyURL() {
    ORVDebugger::LogDebug("ORVSDKNative: privacy page");
    Bridge().OpenPrivacyURL();
}
void ORVSDKNative::OpenUserTermURL() {
    ORVDebugger::LogDebug("ORVSDKNative: user terms page");
    Bridge().OpenUserTermURL();
}
void ORVSDKNative::OpenMoreGame() {
    ORVDebugger::LogDebug("ORVSDKNative: more games");
    Bridge().OpenMoreGame();
}
// Uses the engine's URL opener instead of the bridge, and keeps the address out of the log line.
void ORVSDKNative::OpenUrlByBrowser(const std::string& url) {
    ORVDebugger::LogDebug("ORVSDKNative: a page in the browser");
    OpenUrl(url);
}
void ORVSDKNative::OpenPolicyPop() {
    ORVDebugger::LogDebug("ORVSDKNative: policy pop-up");
    Bridge().OpenPolicyPop();
}
void ORVSDKNative::Toast(const std::string& text) { Bridge().toast(text); }
void ORVSDKNative::Shake(int shakeType, float intensity) { Bridge().shake(shakeType, intensity); }
void ORVSDKNative::ShareTxt(const std::string& text) { Bridge().ShareTxt(text); }
void ORVSDKNative::RegistAPNS() { Bridge().RegistAPNS(); }
// Five of the six arguments are texts, so swapping two of them would still compile; keep the order
// the same here, in ORVSDKManager and in the bridge call.
void ORVSDKNative::RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                                      int badge, const std::string& title, const std::string& subTitle) {
    Bridge().RegistNotification(notiId, body, fireDate, badge, title, subTitle);
}
void ORVSDKNative::RemoveAllNotifications() { Bridge().RemoveAllNotifications(); }
void ORVSDKNative::RemoveNotification(const std::string& notiId) { Bridge().RemoveNotification(notiId); }

}  // namespace lg
