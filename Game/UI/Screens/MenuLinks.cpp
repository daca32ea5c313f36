#include "Game/UI/Screens/MenuLinks.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Framework/Audio/AudioManager.h"
#include "Game/Data/UserInfo.h"

namespace lg::MenuLinks {

// Interim bodies until the application root and the SDK facades are in the
// build; each is replaced by the one call it stands for.

void ChangeSceneState(SceneState state) { Log::Warn("Menus: no application root to change to {}", SceneName(state)); }

SceneState GameSceneState() { return SceneState::Main; }

bool MMOIsAccessible() { return false; }

void HideNativeAd() {}

void SetMMOUI(SceneObject*, SceneObject*) {}

bool GetSoundIsON() { return UserInfo::IsSound(); }

void SetSound(bool isON) {
    UserInfo::SetIsSound(isON);
    AudioManager::SetAudioBackgroundVolumns(isON ? 1.0f : 0.0f);
    AudioManager::SetAudioEffectVolumns(isON ? 1.0f : 0.0f);
}

bool GetShakeIsON() { return UserInfo::IsShake(); }

void SetShake(bool isON) { UserInfo::SetIsShake(isON); }

void ShakeLight() {}

void OpenPolicyPop() { Log::Info("Menus: privacy policy asked for"); }

void OpenUrlByBrowser(const std::string& url) { Log::Info("Menus: open {}", url); }

}  // namespace lg::MenuLinks
