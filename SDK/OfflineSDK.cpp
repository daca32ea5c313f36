/*
 * Stands in for ad playback by running the caller's callbacks itself and recording each request as
 * text. All calls share one process-wide state, which the test seams set up beforehand. With
 * nothing set up, a rewarded ad goes to its failure callback and an interstitial completes inside
 * the call.
 */
#include "SDK/OfflineSDK.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "Framework/Util/LogTool.h"

namespace lg {
namespace {

struct OfflineState {
    std::vector<std::string> journal;
    // Empty makes the next rewarded ad fail; true or false makes it show and end with that flag.
    std::optional<bool> nextRewardResult;
    bool holdInterstitials = false;
    std::deque<std::function<void()>> heldInterstitials;
};

OfflineState& State() {
    static OfflineState state;
    return state;
}

}  // namespace

void OfflineSDK::Note(const std::string& entry) {
    LogTool::Log("SDK (offline): {}", entry);
    State().journal.push_back(entry);
}

void OfflineSDK::ShowRewardAd(ORVRVPositionName position, const std::function<void(bool)>& result,
                              const std::function<void()>& failed) {
    OfflineState& s = State();
    if (s.nextRewardResult) {
        bool paid = *s.nextRewardResult;
        // Used up before the callback runs, so an ad requested from inside it fails unless a new
        // result was set.
        s.nextRewardResult.reset();
        Note("RV " + PositionName(position) + (paid ? " paid" : " unpaid"));
        if (result) result(paid);
        return;
    }
    Note("RV " + PositionName(position) + " unavailable");
    if (failed) failed();
}

void OfflineSDK::ShowInterstitialAd(ORVIVAdPositionName position, std::function<void()> done, IVADType type) {
    Note("IV " + PositionName(position) + " " + std::to_string(int(type)));
    OfflineState& s = State();
    if (s.holdInterstitials) {
        // An empty callback is queued too, so the held count matches the open ads.
        s.heldInterstitials.push_back(std::move(done));
        return;
    }
    if (done) done();
}

const std::vector<std::string>& OfflineSDK::Journal() { return State().journal; }

size_t OfflineSDK::Count(const std::string& entry) {
    const auto& j = State().journal;
    return size_t(std::count(j.begin(), j.end(), entry));
}

void OfflineSDK::PayNextRewardedAdForTests(bool paid) { State().nextRewardResult = paid; }

// Turning the hold off does not run what is already queued.
void OfflineSDK::HoldInterstitialsForTests(bool hold) { State().holdInterstitials = hold; }

bool OfflineSDK::CloseHeldInterstitialForTests() {
    OfflineState& s = State();
    if (s.heldInterstitials.empty()) return false;
    std::function<void()> done = std::move(s.heldInterstitials.front());
    // Popped before the callback runs, because that callback may queue another interstitial.
    s.heldInterstitials.pop_front();
    if (done) done();
    return true;
}

size_t OfflineSDK::HeldInterstitials() { return State().heldInterstitials.size(); }

void OfflineSDK::ResetForTests() { State() = OfflineState{}; }

}  // namespace lg
