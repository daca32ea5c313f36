#pragma once
// The application root: the one component the first scene creates and that
// lives for the whole process. It starts the SDK layer; when that reports
// that start-up is over it initialises the object pool, loads the config
// tables, initialises audio and the screen manager, and runs the scene
// state machine Start -> Main <-> Game. Every change of state loads the
// scene of the same name behind the full-screen fade. It also owns the win
// particle effect and the skin table.
//
// A scene change: stop the music, fade the transition in (0.5 s), load the
// scene, wait 0.5 s, switch the state (old exit, new entry), fade out. A
// change requested while one runs is ignored.

#include <string>

#include "Engine/Core/Handle.h"
#include "Framework/Core/FSMSystem.h"
#include "Framework/Core/MonoSingleton.h"
#include "Game/Flow/SceneState.h"
#include "Game/Skins/SkinInfoDataConfig.h"

namespace lg {

class AudioManager;
class LauncherGame;
class LauncherMain;
class LauncherStart;
class ObjectPool;
class ParticleSystem;
class UIManager;
class UITransition;
template <typename T>
class TypeBuilder;

class GameController : public MonoSingleton<GameController> {
public:
    static constexpr int kTargetFrameRate = 60;
    /// The child that carries the win effect.
    static constexpr const char* kWinFxName = "WinFx";
    /// Seconds between the scene load and the state switch.
    static constexpr float kSceneSwitchDelay = 0.5f;

    void ChangeSceneState(SceneState sceneState);
    /// Restarts the win particle effect.
    void PlayWinFx();
    /// The start-up body, handed to the SDK layer; runs once.
    void Init();

    UIManager* UI() const;
    ObjectPool* ObjPool() const;
    /// The state machine's current state; Start before Init.
    SceneState GameSceneState() const;
    ParticleSystem* WinFx() const;

    /// Init has run to its end.
    bool IsInitialised() const { return mInitialised; }
    /// Start-up stopped on a config table file that cannot be read or holds
    /// no level (the game quits).
    bool StartupFailed() const { return mStartupFailed; }
    /// A scene change is running (from the request to the state switch).
    bool IsChangingScene() const { return mChangingScene; }

    /// Start in level `level` of the Basic levels instead of the main scene
    /// (designers, tests); 0 for the main scene. Read when start-up is over.
    static void StartAtLevel(int level) { sStartLevel = level; }
    static int StartLevel() { return sStartLevel; }

    /// The config table file (a resource path).
    std::string configPath;
    /// The skin table; written in the template as its resource path.
    SkinInfoDataConfig skinData;
    SkinInfoDataConfig& PlayerSkinInfoData() { return skinData; }

    static void DefineType(TypeBuilder<GameController>& t);

protected:
    void OnCreate() override;

private:
    void SdkInit();
    void OnFadeInDone(SceneState target, Handle<UITransition> transition);

    FSMSystem mFSM;
    Handle<LauncherStart> mLauncherStart;
    Handle<LauncherMain> mLauncherMain;
    Handle<LauncherGame> mLauncherGame;
    Handle<ObjectPool> mObjectPool;
    Handle<AudioManager> mAudioManager;
    Handle<ParticleSystem> mWinFx;
    bool mInitialised = false;
    bool mStartupFailed = false;
    bool mChangingScene = false;

    static inline int sStartLevel = 0;
};

}  // namespace lg
