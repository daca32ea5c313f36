/*
 * Connects the debug panel to the SDK layer: Install hands the panel plain function pointers, and
 * each handler forwards to SDKUtilityTool or to the game record it supplies. Refused jumps and
 * account deletions report through Toast, with wording taken from a settings record that is loaded
 * when first needed. The handlers hold no state of their own, so every read asks the layer below
 * afresh.
 */
#include "SDK/SROptions.h"

#include "Engine/Core/Log.h"
#include "Engine/DebugPanel/DebugOptions.h"
#include "Engine/Template/Register.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Framework/Util/SettingsRecord.h"
#include "MMO/Core/MMOTextFormat.h"
#include "SDK/IGameRecord.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {
namespace {

// The texts are data; a missing file leaves them blank (one log line from the loader).
struct DebugOptionTexts {
    std::string jumpOnlyInLevel;
    std::string jumpOutOfRange;
    std::string deleteSucceeded;
    std::string deleteFailed;
};

// The first call loads the record and later calls return the same object, so an edited settings
// file shows only after a restart.
const DebugOptionTexts& Texts() {
    static const DebugOptionTexts texts = LoadSettings<DebugOptionTexts>(SROptions::kSettingsPath);
    return texts;
}

void Toast(const std::string& text) {
    UIManager* ui = UIManager::GetInstance();
    if (!ui || !ui->ShowUIForms(CommonConst::UITip, text)) Log::Warn("Debug options: the toast cannot be shown");
}

}  // namespace

// The quoted names are the keys looked up in the settings data, so renaming one here means
// renaming it there too.
LG_REGISTER_RECORD(DebugOptionTexts) {
    r.Field("jumpOnlyInLevel", &DebugOptionTexts::jumpOnlyInLevel);
    r.Field("jumpOutOfRange", &DebugOptionTexts::jumpOutOfRange);
    r.Field("deleteSucceeded", &DebugOptionTexts::deleteSucceeded);
    r.Field("deleteFailed", &DebugOptionTexts::deleteFailed);
}

bool SROptions::GetUserSource() { return SDKUtilityTool::IsUserSource(); }

void SROptions::SetUserSource(bool on) {
    SDKUtilityTool::SetUserSource(on);
    // Sent after the switch is set, so listeners that read it see the new value. Turning it off
    // sends nothing.
    if (on) EventUtil::SendMessage(UIEventID::ChangeRobux);
}

int SROptions::GetLevelJump() { return SDKUtilityTool::GameRecord().CurrentLevel(); }

void SROptions::SetLevelJump(int n) {
    IGameRecord& game = SDKUtilityTool::GameRecord();
    if (!game.IsInLevel()) {
        Toast(Texts().jumpOnlyInLevel);
        return;
    }
    // The runner would read an unknown level as level 1: say so instead.
    if (n < 1 || n > game.LevelCount()) {
        Toast(MMOTextFormat::Format(Texts().jumpOutOfRange, game.LevelCount()));
        return;
    }
    game.JumpToLevel(n);
}

void SROptions::DeleteUser() {
    // The toast waits for the module's answer; the lambda captures nothing, so it may run long
    // after this method has returned.
    SDKUtilityTool::MMO_DeleteAccount(
        [](bool deleted) { Toast(deleted ? Texts().deleteSucceeded : Texts().deleteFailed); });
}

void SROptions::Install() {
    DebugOptions::AddFlag(kUserSourceLabel, &GetUserSource, &SetUserSource);
    DebugOptions::AddNumber(kLevelJumpLabel, &GetLevelJump, &SetLevelJump);
    DebugOptions::AddButton(kDeleteUserLabel, &DeleteUser);
}

}  // namespace lg
