#pragma once
// The texts the bridge and the native SDK agree on: the SDK class and its
// factory, one method name per operation (the groups that share a method
// share its name), the callback interfaces the proxies implement, the
// version tag and the function-key separator. Each is used from here only.

namespace lg {

struct ORVNativeNames {
    static constexpr const char* kSdkClass = "com.lineguard.sdk.NativeSdk";
    static constexpr const char* kFactory = "getInstance";
    /// The engine-side SDK version this build speaks.
    static constexpr const char* kEngineSdkVersion = "1.0.0";
    /// Sent before the version so the native side knows whose version it is.
    static constexpr const char* kVersionTag = "lineguard-engine";
    /// Joins the function-switch keys into one text.
    static constexpr const char* kFunctionKeySeparator = ",";

    // ---- Native methods
    static constexpr const char* kInit = "init";
    static constexpr const char* kSetEngineSdkVersion = "setEngineSdkVersion";
    static constexpr const char* kSetLogEnable = "setLogEnable";
    static constexpr const char* kSetShowSdkToast = "setShowSdkToast";
    // Callback registrations
    static constexpr const char* kSetBannerAdCallback = "setBannerAdCallback";
    static constexpr const char* kSetInterstitialAdCallback = "setInterstitialAdCallback";
    static constexpr const char* kSetVideoAdCallback = "setVideoAdCallback";
    static constexpr const char* kSetRewardAdCallback = "setRewardAdCallback";
    static constexpr const char* kSetCommonCallback = "setCommonCallback";
    static constexpr const char* kSetUserSourceCallback = "setUserSourceCallback";  // both forms
    static constexpr const char* kSetFunctionSwitchCallback = "setFunctionSwitchCallback";
    // Ads
    static constexpr const char* kShowRewardAd = "showRewardAd";              // both forms
    static constexpr const char* kShowInterstitialAd = "showInterstitialAd";  // both forms
    static constexpr const char* kShowVideoAd = "showVideoAd";
    static constexpr const char* kShowBannerAd = "showBannerAd";
    static constexpr const char* kHideBannerAd = "hideBannerAd";
    static constexpr const char* kShowNativeAd = "showNativeAd";
    static constexpr const char* kRemoveNativeAd = "removeNativeAd";
    static constexpr const char* kIsBannerAdReady = "isBannerAdReady";
    static constexpr const char* kIsVideoAdReady = "isVideoAdReady";
    static constexpr const char* kIsRewardAdReady = "isRewardAdReady";
    static constexpr const char* kIsInterstitialAdReady = "isInterstitialAdReady";
    static constexpr const char* kIsNativeAdReady = "isNativeAdReady";
    static constexpr const char* kLoadVideoAd = "loadVideoAd";
    static constexpr const char* kLoadRewardAd = "loadRewardAd";
    static constexpr const char* kLoadInterstitialAd = "loadInterstitialAd";
    // Analytics
    static constexpr const char* kOnEvent = "onEvent";  // all four forms
    static constexpr const char* kLevelStart = "levelStart";
    static constexpr const char* kLevelEnd = "levelEnd";
    static constexpr const char* kLogTrackingEvent = "logTrackingEvent";
    // Remote configuration and channel
    static constexpr const char* kGetConfigInt = "getConfigInt";
    static constexpr const char* kGetConfigBool = "getConfigBool";
    static constexpr const char* kGetConfigString = "getConfigString";
    static constexpr const char* kGetChannel = "getChannel";
    // Device and store services
    static constexpr const char* kToast = "toast";  // toast and dialogTips
    static constexpr const char* kShake = "shake";
    static constexpr const char* kCancelShake = "cancelShake";
    static constexpr const char* kReview = "review";
    static constexpr const char* kShareText = "shareText";
    static constexpr const char* kOpenWebUrl = "openWebUrl";
    static constexpr const char* kOpenUrlBrowser = "openUrlBrowser";
    static constexpr const char* kOpenPrivacyUrl = "openPrivacyUrl";
    static constexpr const char* kOpenPolicyPop = "openPolicyPop";
    static constexpr const char* kOpenUserTermUrl = "openUserTermUrl";
    static constexpr const char* kOpenMoreGame = "openMoreGame";
    static constexpr const char* kPushMsg = "pushMsg";
    static constexpr const char* kRegistNotification = "registNotification";
    static constexpr const char* kRemoveNotification = "removeNotification";
    static constexpr const char* kRemoveAllNotifications = "removeAllNotifications";

        /// Every native method above, for checks that the native side serves them all.
    static constexpr const char* kMethods[] = {
        kInit, kSetEngineSdkVersion, kSetLogEnable, kSetShowSdkToast, kSetBannerAdCallback,
        kSetInterstitialAdCallback, kSetVideoAdCallback, kSetRewardAdCallback, kSetCommonCallback,
        kSetUserSourceCallback, kSetFunctionSwitchCallback, kShowRewardAd, kShowInterstitialAd, kShowVideoAd,
        kShowBannerAd, kHideBannerAd, kShowNativeAd, kRemoveNativeAd, kIsBannerAdReady, kIsVideoAdReady,
        kIsRewardAdReady, kIsInterstitialAdReady, kIsNativeAdReady, kLoadVideoAd, kLoadRewardAd,
        kLoadInterstitialAd, kOnEvent, kLevelStart, kLevelEnd, kLogTrackingEvent, kGetConfigInt, kGetConfigBool,
        kGetConfigString, kGetChannel, kToast, kShake, kCancelShake, kReview, kShareText, kOpenWebUrl,
        kOpenUrlBrowser, kOpenPrivacyUrl, kOpenPolicyPop, kOpenUserTermUrl, kOpenMoreGame, kPushMsg,
        kRegistNotification, kRemoveNotification, kRemoveAllNotifications,
    };

    // ---- The native tool object (share and vibrate)
    static constexpr const char* kToolClass = "com.lineguard.sdk.NativeTool";
    static constexpr const char* kToolAccessor = "getInstance";
    static constexpr const char* kToolShare = "share";
    static constexpr const char* kToolVibrate = "vibrate";

    // ---- Callback interfaces the proxies implement
    static constexpr const char* kInitCallback = "com.lineguard.sdk.InitCallback";
    static constexpr const char* kRewardAdCallback = "com.lineguard.sdk.RewardAdCallback";
    /// Banner and interstitial proxies implement the same interface.
    static constexpr const char* kAdCallback = "com.lineguard.sdk.AdCallback";
    static constexpr const char* kCommonCallback = "com.lineguard.sdk.CommonCallback";
    static constexpr const char* kUserSourceCallback = "com.lineguard.sdk.UserSourceCallback";
    static constexpr const char* kUserSourceCampaignCallback = "com.lineguard.sdk.UserSourceCampaignCallback";
    static constexpr const char* kFunctionSwitchCallback = "com.lineguard.sdk.FunctionSwitchCallback";
};

}  // namespace lg
