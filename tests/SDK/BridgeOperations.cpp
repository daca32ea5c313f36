/*
 * Builds the table that pairs operations of the native bridge with the described native calls
 * expected from them. A row holds a name for messages, a closure that runs one operation on the
 * bridge it is given, and the calls in the order they must arrive. Building the table runs
 * nothing: the closures act when a test passes them a bridge, and they make their callback proxies
 * at that moment. The expected texts spell out argument types as well as values, so a changed
 * integer width or a bool sent as a number shows up as a different text.
 */
#include "tests/SDK/BridgeOperations.h"

#include <cmath>

#include "SDK/Bridge/AndroidAdCallbacks.h"
#include "SDK/Bridge/AndroidListenerCallbacks.h"

namespace lg::test {
namespace {
// Interface name that the banner, interstitial and video callbacks share, so those rows check the
// interface of the proxy and not which callback class made it. It is joined through
// `std::string(...)` because two plain character pointers cannot be added. Rewarded ads use an
// interface of their own, spelled out in their rows.
constexpr const char* kAd = "proxy:com.lineguard.sdk.AdCallback";
}  // namespace

// The overlay row captures `rect` as a bare pointer, so the rectangle must still exist when that
// row's operation runs, not just while the table is built. The expected numbers follow from its
// size and centring: x is (720 - 400) / 2 = 160 and y is (1280 - 300) / 2 = 490, then come the
// width and height. Another size or place for the rectangle needs new numbers in that row.
std::vector<BridgeOpRow> BridgeOperations(RectTransform* rect) {
    using F = FunctionType;
    // Makes a new switch callback on each call, so an operation that is run again does not reuse
    // the proxy of an earlier run. The rows copy this small closure, which keeps it valid after
    // the function returns.
    auto fs = [] { return std::make_shared<AndroidFunctionSwitchCalllback>(); };
    // An empty list means that the operation must send nothing: a missing rectangle, `RegistAPNS`,
    // and the focus and click listeners. Some rows pin a conversion. Switch names are joined with
    // commas in the given order, and no names give an empty text. A banner place that is neither
    // top nor bottom, here `ORVBannerAlign(1)`, goes out as 2 like bottom. `dialogTips` goes out
    // as `toast`. A NaN given to `shake` still yields a definite number, 20. `Init` sends six
    // calls, with the callback registrations before `init` itself.
    return {
        {"openWebUrl", [](auto& b) { b.openWebUrl("https://example.org/a"); }, {"openWebUrl(text:https://example.org/a)"}},
        {"onEvent map", [](auto& b) { b.onEvent("win", ORVEventMap{{"level", "7"}, {"stars", "3"}}); },
         {"onEvent(text:win, map{level=text:7, stars=text:3})"}},
        {"onEvent empty map", [](auto& b) { b.onEvent("win", ORVEventMap{}); }, {"onEvent(text:win, map{})"}},
        {"RegistNotification", [](auto& b) { b.RegistNotification("n1", "Come back", "2030-01-01", 3, "Hi", "Sub"); },
         {"registNotification(text:n1, text:Come back, text:2030-01-01, i32:3, text:Hi, text:Sub)"}},
        {"Review", [](auto& b) { b.Review(); }, {"review()"}},
        {"Init", [](auto& b) { b.Init([] {}); },
         {"setEngineSdkVersion(text:lineguard-engine, text:1.0.0)", std::string("setBannerAdCallback(") + kAd + ")",
          std::string("setInterstitialAdCallback(") + kAd + ")",
          "setRewardAdCallback(proxy:com.lineguard.sdk.RewardAdCallback)",
          "setCommonCallback(proxy:com.lineguard.sdk.CommonCallback)", "init(proxy:com.lineguard.sdk.InitCallback)"}},
        {"pushMsg", [](auto& b) { b.pushMsg(); }, {"pushMsg()"}},
        {"ShowNativeAd overlay", [rect](auto& b) { b.ShowNativeAd(rect, nullptr, "Native_Win"); },
         {"showNativeAd(text:Native_Win, f32:160, f32:490, f32:400, f32:300)"}},
        {"ShowNativeAd without a rectangle", [](auto& b) { b.ShowNativeAd(nullptr, nullptr, "Native_Win"); }, {}},
        {"setInterstitalAdCallback",
         [](auto& b) { b.setInterstitalAdCallback(std::make_shared<AndroidInterADORVAdCallback>()); },
         {std::string("setInterstitialAdCallback(") + kAd + ")"}},
        {"LevelEnd", [](auto& b) { b.LevelEnd("100005", StageResult::StageBack); }, {"levelEnd(text:100005, i32:3)"}},
        {"SetEngineSDKVersion", [](auto& b) { b.SetEngineSDKVersion("2.0"); },
         {"setEngineSdkVersion(text:lineguard-engine, text:2.0)"}},
        {"showRewardAd", [](auto& b) { b.showRewardAd("RV_Get_Tips", -1); }, {"showRewardAd(text:RV_Get_Tips, i32:-1)"}},
        {"SetLogEnable", [](auto& b) { b.SetLogEnable(true); }, {"setLogEnable(bool:true)"}},
        {"openUrlBrowser", [](auto& b) { b.openUrlBrowser("https://example.org"); },
         {"openUrlBrowser(text:https://example.org)"}},
        {"loadVideoAD", [](auto& b) { b.loadVideoAD(); }, {"loadVideoAd()"}},
        {"shake", [](auto& b) { b.shake(2, 0.3f); }, {"shake(i64:89)"}},
        {"shake NaN", [](auto& b) { b.shake(1, std::nanf("")); }, {"shake(i64:20)"}},
        {"RemoveAllNotifications", [](auto& b) { b.RemoveAllNotifications(); }, {"removeAllNotifications()"}},
        {"OpenPrivacyURL", [](auto& b) { b.OpenPrivacyURL(); }, {"openPrivacyUrl()"}},
        {"setVideoAdCallback", [](auto& b) { b.setVideoAdCallback(std::make_shared<AndroidInterADORVAdCallback>()); },
         {std::string("setVideoAdCallback(") + kAd + ")"}},
        {"showInterstitialAd", [](auto& b) { b.showInterstitialAd("IV_Success", IVADType::iv8); },
         {"showInterstitialAd(text:IV_Success, i32:7)"}},
        {"loadRewardAD", [](auto& b) { b.loadRewardAD(); }, {"loadRewardAd()"}},
        {"SetBannerAdCallback", [](auto& b) { b.SetBannerAdCallback(std::make_shared<AndroidBannerADORVAdCallback>()); },
         {std::string("setBannerAdCallback(") + kAd + ")"}},
        {"cancelShake", [](auto& b) { b.cancelShake(); }, {"cancelShake()"}},
        {"SetUserSourceCallback", [](auto& b) { b.SetUserSourceCallback(std::make_shared<AndroidORVUserSourceCalllback>()); },
         {"setUserSourceCallback(proxy:com.lineguard.sdk.UserSourceCallback)"}},
        {"dialogTips sends the title alone", [](auto& b) { b.dialogTips("A", "B"); }, {"toast(text:A)"}},
        {"LevelStart", [](auto& b) { b.LevelStart("100001"); }, {"levelStart(text:100001)"}},
        {"SetFunctionSwitchCalllback two", [fs](auto& b) { b.SetFunctionSwitchCalllback({F::Function_wangz, F::Function_bing}, fs()); },
         {"setFunctionSwitchCallback(text:Function_wangz,Function_bing, proxy:com.lineguard.sdk.FunctionSwitchCallback)"}},
        {"SetFunctionSwitchCalllback one", [fs](auto& b) { b.SetFunctionSwitchCalllback({F::Function_other3}, fs()); },
         {"setFunctionSwitchCallback(text:Function_other3, proxy:com.lineguard.sdk.FunctionSwitchCallback)"}},
        {"SetFunctionSwitchCalllback none", [fs](auto& b) { b.SetFunctionSwitchCalllback({}, fs()); },
         {"setFunctionSwitchCallback(text:, proxy:com.lineguard.sdk.FunctionSwitchCallback)"}},
        {"SetUserSourceCallback campaign",
         [](auto& b) { b.SetUserSourceCallback(std::make_shared<AndroidORVUserSourceCalllbackWithCampaignName>()); },
         {"setUserSourceCallback(proxy:com.lineguard.sdk.UserSourceCampaignCallback)"}},
        {"showInterstitialAd plain", [](auto& b) { b.showInterstitialAd(); }, {"showInterstitialAd()"}},
        {"SetGameFocusListener", [](auto& b) { b.SetGameFocusListener([](bool) {}); }, {}},
        {"RemoveNativeAd", [](auto& b) { b.RemoveNativeAd(); }, {"removeNativeAd()"}},
        {"showRewardAd extra", [](auto& b) { b.showRewardAd("RV_Get_Skin", -1, ORVEventMap{{"skin", "4"}}); },
         {"showRewardAd(text:RV_Get_Skin, i32:-1, map{skin=text:4})"}},
        {"OpenMoreGame", [](auto& b) { b.OpenMoreGame(); }, {"openMoreGame()"}},
        {"onEvent two pairs", [](auto& b) { b.onEvent("e", "k1", "v1", "k2", "v2"); },
         {"onEvent(text:e, text:k1, text:v1, text:k2, text:v2)"}},
        {"loadInterstitialAD", [](auto& b) { b.loadInterstitialAD(); }, {"loadInterstitialAd()"}},
        {"showBannerAd top", [](auto& b) { b.showBannerAd(ORVBannerAlign::BannerCenterTopAlign); }, {"showBannerAd(i32:1)"}},
        {"showBannerAd bottom", [](auto& b) { b.showBannerAd(ORVBannerAlign::BannerCenterBottomAlign); }, {"showBannerAd(i32:2)"}},
        {"showBannerAd other", [](auto& b) { b.showBannerAd(ORVBannerAlign(1)); }, {"showBannerAd(i32:2)"}},
        {"hideBannerAd", [](auto& b) { b.hideBannerAd(); }, {"hideBannerAd()"}},
        {"onEvent name", [](auto& b) { b.onEvent("start"); }, {"onEvent(text:start)"}},
        {"OpenPolicyPop", [](auto& b) { b.OpenPolicyPop(); }, {"openPolicyPop()"}},
        {"OpenUserTermURL", [](auto& b) { b.OpenUserTermURL(); }, {"openUserTermUrl()"}},
        {"SetRewardAdCallback", [](auto& b) { b.SetRewardAdCallback(std::make_shared<AndroidRewardADORVAdCallback>()); },
         {"setRewardAdCallback(proxy:com.lineguard.sdk.RewardAdCallback)"}},
        {"RemoveNotification", [](auto& b) { b.RemoveNotification("n1"); }, {"removeNotification(text:n1)"}},
        {"ShareTxt", [](auto& b) { b.ShareTxt("join me"); }, {"shareText(text:join me)"}},
        {"SetSDKCommonCallback", [](auto& b) { b.SetSDKCommonCallback(std::make_shared<AndroidORVCommonCalllback>()); },
         {"setCommonCallback(proxy:com.lineguard.sdk.CommonCallback)"}},
        {"LogTrackingEvent", [](auto& b) { b.LogTrackingEvent(TrackingEventType::FirstOperateGame); }, {"logTrackingEvent(i32:2)"}},
        {"SetShowSDKToast", [](auto& b) { b.SetShowSDKToast(false); }, {"setShowSdkToast(bool:false)"}},
        {"RegistAPNS makes no call", [](auto& b) { b.RegistAPNS(); }, {}},
        {"showVideoAd", [](auto& b) { b.showVideoAd("RV_MMO", -1); }, {"showVideoAd(text:RV_MMO, i32:-1)"}},
        {"SetRewardClickListener", [](auto& b) { b.SetRewardClickListener([] {}); }, {}},
        {"onEvent one pair", [](auto& b) { b.onEvent("e", "k", "v"); }, {"onEvent(text:e, text:k, text:v)"}},
        {"toast", [](auto& b) { b.toast("hello"); }, {"toast(text:hello)"}},
    };
}

}  // namespace lg::test
