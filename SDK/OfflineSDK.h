#pragma once
// What the SDK front answers while there is no native SDK: nothing is
// available. An interstitial completes at once, a rewarded ad fails to show,
// banners and native ads change nothing, remote values are the built-in
// defaults, and every analytics event is one debug line. Each call is also
// noted in a journal that tests read.
//
// Test seams: make the next rewarded ad pay; hold interstitials open so a
// test can see what waits for their completion, then close them.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "SDK/IVType.h"
#include "SDK/ORVAdPositions.h"

namespace lg {

class OfflineSDK {
public:
    /// Runs `result` with the reward flag, or `failed` when the ad cannot be shown.
    static void ShowRewardAd(ORVRVPositionName position, const std::function<void(bool)>& result,
                             const std::function<void()>& failed);
    /// Runs `done` when the ad has closed or could not be shown (at once, unless held).
    static void ShowInterstitialAd(ORVIVAdPositionName position, std::function<void()> done, IVADType type);
    /// An analytics event or another SDK call: a debug line and a journal entry.
    static void Note(const std::string& entry);

    /// What was sent since the last reset, oldest first ("LevelStart 100001", ...).
    static const std::vector<std::string>& Journal();
    /// How many journal entries equal `entry`.
    static size_t Count(const std::string& entry);

    // ---- Test seams
    /// The next rewarded ad shows and ends with the given reward flag.
    static void PayNextRewardedAdForTests(bool paid = true);
    /// While held, interstitials stay open until CloseHeldInterstitialForTests.
    static void HoldInterstitialsForTests(bool hold);
    /// Closes the oldest held interstitial; false when none is open.
    static bool CloseHeldInterstitialForTests();
    static size_t HeldInterstitials();
    /// Forgets the journal, the seams and any held interstitial.
    static void ResetForTests();
};

}  // namespace lg
