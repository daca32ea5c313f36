#include "SDK/Bridge/UnavailableNativeSdk.h"

#include "Engine/Native/NativeProxy.h"
#include "SDK/Bridge/ORVNativeNames.h"

namespace lg {
namespace {

constexpr int32_t kNoSdkCode = -1;
constexpr const char* kNoSdk = "no native SDK";
constexpr int32_t kConfigFailed = 990002;

void Tell(const std::shared_ptr<NativeProxy>& proxy, const char* method, const NativeArgs& args = {}) {
    if (proxy) proxy->Invoke(method, args);
}

}  // namespace

NativeValue UnavailableNativeSdk::Call(std::string_view method, const NativeArgs& args) {
    using N = ORVNativeNames;
    auto firstProxy = [&] { return args.empty() ? nullptr : args.back().Proxy(); };
    if (method == N::kSetCommonCallback) mCommon = firstProxy();
    else if (method == N::kSetRewardAdCallback) mReward = firstProxy();
    else if (method == N::kSetInterstitialAdCallback) mInterstitial = firstProxy();
    else if (method == N::kSetBannerAdCallback) mBanner = firstProxy();
    else if (method == N::kInit) {
        Tell(firstProxy(), "onInitFail");
        Tell(mCommon, "onCall", {kConfigFailed, kNoSdk});
    } else if (method == N::kShowRewardAd) Tell(mReward, "onShowFail", {kNoSdkCode, kNoSdk});
    else if (method == N::kShowInterstitialAd) Tell(mInterstitial, "onShowFail", {kNoSdkCode, kNoSdk});
    else if (method == N::kShowBannerAd) Tell(mBanner, "onShowFail", {kNoSdkCode, kNoSdk});
    else if (method == N::kGetConfigInt || method == N::kGetConfigBool || method == N::kGetConfigString)
        return args.size() == 2 ? args[1] : NativeValue::Null();
    else if (method == N::kIsBannerAdReady || method == N::kIsVideoAdReady || method == N::kIsRewardAdReady ||
             method == N::kIsInterstitialAdReady || method == N::kIsNativeAdReady)
        return NativeValue(false);
    return NativeValue::Null();
}

}  // namespace lg
