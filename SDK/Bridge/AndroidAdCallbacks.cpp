/*
 * Builds the native ad listeners, which log what the ads report and pass on the few outcomes the
 * game waits for. Each constructor ties event names and argument kinds to handlers. A handler with
 * a game callback posts a task to the main thread, and the ORVSDKCallback slot is looked up there,
 * not when the event arrives.
 */
#include "SDK/Bridge/AndroidAdCallbacks.h"

#include "Engine/Core/MainThread.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "SDK/Bridge/ORVSDKCallback.h"

namespace lg {
namespace {

using K = NativeValue::Kind;
// Handlers defined with these kinds read a[0] as Int32 and a[1] as Text without a check, so the
// kinds and those reads have to change together.
const NativeProxy::Kinds kCodeMsg{K::Int32, K::Text};

// The banner and the interstitial share these texts.
constexpr const char* kAdLoaded = "ORV ad: loaded";
constexpr const char* kAdShown = "ORV ad: shown";
constexpr const char* kAdClicked = "ORV ad: clicked";
constexpr const char* kAdSkipped = "ORV ad: skipped";
constexpr const char* kAdClosed = "ORV ad: closed";

// Keeps the pointer, not a copy, so the text has to outlive the handler; string literals do.
NativeProxy::Handler LogOnly(const char* text) {
    return [text](const NativeArgs&) { ORVDebugger::LogDebug("{}", text); };
}

// Closing and failing to show both end here, so a caller waiting for the interstitial goes on in
// either case.
void InterstitialDone() {
    MainThread::Post(
        [] { ORVSDKCallback::RunOnce(ORVSDKCallback::interstitialDoneCallback, "interstitial callback"); });
}

}  // namespace

AndroidRewardADORVAdCallback::AndroidRewardADORVAdCallback() : NativeProxy(ORVNativeNames::kRewardAdCallback) {
    Define("onLoaded", {}, LogOnly("ORV rewarded ad: loaded"));
    Define("onLoadFail", kCodeMsg, [](const NativeArgs& a) {
        ORVDebugger::LogDebug("ORV rewarded ad: load failed, code {}, {}", *a[0].Int32(), *a[1].Text());
    });
    Define("onShow", {}, LogOnly("ORV rewarded ad: shown"));
    Define("onShowFail", kCodeMsg, [](const NativeArgs& a) {
        ORVDebugger::LogDebug("ORV rewarded ad: show failed, code {}, {}", *a[0].Int32(), *a[1].Text());
        MainThread::Post([] {
            ORVSDKCallback::RunOnce(ORVSDKCallback::rewardShowFailedCallback, "rewarded show-failed callback");
        });
    });
    Define("onClicked", {}, [](const NativeArgs&) {
        ORVDebugger::LogDebug("ORV rewarded ad: clicked");
        MainThread::Post([] { ORVSDKCallback::RunKept(ORVSDKCallback::rewardClickCallback, "reward click callback"); });
    });
    Define("onSkip", {}, LogOnly("ORV rewarded ad: skipped"));
    // A close does not settle the reward: the result slot runs from onReward alone.
    Define("onClosed", {}, LogOnly("ORV rewarded ad: closed"));
    Define("onReward", {K::Text, K::Int32, K::Bool}, [](const NativeArgs& a) {
        const bool isReward = *a[2].Bool();  // as it arrived; the slot is read on the main thread
        ORVDebugger::LogDebug("ORV rewarded ad: result {}, code {}, rewarded {}", *a[0].Text(), *a[1].Int32(),
                              isReward);
        // Captures the bool by value: a is a reference to the event's arguments, which may be gone
        // when the posted task runs. A false result is passed on as well.
        MainThread::Post([isReward] {
            ORVSDKCallback::RunOnce(ORVSDKCallback::rewardResultCallback, "rewarded result callback", isReward);
        });
    });
}

AndroidInterADORVAdCallback::AndroidInterADORVAdCallback() : NativeProxy(ORVNativeNames::kAdCallback) {
    Define("onLoaded", {}, LogOnly(kAdLoaded));
    // A failed load leaves the done callback alone; only a show failure or a close runs it.
    Define("onLoadFail", kCodeMsg, LogOnly("ORV interstitial: load failed"));
    Define("onShow", {}, LogOnly(kAdShown));
    Define("onShowFail", kCodeMsg, [](const NativeArgs& a) {
        ORVDebugger::LogDebug("ORV interstitial: show failed");
        // The code picks the log line only; 59, 58 and, say, 12 all go on to InterstitialDone.
        switch (*a[0].Int32()) {
            case 59: ORVDebugger::LogDebug("ORV interstitial: not shown, too soon after the last one"); break;
            case 58: ORVDebugger::LogDebug("ORV interstitial: not shown, none is loaded"); break;
            default: ORVDebugger::LogDebug("ORV interstitial: not shown, other reason"); break;
        }
        InterstitialDone();
    });
    Define("onClicked", {}, LogOnly(kAdClicked));
    Define("onSkip", {}, LogOnly(kAdSkipped));
    Define("onClosed", {}, [](const NativeArgs&) {
        ORVDebugger::LogDebug("{}", kAdClosed);
        InterstitialDone();
    });
}

// Uses the same native interface name as the interstitial's listener, but no event here reaches a
// game callback.
AndroidBannerADORVAdCallback::AndroidBannerADORVAdCallback() : NativeProxy(ORVNativeNames::kAdCallback) {
    Define("onLoaded", {}, LogOnly(kAdLoaded));
    Define("onLoadFail", kCodeMsg, [](const NativeArgs& a) {
        ORVDebugger::LogDebug("ORV banner: load failed, code {}, {}", *a[0].Int32(), *a[1].Text());
    });
    Define("onShow", {}, LogOnly(kAdShown));
    Define("onShowFail", kCodeMsg, [](const NativeArgs& a) {
        ORVDebugger::LogDebug("ORV banner: show failed, code {}, {}", *a[0].Int32(), *a[1].Text());
    });
    Define("onClicked", {}, LogOnly(kAdClicked));
    Define("onSkip", {}, LogOnly(kAdSkipped));
    Define("onClosed", {}, LogOnly(kAdClosed));
}

}  // namespace lg
