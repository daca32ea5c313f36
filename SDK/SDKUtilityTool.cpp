/*
 * Chains the start-up through callbacks: InitSDK hands InitMMOModule to ORVSDKManager, that step
 * starts the reward module, and MMOInitCallback then runs the game's own start. Alongside,
 * remote-configuration results arrive at SdkCallback and feature-switch answers at
 * OnFunsSwitchCallback; both update static flags that later queries read. The reward module and
 * the game's record are reached through replaceable pointers, so a replacement has to be
 * registered before InitSDK for the whole start-up to use it.
 */
#include "SDK/SDKUtilityTool.h"

#include "Engine/Core/Log.h"
#include "Framework/Core/EventUtil.h"
#include "SDK/IGameRecord.h"
#include "SDK/IRewardModule.h"
#include "SDK/MMORewardModule.h"
#include "SDK/ORVSDKManager.h"

namespace lg {
namespace {

// The game's record before the game registers its own: a new player at
// level 1, outside any level.
class MemoryGameRecord final : public IGameRecord {
public:
    bool IsNewPlayer() const override { return mNew; }
    void SetIsNewPlayer(bool isNew) override { mNew = isNew; }
    int Key() const override { return 0; }
    int MMOLevel() const override { return 1; }
    int CurrentLevel() const override { return 1; }
    int LevelCount() const override { return 1; }
    bool IsInLevel() const override { return false; }
    void JumpToLevel(int) override {}

private:
    bool mNew = true;
};

MMORewardModule gMMOModule;
MemoryGameRecord gMemoryRecord;
// Borrowed pointers that are never null: the setters swap null for the built-in objects, so the
// accessors dereference without a check. A registered object must stay alive until it is replaced.
IRewardModule* gModule = &gMMOModule;
IGameRecord* gRecord = &gMemoryRecord;

constexpr const char* kUserSourceOn = "SDKUtilityTool: the player counts as a reward-module user";
constexpr const char* kUserSourceOff = "SDKUtilityTool: the player does not count as a reward-module user";

void LogUserSource(bool on) { Log::Info("{}", on ? kUserSourceOn : kUserSourceOff); }

}  // namespace

void SDKUtilityTool::SetRewardModule(IRewardModule* module) { gModule = module ? module : &gMMOModule; }
IRewardModule& SDKUtilityTool::RewardModule() { return *gModule; }
void SDKUtilityTool::SetGameRecord(IGameRecord* record) { gRecord = record ? record : &gMemoryRecord; }
IGameRecord& SDKUtilityTool::GameRecord() { return *gRecord; }

// ---------------------------------------------------------------- start-up

void SDKUtilityTool::InitSDK(std::function<void()> initCallback) {
    // Stored before the SDK starts, because MMOInitCallback finds the game's start-up only here.
    // The focus listener and common callback are likewise set before InitSDK, so an early answer
    // already has a receiver.
    gameInitCallback = std::move(initCallback);
    ORVSDKManager* sdk = ORVSDKManager::Instance();
    // The native side reports pause and resume through the focus listener.
    sdk->SetGameFocusListener([](bool focused) {
        if (focused) PlayBGMusic();
        else StopBGMusic();
    });
    sdk->SetORVCommonCallback(&SDKUtilityTool::SdkCallback);
    sdk->InitSDK(&SDKUtilityTool::InitMMOModule);
}

// The switch listener and the event handlers are registered before Init, so whatever the module
// reports while it starts already reaches them.
void SDKUtilityTool::InitMMOModule() {
    GetUserSource(&SDKUtilityTool::OnFunsSwitchCallback);
    RewardModule().SubscribeEvents({&SDKUtilityTool::OnMMOEnter, &SDKUtilityTool::OnMMOExit,
                                    &SDKUtilityTool::OnMMOInvited});
    SetMMOActive();
    RewardModule().Init(&SDKUtilityTool::MMOInitCallback);
}

void SDKUtilityTool::MMOInitCallback() {
    // The game's start-up runs once, however often the module reports.
    if (sGameInitRan) {
        Log::Warn("SDKUtilityTool: the reward module reported its start-up again; the game is already started");
        return;
    }
    // Without a callback the flag stays false, so a later report can still start the game once
    // InitSDK has stored one.
    if (!gameInitCallback) return;
    // Set before the call, so a report that arrives while the game is starting is turned away
    // above.
    sGameInitRan = true;
    gameInitCallback();
}

void SDKUtilityTool::SdkCallback(CommonCallbackCode code, const std::string& msg) {
    switch (code) {
        case CommonCallbackCode::FirebaseOnlineParamGet_Failed: FirebaseOnlineParamGet_Failed(msg); return;
        case CommonCallbackCode::FirebaseOnlineParamGet_Succ: FirebaseOnlineParamGet_Succ(msg); return;
    }
}

void SDKUtilityTool::FirebaseOnlineParamGet_Succ(const std::string& msg) {
    Log::Debug("SDKUtilityTool: the remote configuration arrived: {}", msg);
    isOnlineConfigReady = true;
    AutoIVLogEvent(true);
    // The value 0 puts the player in group A and any other value in group B; a value of 2, for
    // example, logs the group B event.
    ABTestSetGroup(GetIntByOnline(ORVParamKey::ABTest_Group) == 0);
}

// Leaves isOnlineConfigReady as it was and falls back to group A. For a new player that choice
// uses up the one group event, so a success that follows logs no group.
void SDKUtilityTool::FirebaseOnlineParamGet_Failed(const std::string& msg) {
    Log::Debug("SDKUtilityTool: the remote configuration failed: {}", msg);
    AutoIVLogEvent(false);
    ABTestSetGroup(true);
}

// The record's new-player flag is the once-only guard. It is cleared before the event is logged,
// so every later result returns at the first line while the record keeps that flag.
void SDKUtilityTool::ABTestSetGroup(bool isA) {
    if (!GameRecord().IsNewPlayer()) return;
    GameRecord().SetIsNewPlayer(false);
    ABTestSetGroupLogEvent(isA);
}

void SDKUtilityTool::ABTestSetGroupLogEvent(bool isA) {
    ORVSDKManager::Instance()->LogEvent(isA ? kGroupAEvent : kGroupBEvent);
}

void SDKUtilityTool::AutoIVLogEvent(bool isGet) {
    ORVSDKManager::Instance()->LogEvent(isGet ? kAutoIVGetEvent : kAutoIVNotGetEvent);
}

// ---------------------------------------------------------------- feature switches

void SDKUtilityTool::GetUserSource(std::function<void(FunctionType, bool)> callback) {
    Log::Debug("SDKUtilityTool: the feature switches are asked for");
    ORVSDKManager::Instance()->SetFunctionSwitchListener(
        {FunctionType::Function_wangz, FunctionType::Function_bing, FunctionType::Function_IA,
         FunctionType::Function_IP, FunctionType::Function_name, FunctionType::Function_other1},
        std::move(callback));
}

void SDKUtilityTool::OnFunsSwitchCallback(FunctionType type, bool res) {
    Log::Debug("SDKUtilityTool: switch {} is {}", ORVEnumName(type), res ? "on" : "off");
    switch (type) {
        case FunctionType::Function_wangz:
        case FunctionType::Function_bing: GetUserSourceCallback(type, res); return;
        case FunctionType::Function_IP: SetIP(res); return;
        default: return;
    }
}

// Only one of the two switches decides, chosen by wangZhuangType. With the default Robux, an
// answer for Function_wangz sets the flag and one for Function_bing is ignored; with Bingo it is
// the other way round.
void SDKUtilityTool::GetUserSourceCallback(FunctionType type, bool isActive) {
    const FunctionType counts =
        wangZhuangType != WangZhuangType::Robux ? FunctionType::Function_bing : FunctionType::Function_wangz;
    if (type != counts) return;
    isUserSource = isActive;
    RewardModule().LogMMOUser(isActive);
    // Sent only when the switch is on, and after the flag is stored, so a receiver that reads the
    // flag sees the new value.
    if (isActive) EventUtil::SendMessage(UIEventID::ChangeRobux);
    LogUserSource(isActive);
}

bool SDKUtilityTool::IsUserSource() {
    LogUserSource(isUserSource);
    return isUserSource;
}

bool SDKUtilityTool::IsOverseas() {
    const AppChannel channel = ORVSDKManager::Instance()->GetChannel();
    return channel == AppChannel::AppStore_GB || channel == AppChannel::GooglePlay;
}

// Logs the combined result rather than the switch alone: a user with the switch on in another
// channel is reported as not counting.
bool SDKUtilityTool::ChannelCheck() {
    const bool on = IsOverseas() && isUserSource;
    LogUserSource(on);
    return on;
}

// ---------------------------------------------------------------- reward module

void SDKUtilityTool::SetMMOActive() { RewardModule().EnableMMO(true, true); }
void SDKUtilityTool::MMO_StartGame(std::function<void()> pDelStartOver) {
    RewardModule().StartGame(std::move(pDelStartOver));
}
void SDKUtilityTool::MMO_EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect) {
    RewardModule().EndGame(std::move(pDelEndOver), pIsPerfect);
}
void SDKUtilityTool::MMO_SetMMOUI(MMOBtns* mmoBtns, MMOLevelBar* mmoLevelBar) {
    RewardModule().SetMMOUI(mmoBtns, mmoLevelBar);
}
void SDKUtilityTool::MMO_ShowTip(const std::string& tipStr) { RewardModule().ShowTip(tipStr); }
void SDKUtilityTool::MMO_RewardGet(bool IsRewardGet) { RewardModule().RewardGet(IsRewardGet); }
void SDKUtilityTool::MMO_DeleteAccount(std::function<void(bool)> callback) {
    RewardModule().DeleteAccount(std::move(callback));
}
bool SDKUtilityTool::MMO_IsAccessible() { return RewardModule().IsAccessible(); }
// Key and level come from whichever record is registered; with the built-in one the module is
// asked for key 0 and level 1.
int SDKUtilityTool::GetRewardDiamondOfLevel() {
    return RewardModule().GetRewardDiamondOfLevel(GameRecord().Key(), GameRecord().MMOLevel());
}

void SDKUtilityTool::OnMMOEnter() {
    EventUtil::SendMessage(GameEventID::EnterMMO, EventArg{true});
    isInMMO = true;
}
void SDKUtilityTool::OnMMOExit() {
    EventUtil::SendMessage(GameEventID::EnterMMO, EventArg{false});
    isInMMO = false;
}
void SDKUtilityTool::OnMMOInvited() { EventUtil::SendMessage(UIEventID::ChangeRobux); }

void SDKUtilityTool::ResetForTests() {
    gameInitCallback = nullptr;
    sGameInitRan = false;
    isOnlineConfigReady = false;
    isUserSource = false;
    isInMMO = false;
    IsIP = false;
    wangZhuangType = WangZhuangType::Robux;
    sRunsRewardedAds = true;
    sRunningAd = 0;
    // Assigned in place, so a gRecord that points to the built-in record stays valid and sees a
    // new player again.
    gMemoryRecord = MemoryGameRecord();
}

}  // namespace lg
