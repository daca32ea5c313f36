/*
 * Start-up runs in two parts: OnCreate registers what the SDK layer needs and starts it, and Init
 * does the rest when that layer calls back. Init gathers the parts found under this object, loads
 * the tables the game depends on and only then fills and enters the state machine. A scene change
 * is a chain of callbacks, from ChangeSceneState through the fade to OnFadeInDone and its timer,
 * with mChangingScene held for the whole chain. Objects needed after a delay are kept as handles
 * and looked up again before use.
 */
#include "Game/Flow/GameController.h"

#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Template/Register.h"
#include "Framework/Audio/AudioManager.h"
#include "Framework/Config/ConfigManager.h"
#include "Framework/Config/LevelCfg.h"
#include "Framework/Localization/LanguageTool.h"
#include "Framework/Pool/ObjectPool.h"
#include "Framework/Timer/Timer.h"
#include "Framework/UI/UIManager.h"
#include "Framework/UI/UITransition.h"
#include "Framework/Util/CommonConst.h"
#include "Framework/Util/Utilities.h"
#include "Game/Data/UserInfo.h"
#include "Game/Data/UserSettingStore.h"
#include "Game/Flow/SdkGameRecord.h"
#include "Game/Flow/GameState.h"
#include "Game/Flow/LauncherGame.h"
#include "Game/Flow/LauncherMain.h"
#include "Game/Flow/LauncherStart.h"
#include "Game/Flow/MainState.h"
#include "Game/Flow/StartState.h"
#include "Game/MMO/MMOManager.h"
#include "Game/Skins/SkinTable.h"
#include "SDK/SDKUtilityTool.h"
#include "SDK/SettingUtilty.h"
#include "SDK/MMORewardModule.h"

namespace lg {

// The store, the record and the agent are registered before SdkInit, so they are in place whenever
// the SDK layer asks for them. The first two are function statics because their addresses are used
// long after this method returns.
void GameController::OnCreate() {
    // The SDK keeps its switches where the game says: in the player record.
    static UserSettingStore settingStore;
    SettingUtilty::SetStore(&settingStore);
    // The SDK layer reads the record and jumps levels through what the game registers.
    static SdkGameRecord gameRecord;
    SDKUtilityTool::SetGameRecord(&gameRecord);
    // The reward module reaches the game only through this agent.
    MMORewardModule::SetAgent(&MMOManager::Instance());
    if (configPath.empty()) configPath = ConfigSettings::kConfigDataPath;
    if (World* world = World::Current()) world->SetTargetFrameRate(kTargetFrameRate);
    SdkInit();
}

void GameController::SdkInit() {
    // The callback holds a handle instead of a bare pointer, so a report that arrives after the
    // controller is gone does nothing.
    Handle<GameController> self(this);
    SDKUtilityTool::InitSDK([self] {
        if (GameController* root = self.Get()) root->Init();
    });
}

void GameController::Init() {
    // A repeated report is ignored after a failure as well as after a success, so a failed table
    // load is not tried again.
    if (mInitialised || mStartupFailed) return;
    World* world = World::Current();
    // The launchers, the pool, the audio manager and the win effect are all looked up under this
    // object, so it has to outlive the scene loads that follow.
    if (world) world->KeepAcrossScenes(&Owner());

    mLauncherStart = Owner().GetComponentInChildren<LauncherStart>(true);
    mLauncherMain = Owner().GetComponentInChildren<LauncherMain>(true);
    mLauncherGame = Owner().GetComponentInChildren<LauncherGame>(true);
    if (!mLauncherStart || !mLauncherMain || !mLauncherGame)
        Log::Error("GameController: a scene launcher is missing under '{}'", Owner().Name());

    mObjectPool = Owner().GetComponentInChildren<ObjectPool>(true);
    if (ObjectPool* pool = mObjectPool.Get())
        pool->Init();
    else
        Log::Error("GameController: no object pool under '{}'", Owner().Name());

    if (SceneObject* fx = Owner().FindChild(kWinFxName)) mWinFx = fx->GetComponent<ParticleSystem>();
    if (ParticleSystem* fx = mWinFx.Get())
        fx->Stop();
    else
        Log::Error("GameController: no particle system on the child '{}'", kWinFxName);

    // Both table failures return before any state is added or entered. IsInitialised then stays
    // false, and StartupFailed tells this apart from a start-up still under way.
    if (ConfigLoadResult loaded = ConfigManager::LoadConfig(configPath); !loaded) {
        // The load has written its one error line; without the tables there is no game.
        mStartupFailed = true;
        if (world) world->RequestQuit();
        return;
    }
    if (LevelCfgMgr::Instance().Dict().empty()) {
        // Tables that read but hold no level (a file of zeros) are no game either.
        Log::Error("Config table file '{}' holds no levels; the game cannot start", configPath);
        mStartupFailed = true;
        if (world) world->RequestQuit();
        return;
    }
    LanguageTool::Install();
    InstallSkinTableCheck();

    mAudioManager = Owner().GetComponentInChildren<AudioManager>(true);
    if (AudioManager* audio = mAudioManager.Get())
        audio->Init(UserInfo::IsSound());
    else
        Log::Error("GameController: no audio manager under '{}'", Owner().Name());

    UI()->Init();

    // The machine is assigned before the states are built, because each state is given a reference
    // to this member and a later assignment would replace what had been added.
    mFSM = FSMSystem(&Owner());
    mFSM.AddState(SceneState::Start, std::make_shared<StartState>(mFSM, mLauncherStart.Get()));
    mFSM.AddState(SceneState::Main, std::make_shared<MainState>(mFSM, mLauncherMain.Get()));
    mFSM.AddState(SceneState::Game, std::make_shared<GameState>(mFSM, mLauncherGame.Get()));
    // Set before the first state is entered, so code run by that entry already sees the controller
    // as initialised.
    mInitialised = true;
    if (FSMState* current = mFSM.CurrentState()) current->OnEnter();
}

UIManager* GameController::UI() const { return UIManager::GetInstance(); }
ObjectPool* GameController::ObjPool() const { return mObjectPool.Get(); }
ParticleSystem* GameController::WinFx() const { return mWinFx.Get(); }

SceneState GameController::GameSceneState() const {
    return mFSM.CurrentStateAs<SceneState>().value_or(SceneState::Start);
}

// Each refusal returns before mChangingScene is set, so a request that cannot be carried out does
// not block the next one.
void GameController::ChangeSceneState(SceneState sceneState) {
    if (mChangingScene) {
        Log::Warn("GameController: a scene change is running; the change to {} is ignored", SceneName(sceneState));
        return;
    }
    if (!mFSM.HasState(EnumKey::Of(sceneState))) {
        Log::Error("GameController: no scene state {}", int(sceneState));
        return;
    }
    AudioManager::StopBackground();
    auto* transition = dynamic_cast<UITransition*>(UI()->ShowUIForms(CommonConst::UITransition));
    if (!transition) {
        Log::Error("GameController: the transition screen '{}' cannot be opened; no scene change",
                   CommonConst::UITransition);
        return;
    }
    mChangingScene = true;
    Handle<UITransition> fade(transition);
    // The hook is in place before FadeIn is called, so the end of the fade cannot be missed
    // however soon it comes.
    transition->DelFadeInDone = [this, sceneState, fade] { OnFadeInDone(sceneState, fade); };
    transition->FadeIn();
}

// The hook is cleared first, so a later fade-in of the same screen cannot load this scene again.
// The state switch waits for the timer, which leaves kSceneSwitchDelay seconds between the load
// request and the entry of the new state.
void GameController::OnFadeInDone(SceneState target, Handle<UITransition> transition) {
    if (UITransition* t = transition.Get()) t->DelFadeInDone = nullptr;
    if (World* world = World::Current()) world->LoadScene(SceneName(target));
    Handle<GameController> self(this);
    Timer::Creator(kSceneSwitchDelay, std::function<void()>([self, target, transition] {
        GameController* root = self.Get();
        if (!root) return;
        root->mFSM.ChangeState(target);
        // Lowered only after ChangeState returns, so a change requested from inside that call is
        // still ignored. A request made during the fade-out is accepted.
        root->mChangingScene = false;
        if (UITransition* t = transition.Get()) t->FadeOut();
    }));
}

// Does nothing when Init found no particle system.
void GameController::PlayWinFx() {
    if (ParticleSystem* fx = mWinFx.Get()) Utilities::PlayParticle(*fx);
}

void GameController::DefineType(TypeBuilder<GameController>& t) {
    t.Field("configPath", &GameController::configPath);
    t.Field("skinData", &GameController::skinData);
}

LG_REGISTER_COMPONENT(GameController) { GameController::DefineType(t); }

}  // namespace lg
