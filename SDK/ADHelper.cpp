/*
 * Passes ad requests and level events on to SDKUtilityTool and keeps the id of the level in play,
 * so that a repeated start is not reported. EnterLevel sets that id, ExitLevel reads it for the
 * win event, and ExitGameLauncher reports and clears it.
 */
#include "SDK/ADHelper.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Framework/Localization/LanguageTool.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {

ADHelper* ADHelper::Instance() {
    static ADHelper instance;
    return &instance;
}

void ADHelper::PlayRV(ORVRVPositionName posInfo, std::function<void()> rewardSuccCallback) {
    SDKUtilityTool::PlayRewardAd(
        posInfo,
        [succ = std::move(rewardSuccCallback)](bool rewarded) {
            // An unrewarded result here and the separate failure callback below end in the same
            // tip.
            if (!rewarded) {
                ShowTip(kAdFailedKey);
                return;
            }
            if (succ) succ();
        },
        [] { ShowTip(kAdFailedKey); });
}

void ADHelper::PlayIV(ORVIVAdPositionName adPos, std::function<void()> callback, IVType IvADtype) {
    SDKUtilityTool::PlayInterstitialAd(adPos, std::move(callback), IvADtype);
}

void ADHelper::ShowTip(const std::string& langkey) {
    std::string text = LanguageTool::GetLanguageValue(langkey);
    if (SDKUtilityTool::isInMMO) {
        SDKUtilityTool::MMO_ShowTip(text);
        return;
    }
    if (!UIManager::GetInstance()->ShowUIForms(CommonConst::UITip, text))
        Log::Warn("ADHelper: the tip '{}' cannot be shown", langkey);
}

void ADHelper::EnterLevel(int enterLvNum) {
    Log::Debug("ADHelper: enter level {}", enterLvNum % 1000);
    if (enterLvNum == curLevelNum) return;
    // curLevelNum still holds the previous id during this call.
    SDKUtilityTool::MMO_StartGame();
    Log::Debug("ADHelper: level {} starts", enterLvNum);
    curLevelNum = enterLvNum;
    SDKUtilityTool::GameStartLogEvent(enterLvNum);
}

void ADHelper::ExitLevel(bool isWin2Exit) {
    // Leaving without a win sends nothing. curLevelNum stays in either case, so entering the same
    // id again still counts as a repeat.
    if (!isWin2Exit) return;
    Log::Debug("ADHelper: level {} won", curLevelNum);
    SDKUtilityTool::GameSuccessLogEvent(curLevelNum);
}

void ADHelper::EnterGameLauncher(int enterLvNum) { enteredLevelId = enterLvNum; }

void ADHelper::ExitGameLauncher() {
    // The event needs the last level, so it goes out before the reset. After -1, the same id
    // counts as a new start.
    SDKUtilityTool::Game2HomeLogEvent(curLevelNum);
    curLevelNum = -1;
    enteredLevelId = 0;
}

int ADHelper::firstEnterGameNoIvLvNum() { return SDKUtilityTool::GetIntByOnline(ORVParamKey::Level_InterSwitch); }

void ADHelper::ResetForTests() {
    curLevelNum = -1;
    enteredLevelId = 0;
}

}  // namespace lg
