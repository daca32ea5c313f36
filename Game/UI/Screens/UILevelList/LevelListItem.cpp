/*
 * Fills one level button from its level number and state, and answers the tap on it. SetData
 * stores the values that OnClick later reads, so it has to run before a tap can mean anything. The
 * LevelInfo is held as a copy: a tap that starts play changes the copy, writes it to UserInfo and
 * only then changes the scene. The sprite and decoration lists are indexed by the numeric value of
 * LevelState, so their order must follow the enum.
 */
#include "Game/UI/Screens/UILevelList/LevelListItem.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Framework/Localization/LanguageTool.h"
#include "Framework/UI/SysDefine.h"
#include "Framework/UI/UIManager.h"
#include "Framework/UI/UISound.h"
#include "Framework/Util/LogTool.h"
#include "Game/Data/UserInfo.h"
#include "Game/Flow/GameController.h"
#include "Framework/Util/CommonConst.h"

namespace lg {
namespace {
// The object's name: a prefix, the level, a separator and the state's name.
constexpr const char* kNamePrefix = "Level_";
constexpr const char* kNameSeparator = "_";
// The Language-table text of the tip a locked level answers with.
constexpr const char* kLockedTipKey = "Tip_LevelLocked";
}  // namespace

void LevelListItem::OnCreate() {
    mButton = GetComponent<Button>();
    if (!mButton) Log::Error("LevelListItem '{}': no button on the object", Owner().Path());
}

void LevelListItem::SetData(int level, LevelState levelState, const LevelInfo& info) {
    mLevelInfo = info;
    mLevel = level;
    mLevelState = levelState;
    if (Button* button = mButton.Get()) button->AddListener([this] { OnClick(); });
    // Level 7 in the Current state gives the name Level_7_Current.
    Owner().SetName(kNamePrefix + std::to_string(level) + kNameSeparator + LevelStateName(levelState));

    const int state = int(levelState);
    if (Text* text = Text_Lv.Get()) {
        text->SetText(std::to_string(level));
        // A locked level shows no number. The text's whole object is switched, so a later SetData
        // with another state brings it back.
        text->Owner().SetActive(levelState != LevelState::UnFinished);
    }
    if (Image* image = Img_State.Get()) {
        // With too few sprites the old face stays and the error names the state; three sprites
        // cover the values 0 to 2.
        if (state < int(stateSprites.size()))
            image->SetSprite(stateSprites[size_t(state)]);
        else
            Log::Error("LevelListItem '{}': no face for the state {}", Owner().Path(), LevelStateName(levelState));
    }
    // Turns on at most one decoration: for Current, index 1 goes on and 0 and 2 go off. An empty
    // handle is skipped but keeps its place in the count.
    for (size_t i = 0; i < stateObjs.size(); ++i)
        if (SceneObject* decoration = stateObjs[i].Get()) decoration->SetActive(int(i) == state);
    CurrentAnim(levelState);
}

void LevelListItem::CurrentAnim(LevelState levelState) {
    Transform& transform = GetTransform();
    // An interrupted pulse can stop anywhere between 1 and 0.9, so the scale is put back to 1
    // before a new state decides whether to pulse again.
    Tweens::Kill(transform);
    transform.SetLocalScale({1, 1});
    if (levelState != LevelState::Current) return;
    mPulse = Tweens::Scale(transform, kPulseScale, kPulseSeconds).SetLoops(-1, LoopType::Yoyo);
}

void LevelListItem::OnClick() {
    PlayBtnClickAudio();
    if (mLevelState == LevelState::UnFinished) {
        if (UIManager* ui = UIManager::GetInstance())
            ui->ShowUIForms(CommonConst::UITip, LanguageTool::GetLanguageValue(kLockedTipKey));
        return;
    }
    mLevelInfo.CurSelectLv = mLevel;
    LogTool::Log("Level list: type {}, level to play {}, highest {}", int(mLevelInfo.CurLevelType),
                 mLevelInfo.CurSelectLv, mLevelInfo.MaxPlayerLv);
    // Stored before the scene change, so the tapped level is in place when the Game state starts.
    UserInfo::SetLevelInfoByType(mLevelInfo.CurLevelType, mLevelInfo);
    if (GameController* root = GameController::Instance()) root->ChangeSceneState(SceneState::Game);
}

void LevelListItem::Clear() {
    if (Button* button = mButton.Get()) button->RemoveAllListeners();
}

void LevelListItem::PlayBtnClickAudio() { UISound::Play(SysDefine::SYS_BUTTON_CLICK_AUDIO); }

void LevelListItem::DefineType(TypeBuilder<LevelListItem>& t) {
    t.Field("stateSprites", &LevelListItem::stateSprites);
    t.Field("stateObjs", &LevelListItem::stateObjs);
    t.Field("Img_State", &LevelListItem::Img_State);
    t.Field("Text_Lv", &LevelListItem::Text_Lv);
}

LG_REGISTER_COMPONENT(LevelListItem) { LevelListItem::DefineType(t); }

}  // namespace lg
