/*
 * Decides at creation whether the hand is needed, then runs it from events. A hand that is needed
 * asks the manager to draw the hint, copies its points and loops along them with a tween. EndDraw
 * stops and hides the hand, and GameWin stores the flag that OnCreate checks the next time.
 */
#include "Game/Hint/LevelTip.h"

#include <memory>

#include "Engine/Core/SceneObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Util/LogTool.h"
#include "Game/Hint/HintLinks.h"
#include "Game/Hint/HintPath.h"
#include "Game/Hint/LevelTipManager.h"

namespace lg {

bool LevelTip::IsLevelWon(const std::string& name) { return Preferences::Default().GetInt(name, 0) != 0; }

void LevelTip::OnCreate() {
    // The hand belongs two levels below the placed level; anywhere else it has no level to name.
    SceneObject* parent = Owner().Parent();
    SceneObject* level = parent ? parent->Parent() : nullptr;
    if (!level) {
        Log::Error("LevelTip on '{}': it must sit two levels below a level's root; the hand stays hidden",
                   Owner().Path());
        Owner().SetActive(false);
        return;
    }
    // The level may still carry the copy marker here, since the runner renames it after
    // instantiation; hint records and won flags use the normalised name.
    levelName = HintLinks::NormalizeLevelName(level->Name());
    LevelTipManager* manager = LevelTipManager::Instance();
    // Leaving before the listeners are added keeps mListening false, so OnDestroy has nothing to
    // remove.
    if (IsLevelWon(levelName) || !manager) {
        Owner().SetActive(false);
        return;
    }
    EventUtil::AddListener(GameEventID::EndDraw, this, &LevelTip::OnEndDraw);
    EventUtil::AddListener(GameEventID::GameWin, this, &LevelTip::OnGameWin);
    mListening = true;
    manager->ShowLvTip(levelName);
    tipPath = manager->GetLvTipPath(levelName);
    StartMoving();
}

void LevelTip::OnDestroy() {
    if (!mListening) return;
    EventUtil::RemoveListener(GameEventID::EndDraw, this, &LevelTip::OnEndDraw);
    EventUtil::RemoveListener(GameEventID::GameWin, this, &LevelTip::OnGameWin);
    mListening = false;
}

void LevelTip::StartMoving() {
    // With no points the hand stays where the template put it.
    if (tipPath.empty()) return;
    auto path = std::make_shared<HintPath>(tipPath);
    Transform& t = GetTransform();
    // Puts the hand on the first point at once, without waiting for the tween's first step.
    t.SetPosition(path->At(0).XY());
    // Owned by the hand: the movement ends with it, and never calls into a destroyed one.
    mMove = Tweens::Make(
                speed, &Owner(), nullptr, [&t, path](float share) { t.SetPosition(path->At(share).XY()); },
                Ease::Linear)
                .SetLoops(-1, LoopType::Restart)
                .SetOwner(this);
}

void LevelTip::OnEndDraw(const EventArg&) {
    // The GameWin listener is left in place, because the win comes after the drawing.
    mMove.Kill();
    Owner().SetActive(false);
}

void LevelTip::OnGameWin(const EventArg&) {
    if (!levelName.empty()) Preferences::Default().SetInt(levelName, 1);
}

LG_REGISTER_COMPONENT(LevelTip) { t.Field("speed", &LevelTip::speed); }

}  // namespace lg
