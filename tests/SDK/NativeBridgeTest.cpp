// The native bridge: what each operation sends to the native SDK object
// (method, typed arguments, order), what it answers, and what a failing call
// answers.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "SDK/Bridge/AndroidAdCallbacks.h"
#include "SDK/Bridge/AndroidListenerCallbacks.h"
#include "SDK/Bridge/ORVNativeInterfaceAndroid.h"
#include "SDK/Bridge/ORVSDKCallback.h"
#include "support/UIRect.h"
#include "tests/SDK/BridgeFixture.h"

namespace lg::test {
namespace {

using Op = std::function<void(ORVNativeInterface&)>;

struct OpRow {
    const char* name;
    Op op;
    std::vector<std::string> sent;  // described native calls, in order
};

constexpr const char* kAd = "proxy:com.lineguard.sdk.AdCallback";

std::string Method(const std::string& described) { return described.substr(0, described.find('(')); }

class NativeBridgeTest : public BridgeTest {
protected:
    /// A 400 x 300 rectangle in the middle of the 720 x 1280 design window.
    RectTransform* MiddleRect() {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        return MakeRect(canvas, "NativeArea", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300});
    }

    std::vector<OpRow> Rows() {
        RectTransform* rect = MiddleRect();
        using F = FunctionType;
        auto fs = [] { return std::make_shared<AndroidFunctionSwitchCalllback>(); };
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
};

TEST_F(NativeBridgeTest, EachOperationSendsItsMethodAndTypedArgumentsInOrder) {
    ORVNativeInterface& bridge = Bridge();
    for (const OpRow& row : Rows()) {
        sdk->ClearCalls();
        row.op(bridge);
        EXPECT_EQ(sdk->Described(), row.sent) << row.name;
    }
}

TEST_F(NativeBridgeTest, AFailingCallIsOneErrorLineAndNothingEscapes) {
    ORVNativeInterface& bridge = Bridge();
    for (const OpRow& row : Rows()) {
        for (const std::string& call : row.sent) sdk->ThrowOn(Method(call));
        LogCapture log;
        EXPECT_NO_THROW(row.op(bridge)) << row.name;
        EXPECT_EQ(log.Count(LogLevel::Error), int(row.sent.size())) << row.name;
        for (const std::string& call : row.sent) sdk->ThrowOn(Method(call), false);
    }
}

struct QueryRow {
    const char* name;
    const char* method;
    NativeValue answer;
    std::function<std::string(ORVNativeInterface&)> ask;
    std::string sent;
    std::string answered;
    std::string onFailure;
};

std::string Show(bool b) { return b ? "true" : "false"; }
std::string Show(const std::optional<std::string>& t) { return t ? "text:" + *t : "null"; }

TEST_F(NativeBridgeTest, QueriesAnswerTheNativeResultAndTheFormsEmptyAnswerOnFailure) {
    ORVNativeInterface& bridge = Bridge();
    sdk->EchoDefault(ORVNativeNames::kGetConfigInt);
    sdk->EchoDefault(ORVNativeNames::kGetConfigBool);
    sdk->EchoDefault(ORVNativeNames::kGetConfigString);
    sdk->SetRemote("BonusDiamond", int32_t(7000));
    const std::vector<QueryRow> rows = {
        {"isBannerAdReady", "isBannerAdReady", true, [](auto& b) { return Show(b.isBannerAdReady()); }, "isBannerAdReady()", "true", "false"},
        {"isVideoAdReady", "isVideoAdReady", true, [](auto& b) { return Show(b.isVideoAdReady()); }, "isVideoAdReady()", "true", "false"},
        {"isRewardAdReady", "isRewardAdReady", true, [](auto& b) { return Show(b.isRewardAdReady()); }, "isRewardAdReady()", "true", "false"},
        {"isInterstitialAdReady", "isInterstitialAdReady", true, [](auto& b) { return Show(b.isInterstitialAdReady()); },
         "isInterstitialAdReady()", "true", "false"},
        {"IsReadyNativeAd", "isNativeAdReady", true, [](auto& b) { return Show(b.IsReadyNativeAd()); }, "isNativeAdReady()", "true", "false"},
        {"GetConfigInt remote", "getConfigInt", {}, [](auto& b) { return std::to_string(b.GetConfigInt("BonusDiamond", 5000)); },
         "getConfigInt(text:BonusDiamond, i32:5000)", "7000", "0"},
        {"GetConfigInt default", "getConfigInt", {}, [](auto& b) { return std::to_string(b.GetConfigInt("ShowReviewLevel", 6)); },
         "getConfigInt(text:ShowReviewLevel, i32:6)", "6", "0"},
        {"GetConfigBool default", "getConfigBool", {}, [](auto& b) { return Show(b.GetConfigBool("HasBlock", true)); },
         "getConfigBool(text:HasBlock, bool:true)", "true", "false"},
        {"GetConfigString default", "getConfigString", {}, [](auto& b) { return Show(b.GetConfigString("BonusLevel", "5,10")); },
         "getConfigString(text:BonusLevel, text:5,10)", "text:5,10", "null"},
        {"GetChannel", "getChannel", "GooglePlay", [](auto& b) { return Show(b.GetChannel()); }, "getChannel()", "text:GooglePlay", "null"},
    };
    for (const QueryRow& row : rows) {
        if (!row.answer.IsNull()) sdk->Answer(row.method, row.answer);
        sdk->ClearCalls();
        EXPECT_EQ(row.ask(bridge), row.answered) << row.name;
        EXPECT_EQ(sdk->Described(), std::vector<std::string>{row.sent}) << row.name;

        sdk->ThrowOn(row.method);
        LogCapture log;
        EXPECT_EQ(row.ask(bridge), row.onFailure) << row.name << " failing";
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << row.name;
        sdk->ThrowOn(row.method, false);
    }
}

TEST_F(NativeBridgeTest, ANullOrMistypedAnswerIsTheFormsEmptyAnswer) {
    ORVNativeInterface& bridge = Bridge();
    sdk->Answer(ORVNativeNames::kGetChannel, NativeValue::Null());
    {
        LogCapture log;
        EXPECT_EQ(bridge.GetChannel(), std::nullopt);
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "null is an answer, not a failure";
    }
    sdk->Answer(ORVNativeNames::kIsRewardAdReady, "yes");
    sdk->Answer(ORVNativeNames::kGetConfigInt, int64_t(5));
    LogCapture log;
    EXPECT_FALSE(bridge.isRewardAdReady());
    EXPECT_EQ(bridge.GetConfigInt("BonusDiamond", 5000), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(NativeBridgeConversions, ShakeLengthIsComputedInSinglePrecisionAndSaturates) {
    using A = ORVNativeInterfaceAndroid;
    constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        int32_t type;
        float intensity;
        int64_t sent;
    } rows[] = {
        {0, 1.0f, 10}, {1, 0.5f, 30}, {2, 1.0f, 110}, {0, 0.29f, 2}, {2, 0.3f, 89}, {-1, 1.0f, 20},
        {0, std::nanf(""), 0}, {3, inf, kMaxInt}, {3, -inf, 0}, {0, 1e30f, kMaxInt},
        {0, -5.0f, 0},                          // no negative length
        {kMaxInt, 1.0f, kMaxInt},               // type + 1 and 20 t^2 would overflow
        {std::numeric_limits<int32_t>::min(), 0.0f, kMaxInt},
        {10000, 0.0f, 2000000000}, {10363, 0.0f, kMaxInt},  // 20 t^2 past the int range
    };
    for (const Row& r : rows) EXPECT_EQ(A::ShakeLength(r.type, r.intensity), r.sent) << r.type << ", " << r.intensity;
}

TEST(NativeBridgeConversions, NativeAdRectangleIsMeasuredFromTheTopEdge) {
    auto r = ORVNativeInterfaceAndroid::NativeAdRectFrom({100, 1800}, {500, 1500}, 1920);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 120);
    EXPECT_EQ(r.width, 400);
    EXPECT_EQ(r.height, 300);
}

}  // namespace
}  // namespace lg::test
