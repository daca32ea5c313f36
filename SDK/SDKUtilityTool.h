#pragma once
// The game's facade to the publisher SDK layer and the reward module:
// start-up (SDK init, then the module, then the game's own init), the
// remote-configuration result with the A/B group, the feature switches,
// ads with the music paused while one runs, the remote-configuration
// getters, the game's analytics, and the forwards to the reward module.
// Everything goes through ORVSDKManager; the module through IRewardModule.
// All on the main thread: the bridge posts every native answer there.

#include <functional>
#include <string>

#include "SDK/IVType.h"
#include "SDK/ORVAdPositions.h"
#include "SDK/ORVEnums.h"
#include "SDK/ORVParamKey.h"

namespace lg {

class Camera;
class IGameRecord;
class IRewardModule;
class MMOBtns;
class MMOLevelBar;
class RectTransform;

enum class WangZhuangType { Robux = 0, Bingo = 1 };

class SDKUtilityTool {
public:
    // ---- Analytics event names and keys
    static constexpr const char* kDrawLineEvent = "Game_DrawLine";
    static constexpr const char* kReplayEvent = "Game_Replay";
    static constexpr const char* kLevelKey = "level";
    static constexpr const char* kAutoIVGetEvent = "AutoIV_Get";
    static constexpr const char* kAutoIVNotGetEvent = "AutoIV_NotGet";
    static constexpr const char* kGroupAEvent = "ABTest_GroupA";
    static constexpr const char* kGroupBEvent = "ABTest_GroupB";

    // ---- Start-up
    /// Keeps `initCallback` (the game's start-up), registers the focus
    /// listener and the common callback, and starts the SDK. The callback
    /// runs once, on the main thread, when the SDK (succeeded or failed)
    /// and then the reward module are through their start-up.
    static void InitSDK(std::function<void()> initCallback);
    /// The SDK's init result, success or failure alike: starts the reward module.
    static void InitMMOModule();
    /// The reward module's start-up is over: the game's start-up runs (once).
    static void MMOInitCallback();
    /// The common callback: the remote-configuration result.
    static void SdkCallback(CommonCallbackCode code, const std::string& msg);
    static void FirebaseOnlineParamGet_Succ(const std::string& msg);
    static void FirebaseOnlineParamGet_Failed(const std::string& msg);
    /// A new player's first remote-configuration result: the group event, once per install.
    static void ABTestSetGroup(bool isA);
    static void ABTestSetGroupLogEvent(bool isA);
    static void AutoIVLogEvent(bool isGet);

    // ---- Feature switches
    static void GetUserSource(std::function<void(FunctionType, bool)> callback);
    static void OnFunsSwitchCallback(FunctionType type, bool res);
    static void GetUserSourceCallback(FunctionType type, bool isActive);
    static void SetIP(bool on) { IsIP = on; }
    static bool ChannelCheck();
    /// The channel is a store outside China.
    static bool IsOverseas();

    /// True once the remote configuration arrived in this run.
    static bool IsINIT() { return isOnlineConfigReady; }
    /// The user-source switch; each read writes one line with the state.
    static bool IsUserSource();
    static void SetUserSource(bool on) { isUserSource = on; }
    static inline bool isInMMO = false;
    static inline bool IsIP = false;
    static inline WangZhuangType wangZhuangType = WangZhuangType::Robux;

    // ---- Remote configuration
    static std::string GetStringByOnline(ORVParamKey key);
    static int GetIntByOnline(ORVParamKey key);
    /// The key's integer equals 1.
    static bool GetBoolByOnline(ORVParamKey key);
    /// The key's text as a float, else 0.
    static float GetFloatByOnline(ORVParamKey key);

    // ---- Ads
    /// A rewarded ad. The ad ends in one of two ways: a result (the caller's
    /// action with the reward flag, then on true the module's hook, then the
    /// music resumes) or a show failure (the caller's failure action, then
    /// the music resumes).
    static void PlayRewardAd(ORVRVPositionName posInfo, std::function<void(bool)> rewardSuccCallback,
                             std::function<void()> rewardFailedCallback);
    /// An interstitial: `callback` runs when it has closed or failed to show, then the music resumes.
    static void PlayInterstitialAd(ORVIVAdPositionName adPos, std::function<void()> callback, IVType IvType);
    static void ShowBanner(bool isActive, ORVBannerAlign align);
    static void ShowNative(bool isActive, RectTransform* rect, Camera* pCam, const std::string& pAdPos);
    static bool IsCanShowNative();
    static bool IsCanShowIV();
    /// Whether rewarded ads reach an SDK that shows them: buttons that offer
    /// an ad for their reward wear the ad icon and play the ad then.
    static bool RunsRewardedAds() { return sRunsRewardedAds; }
    static void StopBGMusic();
    static void PlayBGMusic();
    /// A rewarded or interstitial ad asked for last has not ended yet (it
    /// shows, or its answer is still to come).
    static bool IsAdRunning() { return sRunningAd != 0; }

    // ---- Analytics
    static void GameStartLogEvent(int curLevelValue);
    static void GameSuccessLogEvent(int curLevelValue);
    static void Game2HomeLogEvent(int curLevelValue);
    static void GameDrawLineLogEvent(int curLevelValue);
    static void GameReplayLogEvent(int curLevelValue);
    static void RewardAdBtnLogEvent(const std::string& posInfo);

    // ---- Other services
    /// One debug line; it does not reach the SDK.
    static void Review();
    static void MoreGame();

    // ---- Reward module
    static void SetMMOActive();
    static void MMO_StartGame(std::function<void()> pDelStartOver = {});
    /// Tells the module that a level was passed; `pDelEndOver` gets whether
    /// a native ad should show on the win screen.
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

    // ---- What the layers above register at start-up (null: the built-in stand-in)
    /// The reward module: MMOModule (MMORewardModule) unless a test registers another; null restores it.
    static void SetRewardModule(IRewardModule* module);
    static IRewardModule& RewardModule();
    static void SetGameRecord(IGameRecord* record);
    static IGameRecord& GameRecord();

    // ---- Tests
    /// Every static back to its start, the stand-ins registered again.
    static void ResetForTests();
    static void SetOnlineConfigReadyForTests(bool ready) { isOnlineConfigReady = ready; }
    static void SetRunsRewardedAdsForTests(bool runs) { sRunsRewardedAds = runs; }

private:
    static inline std::function<void()> gameInitCallback;
    static inline bool sGameInitRan = false;
    static inline bool isOnlineConfigReady = false;
    static inline bool isUserSource = false;
    static inline bool sRunsRewardedAds = true;
    /// The latest ad's number while it runs, else 0; a newer ad replaces it.
    static inline int sRunningAd = 0;
    static inline int sLastAd = 0;
    static int BeginAd();
    static void EndAd(int ad);
};

}  // namespace lg
