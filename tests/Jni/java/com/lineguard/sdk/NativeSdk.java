package com.lineguard.sdk;

import java.util.HashMap;

/**
 * A stand-in of the publisher's native SDK for the JNI bridge's tests: every
 * method records its name and its arguments as the Java types it received
 * ("text:", "i32:", "f32:", "map{...}", "proxy:<interface>"), in the form the
 * C++ tests compare, and answers from StandIn's script.
 */
public final class NativeSdk {
    private static final NativeSdk INSTANCE = new NativeSdk();

    public static NativeSdk getInstance() {
        StandIn.get().record("factory");
        return INSTANCE;
    }

    private NativeSdk() {}

    private static StandIn s() {
        return StandIn.get();
    }

    // ---- Start-up and registrations
    public void init(InitCallback callback) { s().call("init", callback); }
    public void setEngineSdkVersion(String tag, String version) { s().call("setEngineSdkVersion", tag, version); }
    public void setLogEnable(boolean on) { s().call("setLogEnable", on); }
    public void setShowSdkToast(boolean on) { s().call("setShowSdkToast", on); }
    public void setBannerAdCallback(AdCallback callback) { s().call("setBannerAdCallback", callback); }
    public void setInterstitialAdCallback(AdCallback callback) { s().call("setInterstitialAdCallback", callback); }
    public void setVideoAdCallback(AdCallback callback) { s().call("setVideoAdCallback", callback); }
    public void setRewardAdCallback(RewardAdCallback callback) { s().call("setRewardAdCallback", callback); }
    public void setCommonCallback(CommonCallback callback) { s().call("setCommonCallback", callback); }
    public void setUserSourceCallback(UserSourceCallback callback) { s().call("setUserSourceCallback", callback); }
    public void setUserSourceCallback(UserSourceCampaignCallback callback) {
        s().call("setUserSourceCallback", callback);
    }
    public void setFunctionSwitchCallback(String keys, FunctionSwitchCallback callback) {
        s().call("setFunctionSwitchCallback", keys, callback);
    }

    // ---- Ads
    public void showRewardAd(String position, int itemCount) { s().call("showRewardAd", position, itemCount); }
    public void showRewardAd(String position, int itemCount, HashMap<String, String> extra) {
        s().call("showRewardAd", position, itemCount, extra);
    }
    public void showInterstitialAd(String position, int type) { s().call("showInterstitialAd", position, type); }
    public void showInterstitialAd() { s().call("showInterstitialAd"); }
    public void showVideoAd(String position, int itemCount) { s().call("showVideoAd", position, itemCount); }
    public void showBannerAd(int edge) { s().call("showBannerAd", edge); }
    public void hideBannerAd() { s().call("hideBannerAd"); }
    public void showNativeAd(String position, float left, float top, float width, float height) {
        s().call("showNativeAd", position, left, top, width, height);
    }
    public void removeNativeAd() { s().call("removeNativeAd"); }
    public boolean isBannerAdReady() { return s().callBool("isBannerAdReady"); }
    public boolean isVideoAdReady() { return s().callBool("isVideoAdReady"); }
    public boolean isRewardAdReady() { return s().callBool("isRewardAdReady"); }
    public boolean isInterstitialAdReady() { return s().callBool("isInterstitialAdReady"); }
    public boolean isNativeAdReady() { return s().callBool("isNativeAdReady"); }
    public void loadVideoAd() { s().call("loadVideoAd"); }
    public void loadRewardAd() { s().call("loadRewardAd"); }
    public void loadInterstitialAd() { s().call("loadInterstitialAd"); }

    // ---- Analytics
    public void onEvent(String name) { s().call("onEvent", name); }
    public void onEvent(String name, String k1, String v1) { s().call("onEvent", name, k1, v1); }
    public void onEvent(String name, String k1, String v1, String k2, String v2) {
        s().call("onEvent", name, k1, v1, k2, v2);
    }
    public void onEvent(String name, HashMap<String, String> values) { s().call("onEvent", name, values); }
    public void levelStart(String level) { s().call("levelStart", level); }
    public void levelEnd(String level, int result) { s().call("levelEnd", level, result); }
    public void logTrackingEvent(int type) { s().call("logTrackingEvent", type); }

    // ---- Remote configuration and channel
    public int getConfigInt(String key, int fallback) { return s().configInt(key, fallback); }
    public boolean getConfigBool(String key, boolean fallback) { return s().configBool(key, fallback); }
    public String getConfigString(String key, String fallback) { return s().configText(key, fallback); }
    public String getChannel() { return s().callText("getChannel", "GooglePlay"); }

    // ---- Device and store services
    public void toast(String text) { s().call("toast", text); }
    public void shake(long milliseconds) { s().call("shake", milliseconds); }
    public void cancelShake() { s().call("cancelShake"); }
    public void review() { s().call("review"); }
    public void shareText(String text) { s().call("shareText", text); }
    public void openWebUrl(String url) { s().call("openWebUrl", url); }
    public void openUrlBrowser(String url) { s().call("openUrlBrowser", url); }
    public void openPrivacyUrl() { s().call("openPrivacyUrl"); }
    public void openPolicyPop() { s().call("openPolicyPop"); }
    public void openUserTermUrl() { s().call("openUserTermUrl"); }
    public void openMoreGame() { s().call("openMoreGame"); }
    public void pushMsg() { s().call("pushMsg"); }
    public void registNotification(String id, String body, String fireDate, int badge, String title, String subTitle) {
        s().call("registNotification", id, body, fireDate, badge, title, subTitle);
    }
    public void removeNotification(String id) { s().call("removeNotification", id); }
    public void removeAllNotifications() { s().call("removeAllNotifications"); }
}
