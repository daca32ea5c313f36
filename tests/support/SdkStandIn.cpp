#include "support/SdkStandIn.h"

#include <stdexcept>

#include "Engine/Core/MainThread.h"
#include "SDK/Bridge/ORVNativeInterface.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "SDK/Bridge/ORVSDKCallback.h"
#include "SDK/NativeTool.h"
#include "SDK/ORVSDKManager.h"
#include "SDK/SDKLayerReset.h"
#include "SDK/SDKUtilityTool.h"
#include "MMO/Module/MMOModuleRules.h"

namespace lg::test {
namespace {

using N = ORVNativeNames;

std::unique_ptr<SdkStandIn>& Installed() {
    static std::unique_ptr<SdkStandIn> standIn;
    return standIn;
}


// Without a registered proxy the event is dropped, so the game may show an ad before it has set a
// callback.
void Tell(const std::shared_ptr<NativeProxy>& proxy, const char* method, NativeArgs args = {}) {
    if (proxy) proxy->Invoke(method, args);
}

}  // namespace

// ---------------------------------------------------------------- the module

void RecordingRewardModule::SubscribeEvents(Events e) {
    calls.push_back("SubscribeEvents");
    events = std::move(e);
}
void RecordingRewardModule::EnableMMO(bool, bool) { calls.push_back("EnableMMO"); }
void RecordingRewardModule::Init(std::function<void()> initOver) {
    calls.push_back("Init");
    // Completion is reported before Init returns, so callers see their callback run inside the
    // call.
    if (initOver) initOver();
}
void RecordingRewardModule::StartGame(std::function<void()> pDelStartOver) {
    calls.push_back("StartGame");
    if (pDelStartOver) pDelStartOver();
}
void RecordingRewardModule::EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect) {
    calls.push_back(pIsPerfect ? "EndGame perfect" : "EndGame");
    // The callback gets false whatever `pIsPerfect` says; that flag shows only in the recorded
    // text.
    if (pDelEndOver) pDelEndOver(false);
}
void RecordingRewardModule::SetMMOUI(MMOBtns*, MMOLevelBar*) { calls.push_back("SetMMOUI"); }
void RecordingRewardModule::ShowTip(const std::string& tipStr) { calls.push_back("ShowTip " + tipStr); }
void RecordingRewardModule::RewardGet(bool isRewardGet) {
    calls.push_back(isRewardGet ? "RewardGet true" : "RewardGet false");
}
void RecordingRewardModule::DeleteAccount(std::function<void(bool)> callback) {
    calls.push_back("DeleteAccount");
    if (callback) callback(deleteSucceeds);
}
int RecordingRewardModule::GetRewardDiamondOfLevel(int, int) { return MMOModuleRules::kNoTaskReward; }
void RecordingRewardModule::WatchRVSuccessfully() { calls.push_back("WatchRVSuccessfully"); }
void RecordingRewardModule::LogMMOUser(bool isActive) {
    calls.push_back(isActive ? "LogMMOUser true" : "LogMMOUser false");
}

// ---------------------------------------------------------------- the stand-in

SdkStandIn::SdkStandIn() = default;

SdkStandIn& SdkStandIn::Install() {
    Uninstall();
    Installed().reset(new SdkStandIn());
    SdkStandIn& s = *Installed();
    s.mSdk = RecordingNativeSdk::Install();
    s.Script();
    SDKUtilityTool::SetRewardModule(&s.mModule);
    return s;
}

void SdkStandIn::Uninstall() {
    SDKUtilityTool::SetRewardModule(nullptr);
    ResetSdkLayerForTests();
    NativeRuntime::Install(nullptr);
    Installed().reset();
}

SdkStandIn& SdkStandIn::Current() {
    if (!Installed()) throw std::runtime_error("no SDK stand-in is installed");
    return *Installed();
}

void SdkStandIn::Script() {
    RecordingNativeSdk& sdk = *mSdk;
    sdk.EchoDefault(N::kGetConfigInt);
    sdk.EchoDefault(N::kGetConfigBool);
    sdk.EchoDefault(N::kGetConfigString);
    sdk.OnCall(N::kInit, [this](RecordingNativeSdk& s, const NativeArgs& args) {
        Tell(args.empty() ? nullptr : args[0].Proxy(), "onInitSuccess");
        if (mConfigArrives) Tell(s.ProxyOf(N::kSetCommonCallback), "onCall", {int32_t(990001), std::string("ready")});
        else Tell(s.ProxyOf(N::kSetCommonCallback), "onCall", {int32_t(990002), std::string("offline")});
    });
    sdk.OnCall(N::kShowInterstitialAd, [this](RecordingNativeSdk& s, const NativeArgs&) {
        // A held ad is only counted and its callback left unsent. Turning the hold off later does
        // not close it; each one needs its own CloseHeldInterstitial.
        if (mHold) {
            ++mHeld;
            return;
        }
        Tell(s.ProxyOf(N::kSetInterstitialAdCallback), "onClosed");
    });
    sdk.OnCall(N::kShowRewardAd, [this](RecordingNativeSdk& s, const NativeArgs& args) {
        std::shared_ptr<NativeProxy> proxy = s.ProxyOf(N::kSetRewardAdCallback);
        // Holding is checked before the scripted reward, so a pending PayNextRewardedAd is kept
        // for the first ad shown after the hold ends.
        if (mHoldRewarded) {
            mHeldRewarded = args.empty() ? NativeValue(std::string()) : args[0];
            return;
        }
        // Unset differs from false: unset means the ad never shows and gets no onClosed, while
        // false means it shows and closes without pay.
        if (!mNextReward) {
            Tell(proxy, "onShowFail", {int32_t(3), std::string("no fill")});
            return;
        }
        const bool paid = *mNextReward;
        // Used up before the callbacks run, so a reward scripted from inside one of them counts
        // for the following ad.
        mNextReward.reset();
        Tell(proxy, "onReward", {args.empty() ? NativeValue(std::string()) : args[0], int32_t(0), paid});
        Tell(proxy, "onClosed");
    });
}

bool SdkStandIn::EndHeldRewardedAd(bool paid) {
    if (!mHeldRewarded) return false;
    std::shared_ptr<NativeProxy> proxy = mSdk->ProxyOf(N::kSetRewardAdCallback);
    // Answers with the position remembered when the ad was shown, reward first and close second,
    // the same order as an ad that is not held.
    Tell(proxy, "onReward", {*mHeldRewarded, int32_t(0), paid});
    Tell(proxy, "onClosed");
    mHeldRewarded.reset();
    return true;
}

bool SdkStandIn::CloseHeldInterstitial() {
    if (mHeld == 0) return false;
    // Counted down before the callback, so HeldInterstitials is already right for code that runs
    // in it.
    --mHeld;
    Tell(mSdk->ProxyOf(N::kSetInterstitialAdCallback), "onClosed");
    // The proxy posts the answer; it runs now, as it would in the next frame.
    MainThread::Drain();
    return true;
}

void SdkStandIn::UseRemoteConfig(bool ready, const std::map<ORVParamKey, std::string>& remote) {
    SdkStandIn& s = Installed() ? *Installed() : Install();
    for (const auto& [key, value] : remote) s.SetRemote(ORVParamKeyName(key), value);
    SDKUtilityTool::SetOnlineConfigReadyForTests(ready);
}

void SdkStandIn::SetRemote(const std::string& key, const std::string& value) { mSdk->SetRemote(key, value); }

size_t SdkStandIn::Count(std::string_view described) const {
    size_t n = 0;
    // The comparison adds 1 or 0, and the text has to match in full, arguments included.
    for (const std::string& d : mSdk->Described()) n += d == described;
    return n;
}

size_t SdkStandIn::CountPrefix(std::string_view prefix) const {
    size_t n = 0;
    // Searching from position 0 only makes this a starts-with test. End the prefix with "(" to
    // keep out methods with longer names: "levelStart" would also count a "levelStartAgain(...)".
    for (const std::string& d : mSdk->Described()) n += d.rfind(prefix, 0) == 0;
    return n;
}

size_t SdkStandIn::ModuleCount(std::string_view call) const {
    size_t n = 0;
    for (const std::string& c : mModule.calls) n += c == call;
    return n;
}

}  // namespace lg::test
