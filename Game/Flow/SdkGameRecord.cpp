/*
 * Answers the SDK layer's questions from the player record at the moment of each call, with
 * nothing cached here.
 */
#include "Game/Flow/SdkGameRecord.h"

#include "Engine/Core/World.h"
#include "Game/Data/UserInfo.h"
#include "Game/Data/UserInfoSettings.h"
#include "Game/Flow/SceneState.h"
#include "Game/Level/BasicLevelLogic.h"

namespace lg {

bool SdkGameRecord::IsNewPlayer() const { return UserInfo::IsNewPlyaer(); }
void SdkGameRecord::SetIsNewPlayer(bool isNew) { UserInfo::SetIsNewPlyaer(isNew); }
int SdkGameRecord::Key() const { return UserInfo::Key(); }
int SdkGameRecord::MMOLevel() const { return UserInfo::MMOLevel(); }

int SdkGameRecord::CurrentLevel() const {
    return UserInfo::GetLevelInfoByType(UserInfo::CurLevelType()).CurSelectLv;
}

int SdkGameRecord::LevelCount() const { return UserInfoSettings::kBasicLevelCount; }

bool SdkGameRecord::IsInLevel() const {
    World* world = World::Current();
    // Goes by the active scene, not the state machine, so the answer can change before GameState
    // is entered.
    return world && world->ActiveScene().Name() == SceneName(SceneState::Game);
}

void SdkGameRecord::JumpToLevel(int level) {
    // Without a level runner the jump is dropped silently.
    if (BasicLevelLogic* runner = BasicLevelLogic::Instance()) runner->Skip2Lv(level);
}

}  // namespace lg
