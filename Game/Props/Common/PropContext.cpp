#include "Game/Props/Common/PropContext.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Data/UserInfo.h"
#include "Game/Level/BasicLevelLogic.h"

namespace lg {

int PropContext::CurrentLevelNumber() {
    if (BasicLevelLogic* runner = BasicLevelLogic::Instance()) return runner->curLvID;
    // No runner (a tool or a test placing the level): the level the player would play next.
    return UserInfo::GetLevelInfoByType(UserInfo::CurLevelType()).CurSelectLv;
}

SceneObject* PropContext::LevelOf(SceneObject& prop) {
    SceneObject* parent = prop.Parent();
    return parent ? parent->Parent() : nullptr;
}

SceneObject* PropContext::RequireLevel(SceneObject& prop, const std::string& why) {
    SceneObject* level = LevelOf(prop);
    if (!level)
        Log::Error("{} (level {}): needs an object two levels up {}; it has none", prop.Path(),
                   CurrentLevelNumber(), why);
    return level;
}

}  // namespace lg
