#pragma once
// The game's facade to the publisher SDK layer and the reward module:
// start-up, ads (with the music paused while one runs), remote-configuration
// getters, analytics events and the forwards to the reward module.
//
// There is no native SDK and no reward module on this machine, so the front
// behind it (OfflineSDK) answers at once as if nothing were available:
// start-up completes on the next frame, an interstitial completes at once, a
// rewarded ad fails to show, the module's level end calls back at once with
// no native ad, and analytics events are debug lines.

#include <functional>
#include <map>
#include <string>

#include "SDK/IVType.h"
#include "SDK/ORVAdPositions.h"
#include "SDK/ORVParamKey.h"

namespace lg {

class Camera;
class MMOBtns;
class MMOLevelBar;
class RectTransform;
class SceneObject;

class SDKUtilityTool {
public:
    // ---- Start-up
    /// Keeps `initCallback` (the game's start-up) and starts the SDK; the
    /// callback runs once, on the main thread, when the SDK and the reward
    /// module are through their start-up (here: on the next frame).
    static void InitSDK(std::function<void()> initCallback);
    /// The SDK's init result, success or failure alike: starts the reward module.
    static void InitMMOModule();
    /// The reward module's start-up is over: the game's start-up runs.
    static void MMOInitCallback();

    /// True once the remote configuration arrived in this run.
    static bool IsINIT() { return isOnlineConfigReady; }
    static inline bool isInMMO = false;
    static bool IsUserSource() { return isUserSource; }
    static inline bool IsIP = false;

    // ---- Remote configuration
    /// The key's text.
    static std::string GetStringByOnline(ORVParamKey key);
    /// The key's integer (0 when it is not one).
    static int GetIntByOnline(ORVParamKey key);
    /// The key's integer equals 1.
    static bool GetBoolByOnline(ORVParamKey key);
    /// The key's text as a float, else 0.
    static float GetFloatByOnline(ORVParamKey key);

    // ---- Ads
    /// A rewarded ad: `rewardSuccCallback` gets the reward flag when the ad
    /// ran, `rewardFailedCallback` runs when it could not be shown; the music
    /// resumes after either.
    static void PlayRewardAd(ORVRVPositionName posInfo, std::function<void(bool)> rewardSuccCallback,
                             std::function<void()> rewardFailedCallback);
    /// An interstitial: `callback` runs when it has closed or failed to show,
    /// then the music resumes.
    static void PlayInterstitialAd(ORVIVAdPositionName adPos, std::function<void()> callback, IVType IvType);
    static void ShowBanner(bool isActive, ORVBannerAlign align);
    static void ShowNative(bool isActive, RectTransform* rect, Camera* pCam, const std::string& pAdPos);
    static bool IsCanShowNative();
    static bool IsCanShowIV();
    /// True when rewarded ads reach an SDK that shows them. Buttons that
    /// offer an ad for their reward wear the ad icon and play the ad only
    /// then; the offline front shows none.
    static bool RunsRewardedAds() { return sRunsRewardedAds; }
    static void StopBGMusic();
    static void PlayBGMusic();

    // ---- Analytics
    static void GameStartLogEvent(int curLevelValue);
    static void GameSuccessLogEvent(int curLevelValue);
    static void Game2HomeLogEvent(int curLevelValue);
    static void GameDrawLineLogEvent(int curLevelValue);
    static void GameReplayLogEvent(int curLevelValue);
    static void RewardAdBtnLogEvent(const std::string& posInfo);

    // ---- Other services
    static void Review();
    static void MoreGame();

    // ---- Reward module
    static void SetMMOActive();
    /// Tells the module that the game (or a level) starts; `pDelStartOver` runs when it is done.
    static void MMO_StartGame(std::function<void()> pDelStartOver = {});
    /// Tells the module that a level was passed; `pDelEndOver` gets whether a
    /// native ad should show on the win screen. Without the module: at once, false.
    static void MMO_EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect);
    /// Hands the game's overlay widgets to the module (the level bar only in the Game scene).
    static void MMO_SetMMOUI(MMOBtns* mmoBtns, MMOLevelBar* mmoLevelBar);
    static void MMO_ShowTip(const std::string& tipStr);
    static void MMO_RewardGet(bool IsRewardGet);
    static void MMO_DeleteAccount(std::function<void(bool)> callback);
    static bool MMO_IsAccessible();
    /// The module's diamonds for the level just won.
    static int GetRewardDiamondOfLevel();
    static void OnMMOEnter();
    static void OnMMOExit();
    static void OnMMOInvited();

    /// Stands in for the SDK front in tests: marks the remote configuration as
    /// arrived (or not) and gives the remote values it answers.
    static void SetOnlineConfigForTests(bool ready, std::map<ORVParamKey, std::string> remote = {});
    /// Stands in for a front whose rewarded ads are real (or not).
    static void SetRunsRewardedAdsForTests(bool runs) { sRunsRewardedAds = runs; }

    /// What the reward query answers while there is no reward module.
    static constexpr int kOfflineRewardDiamonds = 1000;

private:
    /// The native SDK's answer: the remote value, or `fallback` when it has none.
    static std::string OnlineValue(ORVParamKey key, const std::string& fallback);

    static inline std::function<void()> gameInitCallback;
    static inline bool isOnlineConfigReady = false;
    static inline bool isUserSource = false;
    static inline std::map<ORVParamKey, std::string> sRemoteValues;
    static inline bool sRunsRewardedAds = false;
};

}  // namespace lg
