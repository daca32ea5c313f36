#pragma once
// Listener slots for every ad and user-source event, one public action per
// event, for scenes that want to hear them directly. The SDK front neither
// sets nor calls them; they stay empty unless a scene's code fills them.

#include <functional>
#include <string>

#include "Engine/Core/Component.h"

namespace lg {

class OVUniversalFunc : public Component {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;

    // Banner
    Action onSetBannerListener_onAdLoaded;
    Action onSetBannerListener_onAdFailedToLoad;
    Action onSetBannerListener_onShowSuccess;
    Action onSetBannerListener_onClick;
    Action onSetBannerListener_onAdClosed;
    // Interstitial
    Action onSetInterstitialListener_onAdLoaded;
    Action onSetInterstitialListener_onAdFailedToLoad;
    Action onSetInterstitialListener_onShowSuccess;
    Action onSetInterstitialListener_onShowFailed;
    Action onSetInterstitialListener_onAdClosed;
    Action onSetInterstitialListener_onClick;
    Action onSetInterstitialListener_onFailedToPlay;
    Action onSetInterstitialListener_onStartPlayVideo;
    Action onSetInterstitialListener_onEndPlaying;
    Action onSetIntersititalAdsEndPlaying;
    // Native
    Action onSetNativeListener_onAdLoaded;
    Action onSetNativeListener_onAdFailedToLoad;
    Action onSetNativeListener_onClick;
    Action onSetNativeListener_onShowSuccess;
    // Rewarded
    Action onSetRewardListener_onRewardedVideoAdLoaded;
    Action onSetRewardListener_onRewardedVideoAdFailedToLoad;
    Action onSetRewardListener_onRewardedVideoStarted;
    TextAction onSetRewardListener_onRewardedVideoAdClosed;
    Action onSetRewardListener_onRewardedVideoClickAd;
    Action onSetRewardListener_onRewardedVideoAdEnd;
    Action onSetRewardListener_onRewardedVideoAdPlayFail;
    Action onSetRewardListener_onRewarded;
    // Splash
    Action onSetSplashListener_onAdLoaded;
    Action onSetSplashListener_onAdLoadFail;
    Action onSetSplashListener_onAdDidShow;
    Action onSetSplashListener_onAdDidClick;
    Action onSetSplashListener_onAdDidClose;
    // Native banner
    Action onSetNativeBannerListener_onAdLoaded;
    Action onSetNativeBannerListener_onAdLoadFail;
    // User source
    TextAction onSetUserSourceListener_onSuccess;
};

}  // namespace lg
