#pragma once
// Where the menu screens reach the rest of the game: the scene flow, the
// SDK facades and the reward module. Each is one small function, so the
// screens read the same whichever service answers behind it.

#include <string>

#include "Game/Flow/SceneState.h"

namespace lg {

class SceneObject;

namespace MenuLinks {

/// Starts the change to a scene state through the application root.
void ChangeSceneState(SceneState state);
/// The scene state the root is in (Main when there is no root).
SceneState GameSceneState();

/// Whether the reward module's screens and currency are open to the player.
bool MMOIsAccessible();
/// Takes any native ad off the screen.
void HideNativeAd();
/// Hands the module its entry buttons and level bar (none outside a level).
void SetMMOUI(SceneObject* entryButtons, SceneObject* levelBar);

bool GetSoundIsON();
/// Saves the sound switch and sets both volumes to 1 (on) or 0 (off).
void SetSound(bool isON);
bool GetShakeIsON();
void SetShake(bool isON);
/// A light vibration, when vibration is on.
void ShakeLight();

void OpenPolicyPop();
void OpenUrlByBrowser(const std::string& url);

}  // namespace MenuLinks
}  // namespace lg
