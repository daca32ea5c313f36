#include "SDK/SDKUtilityTool.h"

#include <cstdlib>

#include "Engine/Core/MainThread.h"
#include "Framework/Audio/AudioManager.h"
#include "Framework/Config/SheetGenCommonFunc.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/Util/LogTool.h"
#include "SDK/OfflineSDK.h"

namespace lg {

// ---- Start-up

void SDKUtilityTool::InitSDK(std::function<void()> initCallback) {
    gameInitCallback = std::move(initCallback);
    // The native init reports back on the main thread; offline it "fails" at once.
    OfflineSDK::Note("InitSDK");
    MainThread::Post([] { InitMMOModule(); });
}

void SDKUtilityTool::InitMMOModule() {
    SetMMOActive();
    // No module to load: its start-up is over at once.
    MMOInitCallback();
}

void SDKUtilityTool::MMOInitCallback() {
    if (gameInitCallback) gameInitCallback();
}

// ---- Remote configuration

std::string SDKUtilityTool::OnlineValue(ORVParamKey key, const std::string& fallback) {
    auto it = sRemoteValues.find(key);
    return it == sRemoteValues.end() ? fallback : it->second;
}

std::string SDKUtilityTool::GetStringByOnline(ORVParamKey key) {
    return OnlineValue(key, ORVParams::DefaultText(ORVParamKeyName(key)));
}

int SDKUtilityTool::GetIntByOnline(ORVParamKey key) {
    // An integer read: a default that is no number passes as 0.
    int fallback = SheetGenCommonFunc::TryParseInt(ORVParams::DefaultText(ORVParamKeyName(key))).value_or(0);
    std::string answer = OnlineValue(key, std::to_string(fallback));
    return SheetGenCommonFunc::TryParseInt(answer).value_or(0);
}

bool SDKUtilityTool::GetBoolByOnline(ORVParamKey key) { return GetIntByOnline(key) == 1; }

float SDKUtilityTool::GetFloatByOnline(ORVParamKey key) {
    std::string text = GetStringByOnline(key);
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    return (end == text.c_str() || *end != '\0') ? 0.0f : value;
}

void SDKUtilityTool::SetOnlineConfigForTests(bool ready, std::map<ORVParamKey, std::string> remote) {
    isOnlineConfigReady = ready;
    sRemoteValues = std::move(remote);
}

// ---- Ads

void SDKUtilityTool::PlayRewardAd(ORVRVPositionName posInfo, std::function<void(bool)> rewardSuccCallback,
                                  std::function<void()> rewardFailedCallback) {
    LogTool::Log("SDKUtilityTool: rewarded ad at {}", PositionName(posInfo));
    auto result = [succ = std::move(rewardSuccCallback)](bool rewarded) {
        if (succ) succ(rewarded);
        PlayBGMusic();
    };
    auto failed = [fail = std::move(rewardFailedCallback)] {
        if (fail) fail();
        PlayBGMusic();
    };
    StopBGMusic();
    OfflineSDK::ShowRewardAd(posInfo, result, failed);
}

void SDKUtilityTool::PlayInterstitialAd(ORVIVAdPositionName adPos, std::function<void()> callback, IVType IvType) {
    LogTool::Log("SDKUtilityTool: interstitial at {}", PositionName(adPos));
    auto done = [cb = std::move(callback)] {
        if (cb) cb();
        PlayBGMusic();
    };
    StopBGMusic();
    OfflineSDK::ShowInterstitialAd(adPos, done, ToIVADType(IvType));
}

void SDKUtilityTool::ShowBanner(bool isActive, ORVBannerAlign align) {
    OfflineSDK::Note(isActive ? "Banner show " + std::to_string(int(align)) : std::string("Banner hide"));
}

void SDKUtilityTool::ShowNative(bool isActive, RectTransform*, Camera*, const std::string& pAdPos) {
    OfflineSDK::Note(isActive ? "Native show " + pAdPos : std::string("Native remove"));
}

bool SDKUtilityTool::IsCanShowNative() { return false; }
bool SDKUtilityTool::IsCanShowIV() { return false; }

void SDKUtilityTool::StopBGMusic() { AudioManager::StopBackground(); }
void SDKUtilityTool::PlayBGMusic() { AudioManager::ResumePlayBackground(); }

// ---- Analytics

void SDKUtilityTool::GameStartLogEvent(int v) { OfflineSDK::Note("LevelStart " + std::to_string(v)); }
void SDKUtilityTool::GameSuccessLogEvent(int v) { OfflineSDK::Note("LevelEnd " + std::to_string(v) + " StageSucc"); }
void SDKUtilityTool::Game2HomeLogEvent(int v) { OfflineSDK::Note("LevelEnd " + std::to_string(v) + " StageBack"); }
void SDKUtilityTool::GameDrawLineLogEvent(int v) { OfflineSDK::Note("DrawLine " + std::to_string(v)); }
void SDKUtilityTool::GameReplayLogEvent(int v) { OfflineSDK::Note("Replay " + std::to_string(v)); }
void SDKUtilityTool::RewardAdBtnLogEvent(const std::string& posInfo) { OfflineSDK::Note("RewardAdBtn " + posInfo); }

// ---- Other services

void SDKUtilityTool::Review() { LogTool::Log("SDKUtilityTool: review"); }
void SDKUtilityTool::MoreGame() {
    LogTool::Log("SDKUtilityTool: more games");
    OfflineSDK::Note("MoreGame");
}

// ---- Reward module

void SDKUtilityTool::SetMMOActive() { OfflineSDK::Note("MMO_Enable"); }

void SDKUtilityTool::MMO_StartGame(std::function<void()> pDelStartOver) {
    OfflineSDK::Note("MMO_StartGame");
    if (pDelStartOver) pDelStartOver();
}

void SDKUtilityTool::MMO_EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect) {
    OfflineSDK::Note(pIsPerfect ? "MMO_EndGame perfect" : "MMO_EndGame");
    if (pDelEndOver) pDelEndOver(false);
}

void SDKUtilityTool::MMO_SetMMOUI(MMOBtns*, MMOLevelBar*) { OfflineSDK::Note("MMO_SetMMOUI"); }
void SDKUtilityTool::MMO_ShowTip(const std::string& tipStr) { OfflineSDK::Note("MMO_ShowTip " + tipStr); }
void SDKUtilityTool::MMO_RewardGet(bool IsRewardGet) {
    OfflineSDK::Note(IsRewardGet ? "MMO_RewardGet true" : "MMO_RewardGet false");
}
void SDKUtilityTool::MMO_DeleteAccount(std::function<void(bool)> callback) {
    OfflineSDK::Note("MMO_DeleteAccount");
    if (callback) callback(false);
}
bool SDKUtilityTool::MMO_IsAccessible() { return false; }
int SDKUtilityTool::GetRewardDiamondOfLevel() { return kOfflineRewardDiamonds; }

void SDKUtilityTool::OnMMOEnter() {
    EventUtil::SendMessage(GameEventID::EnterMMO, EventArg{true});
    isInMMO = true;
}
void SDKUtilityTool::OnMMOExit() {
    EventUtil::SendMessage(GameEventID::EnterMMO, EventArg{false});
    isInMMO = false;
}
void SDKUtilityTool::OnMMOInvited() { EventUtil::SendMessage(UIEventID::ChangeRobux); }

}  // namespace lg
