#include "Game/UI/Screens/UIWin/NextLevelRoad.h"

#include <memory>

#include "Engine/Core/Log.h"
#include "Game/Data/UserInfo.h"
#include "Game/Level/BasicLevelLogic.h"
#include "SDK/ADHelper.h"

namespace lg {

void NextLevelRoad::UnloadFinishedLevel() {
    if (BasicLevelLogic* runner = BasicLevelLogic::Instance()) runner->UnloadOldLvObject();
}

void NextLevelRoad::Next2Lv() {
    if (UserInfo::CurLevelType() != LevelType::Basic) return;
    BasicLevelLogic* runner = BasicLevelLogic::Instance();
    if (!runner) {
        Log::Error("The next level cannot load: there is no level runner");
        return;
    }
    runner->Skip2Lv(UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv);
}

void NextLevelRoad::NextAfterInterstitial() {
    // The facade calls back when the ad closes or fails to show; whichever
    // comes, the next level loads once. Nothing of the screen is captured:
    // it has closed by the time the ad ends.
    auto done = std::make_shared<bool>(false);
    ADHelper::PlayIV(ORVIVAdPositionName::IV_Success, [done] {
        if (*done) return;
        *done = true;
        Next2Lv();
    }, IVType::IV1);
}

}  // namespace lg
