#include "SDK/Bridge/ORVSDKCallback.h"

namespace lg {

void ORVSDKCallback::ResetForTests() {
    initCallback = nullptr;
    gameFocusCallback = nullptr;
    userSourceCallback = nullptr;
    userSourceWithCampaignCallback = nullptr;
    functionSwitchCallback = nullptr;
    commonCallback = nullptr;
    rewardClickCallback = nullptr;
    interstitialDoneCallback = nullptr;
    rewardResultCallback = nullptr;
    rewardShowFailedCallback = nullptr;
}

}  // namespace lg
