// SDKUtilityTool: ads, the remote-configuration getters and the game's analytics.
#include <cstdlib>

#include "Engine/Core/Log.h"
#include "Framework/Audio/AudioManager.h"
#include "SDK/IRewardModule.h"
#include "SDK/ORVSDKManager.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {

// ---------------------------------------------------------------- remote configuration

std::string SDKUtilityTool::GetStringByOnline(ORVParamKey key) { return ORVSDKManager::Instance()->GetConfigStr(key); }
int SDKUtilityTool::GetIntByOnline(ORVParamKey key) { return ORVSDKManager::Instance()->GetConfigInt(key); }
// A flag is on only when its integer is exactly 1; 0, 2 and -1 all read as false.
bool SDKUtilityTool::GetBoolByOnline(ORVParamKey key) { return GetIntByOnline(key) == 1; }

// Accepts the text only when strtof consumes all of it, so a partly numeric value counts as no
// number. "1.5" gives 1.5; "1.5x", "1.5 " and an empty text give 0. A caller cannot tell a
// configured 0 from a text that failed to parse.
float SDKUtilityTool::GetFloatByOnline(ORVParamKey key) {
    std::string text = GetStringByOnline(key);
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    return (text.empty() || end == text.c_str() || *end != '\0') ? 0.0f : value;
}

// ---------------------------------------------------------------- ads

int SDKUtilityTool::BeginAd() {
    // Each ad takes the next number, and its callbacks hold that number to identify it when they
    // end it.
    sRunningAd = ++sLastAd;
    return sRunningAd;
}

// Clears the running ad only if it is still this one. If ad 2 began before ad 1's callback came,
// EndAd(1) leaves sRunningAd at 2; a second call for the same ad changes nothing.
void SDKUtilityTool::EndAd(int ad) {
    if (sRunningAd == ad) sRunningAd = 0;
}

void SDKUtilityTool::PlayRewardAd(ORVRVPositionName posInfo, std::function<void(bool)> rewardSuccCallback,
                                  std::function<void()> rewardFailedCallback) {
    Log::Debug("SDKUtilityTool: rewarded ad at {}", PositionName(posInfo));
    const int ad = BeginAd();
    // The ad is marked as ended before the caller's callback runs, so that callback no longer
    // finds this ad running. It also runs with false when the ad closed without a reward; the
    // reward module is told only on true. Either callback may be empty.
    auto result = [succ = std::move(rewardSuccCallback), ad](bool rewarded) {
        EndAd(ad);
        if (succ) succ(rewarded);
        if (rewarded) RewardModule().WatchRVSuccessfully();
        PlayBGMusic();
    };
    // The failure path ends the ad and resumes the music as well, but gives the reward module no
    // call.
    auto failed = [fail = std::move(rewardFailedCallback), ad] {
        EndAd(ad);
        if (fail) fail();
        PlayBGMusic();
    };
    // The music stops before the request goes out. If the SDK answered within the call itself, the
    // callback's resume would still come after this stop and not be undone by it.
    StopBGMusic();
    ORVSDKManager::Instance()->ShowRewardAd(posInfo, std::move(result), std::move(failed), true);
}

void SDKUtilityTool::PlayInterstitialAd(ORVIVAdPositionName adPos, std::function<void()> callback, IVType IvType) {
    Log::Debug("SDKUtilityTool: interstitial at {}", PositionName(adPos));
    const int ad = BeginAd();
    // A single callback covers the interstitial's end and carries no result, so the caller cannot
    // learn here whether an ad was shown.
    auto done = [cb = std::move(callback), ad] {
        EndAd(ad);
        if (cb) cb();
        PlayBGMusic();
    };
    StopBGMusic();
    ORVSDKManager::Instance()->ShowInterstitialAd(adPos, std::move(done), ToIVADType(IvType));
}

void SDKUtilityTool::ShowBanner(bool isActive, ORVBannerAlign align) {
    if (isActive) ORVSDKManager::Instance()->ShowBanner(align);
    else ORVSDKManager::Instance()->HideBanner();
}

// The rectangle, camera and position matter only when showing; hiding ignores them.
void SDKUtilityTool::ShowNative(bool isActive, RectTransform* rect, Camera* pCam, const std::string& pAdPos) {
    if (isActive) ORVSDKManager::Instance()->ShowNative(rect, pCam, pAdPos);
    else ORVSDKManager::Instance()->RemoveNative();
}

bool SDKUtilityTool::IsCanShowNative() { return ORVSDKManager::Instance()->IsReadyNativeAd(); }
bool SDKUtilityTool::IsCanShowIV() { return ORVSDKManager::Instance()->IsReadyInterstitialAd(); }

void SDKUtilityTool::StopBGMusic() { AudioManager::StopBackground(); }
void SDKUtilityTool::PlayBGMusic() { AudioManager::ResumePlayBackground(); }

// ---------------------------------------------------------------- analytics

void SDKUtilityTool::GameStartLogEvent(int v) { ORVSDKManager::Instance()->LevelStart(v); }
void SDKUtilityTool::GameSuccessLogEvent(int v) { ORVSDKManager::Instance()->LevelEnd(v, StageResult::StageSucc); }
// Leaving for the home screen also ends the level in the analytics, told apart from a win by its
// StageBack result.
void SDKUtilityTool::Game2HomeLogEvent(int v) { ORVSDKManager::Instance()->LevelEnd(v, StageResult::StageBack); }
void SDKUtilityTool::GameDrawLineLogEvent(int v) {
    ORVSDKManager::Instance()->LogEvent(kDrawLineEvent, kLevelKey, std::to_string(v));
}
void SDKUtilityTool::GameReplayLogEvent(int v) {
    ORVSDKManager::Instance()->LogEvent(kReplayEvent, kLevelKey, std::to_string(v));
}
void SDKUtilityTool::RewardAdBtnLogEvent(const std::string& posInfo) {
    ORVSDKManager::Instance()->LogRewardAdBtnShow(posInfo);
}

// ---------------------------------------------------------------- other services

void SDKUtilityTool::Review() { Log::Debug("SDKUtilityTool: the store review is due"); }

void SDKUtilityTool::MoreGame() {
    Log::Debug("SDKUtilityTool: more games");
    ORVSDKManager::Instance()->OpenMoreGame();
}

}  // namespace lg
