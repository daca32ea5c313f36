#pragma once
// The SDK layer's outside world for game tests: the recording native SDK,
// scripted to answer like a native SDK with nothing to show (init succeeds
// at once, the remote configuration fails, an interstitial closes at once,
// a rewarded ad fails to show), and a reward module that records what the
// game tells it and answers like no module. Tests read both records and
// script the next answers: pay the next rewarded ad, hold interstitials
// open and close them later.
//
//   SdkStandIn& sdk = SdkStandIn::Install();
//   sdk.PayNextRewardedAd();
//   EXPECT_EQ(sdk.Count("levelStart(text:100001)"), 1u);
//   EXPECT_EQ(sdk.ModuleCount("EndGame"), 1u);

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SDK/IRewardModule.h"
#include "SDK/ORVParamKey.h"
#include "support/RecordingNativeSdk.h"

namespace lg::test {

/// Records the calls the game makes to the reward module ("StartGame",
/// "EndGame", "RewardGet true", ...) and answers like no module.
class RecordingRewardModule final : public IRewardModule {
public:
    void SubscribeEvents(Events events) override;
    void EnableMMO(bool enable, bool showUI) override;
    void Init(std::function<void()> initOver) override;
    void StartGame(std::function<void()> pDelStartOver) override;
    void EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect) override;
    void SetMMOUI(MMOBtns* mmoBtns, MMOLevelBar* mmoLevelBar) override;
    void ShowTip(const std::string& tipStr) override;
    void RewardGet(bool isRewardGet) override;
    void DeleteAccount(std::function<void(bool)> callback) override;
    bool IsAccessible() override { return false; }
    int GetRewardDiamondOfLevel(int key, int mmoLevel) override;
    void WatchRVSuccessfully() override;
    void LogMMOUser(bool isActive) override;

    std::vector<std::string> calls;
    Events events;
    /// What DeleteAccount answers.
    bool deleteSucceeds = false;
};

class SdkStandIn {
public:
    /// A fresh stand-in: the recording SDK installed as the native runtime,
    /// the module registered, the SDK front, bridge and callbacks reset.
    static SdkStandIn& Install();
    /// Unregisters the module and the runtime, resets the front (tests' tear-down).
    static void Uninstall();
    /// The installed one; throws when none is.
    static SdkStandIn& Current();

    RecordingNativeSdk& Sdk() { return *mSdk; }
    RecordingRewardModule& Module() { return mModule; }

    /// Native calls as "method(args)" equal to `described`.
    size_t Count(std::string_view described) const;
    /// Native calls whose description starts with `prefix`.
    size_t CountPrefix(std::string_view prefix) const;
    /// Module calls equal to `call`.
    size_t ModuleCount(std::string_view call) const;

    /// The next rewarded ad shows and ends with the reward flag `paid`, then closes.
    void PayNextRewardedAd(bool paid = true) { mNextReward = paid; }
    /// While held, rewarded ads stay open until EndHeldRewardedAd.
    void HoldRewardedAds(bool hold) { mHoldRewarded = hold; }
    /// Ends the held rewarded ad with the reward flag `paid`; false when none is open.
    bool EndHeldRewardedAd(bool paid);
    /// While held, interstitials stay open until CloseHeldInterstitial.
    void HoldInterstitials(bool hold) { mHold = hold; }
    bool CloseHeldInterstitial();
    size_t HeldInterstitials() const { return mHeld; }
    /// The remote configuration answers these values (and the defaults else).
    void SetRemote(const std::string& key, const std::string& value);
    /// The remote configuration as a test wants it: arrived or not, and the
    /// values the native side answers (the stand-in is installed if none is).
    static void UseRemoteConfig(bool ready, const std::map<ORVParamKey, std::string>& remote = {});
    /// Init reports the remote configuration as arrived rather than failed.
    void ConfigArrives(bool arrives) { mConfigArrives = arrives; }

private:
    SdkStandIn();
    void Script();

    std::shared_ptr<RecordingNativeSdk> mSdk;
    RecordingRewardModule mModule;
    std::optional<bool> mNextReward;
    bool mHold = false;
    bool mHoldRewarded = false;
    std::optional<NativeValue> mHeldRewarded;  // the position of the rewarded ad held open
    size_t mHeld = 0;
    bool mConfigArrives = false;
};

}  // namespace lg::test
