/*
 * Drives the level screen from button clicks and game events. RefreshUI puts everything back to
 * the start of a level; EndDraw then starts the countdown, and GameWin or GameFail stops it and
 * plays a verdict whose completion calls the level runner or ReplayGame. SetData is empty, so the
 * level's content appears only through RefreshUI. The countdown length, the hint button's idle
 * timer and the verdict tween are the state these steps share.
 */
#include "Game/UI/Screens/UIGame/UIGame.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Saturate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/Audio/AudioManager.h"
#include "Framework/Audio/SoundName.h"
#include "Framework/Config/BlankText.h"
#include "Framework/Config/LevelCfg.h"
#include "Framework/Localization/LanguageTool.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Game/Data/UserInfo.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Flow/GameController.h"
#include "Game/Level/BasicLevelLogic.h"
#include "Game/Referee/Countdown.h"
#include "SDK/ADHelper.h"
#include "SDK/SettingUtilty.h"

namespace lg {
namespace {

void ResetLineDrawer() {
    // Removes the old line and allows drawing again, so that a reloaded level can be played;
    // without a drawer nothing happens.
    if (LinesDrawer* drawer = LinesDrawer::Instance()) {
        drawer->Clear();
        drawer->isCanDraw = true;
    }
}

// The button widgets' heartbeat joins here.
void StartHeartBeat(SceneObject& button) {
    // One beat lasts 0.7 seconds, 0.35 up and 0.35 back. The loop has no end of its own;
    // ResetTipButton kills it.
    Tweens::Scale(button.GetTransform(), 1.12f, 0.35f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

BasicLevelLogic* Runner() {
    BasicLevelLogic* runner = BasicLevelLogic::Instance();
    if (!runner) Log::Error("UIGame: there is no level runner");
    return runner;
}

bool PlayingBasic() { return UserInfo::CurLevelType() == LevelType::Basic; }

void SetShown(const Handle<Button>& button, bool shown) {
    if (Button* b = button.Get()) b->Owner().SetActive(shown);
}

}  // namespace

void UIGame::Binding() {
    SceneObject* root = &Owner();
    // A missing child is logged and gives an empty handle, so one absent widget does not stop the
    // rest from being bound.
    auto button = [root](const char* name) {
        Button* b = SceneNodeHelp::GetTheChildNodeComponentScripts<Button>(root, name);
        if (!b) Log::Error("UIGame: no button '{}'", name);
        return Handle<Button>(b);
    };
    auto node = [root](const char* name) {
        SceneObject* n = SceneNodeHelp::FindTheChildNode(root, name);
        if (!n) Log::Error("UIGame: no object '{}'", name);
        return Handle<SceneObject>(n);
    };
    mTxtLevelTitle = SceneNodeHelp::GetTheChildNodeComponentScripts<Text>(root, kTxtLevelTitle);
    mTxtLevelNum = SceneNodeHelp::GetTheChildNodeComponentScripts<Text>(root, kTxtLevelNum);
    if (!mTxtLevelTitle || !mTxtLevelNum) Log::Error("UIGame: the level labels are missing");
    mBtnBack = button(kBtnBack);
    mBtnReplay = button(kBtnReplay);
    mBtnAddKey = button(kBtnAddKey);
    mBtnTip = button(kBtnTip);
    mBtnFreeTip = button(kBtnFreeTip);
    mBtnSkip = button(kBtnSkip);
    mCountdown = SceneNodeHelp::GetTheChildNodeComponentScripts<Countdown>(root, kCountdown);
    if (!mCountdown) Log::Error("UIGame: no countdown '{}'", kCountdown);
    mWinImage = node(kWinImage);
    mFailImage = node(kFailImage);
    mResultMask = node(kResultMask);
}

void UIGame::ListenerAdd() {
    // The click handlers hold a plain `this`, not a handle, so they rely on ListenerRemove to
    // clear them before the form goes.
    BindBtn(mBtnBack.Get(), [this] { OnBackClick(); });
    BindBtn(mBtnReplay.Get(), [this] { OnReplayClick(); });
    BindBtn(mBtnAddKey.Get(), [this] { OnADGetKeyClick(); });
    BindBtn(mBtnTip.Get(), [this] { OnGameTipClick(); });
    BindBtn(mBtnFreeTip.Get(), [this] { OnFreeGameTipClick(); });
    BindBtn(mBtnSkip.Get(), [this] { OnGameSkipLvClick(); });
    EventUtil::AddListener(GameEventID::TimerEnd, this, &UIGame::OnTimerEnd);
    EventUtil::AddListener(GameEventID::EndDraw, this, &UIGame::OnEndDraw);
    EventUtil::AddListener(GameEventID::GameWin, this, &UIGame::OnGameWin);
    EventUtil::AddListener(GameEventID::GameFail, this, &UIGame::OnGameFail);
}

void UIGame::ListenerRemove() {
    // Clears every listener on these buttons, including any added outside this class. The event
    // listeners below are removed by the same id, object and method they were added with, so the
    // two lists must stay in step.
    for (const Handle<Button>* b : {&mBtnBack, &mBtnReplay, &mBtnAddKey, &mBtnTip, &mBtnFreeTip, &mBtnSkip})
        if (Button* button = b->Get()) button->ClickEvent().RemoveAllListeners();
    EventUtil::RemoveListener(GameEventID::TimerEnd, this, &UIGame::OnTimerEnd);
    EventUtil::RemoveListener(GameEventID::EndDraw, this, &UIGame::OnEndDraw);
    EventUtil::RemoveListener(GameEventID::GameWin, this, &UIGame::OnGameWin);
    EventUtil::RemoveListener(GameEventID::GameFail, this, &UIGame::OnGameFail);
}

void UIGame::Exit() {
    BaseUIForm::Exit();
    // The countdown must not run on after the screen has closed.
    SetCountdownRunning(false);
    // A verdict still playing must not reach the runner once the screen is gone.
    StopVerdict();
}

void UIGame::RefreshUI() {
    LevelType type = UserInfo::CurLevelType();
    LevelInfo info = UserInfo::GetLevelInfoByType(type);
    if (Text* num = mTxtLevelNum.Get())
        num->SetText(LanguageTool::GetLanguageValue(kLevelLabelKey) + kLevelNumSeparator +
                     std::to_string(info.CurSelectLv));
    // The level number is relative to its type, so it is first mapped to a row id. Without a row
    // the title becomes the blank text and mCountdownSeconds keeps its previous value.
    const LevelCfg* row = LevelCfgMgr::Instance().GetDataByID(UserInfo::GetLvIDByLevelType(info.CurSelectLv, type));
    if (Text* title = mTxtLevelTitle.Get())
        title->SetText(row ? LanguageTool::GetLanguageValue(row->titleKey) : std::string(kBlankText));
    StopVerdict();
    ResetLineDrawer();
    // Only stopped here; the clock starts again on the EndDraw event, with the seconds taken from
    // the row below.
    SetCountdownRunning(false);
    if (row) mCountdownSeconds = float(row->countdownSeconds);
    ResetTipButton();
    DecideTipButtons();
    // This is where the mask raised by PlayVerdict comes down; StopVerdict leaves it up.
    if (SceneObject* mask = mResultMask.Get()) mask->SetActive(false);
}

void UIGame::DecideTipButtons() {
    LevelInfo info = UserInfo::GetLevelInfoByType(UserInfo::CurLevelType());
    Log::Debug("UIGame: highest level {}, current level {}", info.MaxPlayerLv, info.CurSelectLv);
    // Hint and skip appear from a highest level of 4 on, or on a level below the highest. Highest
    // 3 with current 3 hides both, while highest 3 with current 2 shows them.
    bool offered = info.MaxPlayerLv >= 4 || info.CurSelectLv < info.MaxPlayerLv;
    SetShown(mBtnSkip, offered);
    SetShown(mBtnTip, offered);
    SetShown(mBtnFreeTip, false);
    // On first reaching level 4 the free hint replaces the paid one, and skip stays visible.
    // Replaying level 4 with a highest level of 5 offers the paid hint again.
    if (info.CurSelectLv == 4 && info.MaxPlayerLv == 4) {
        SetShown(mBtnTip, false);
        SetShown(mBtnFreeTip, true);
    }
}

void UIGame::ResetTipButton() {
    if (Button* tip = mBtnTip.Get()) {
        Transform& t = tip->Owner().GetTransform();
        // The pulse has to be killed before scale and rotation are reset, or its next step would
        // overwrite them.
        Tweens::Kill(t);
        t.SetLocalScale(1.0f);
        t.SetLocalRotation(0);
    }
    mTipIdleTimer = TipCountdownCount;
    mTipIdleRunning = true;
}

void UIGame::OnUpdate() {
    // Fires once per ResetTipButton: after TipCountdownCount seconds the pulse starts and the
    // running flag drops. A count of 0 or less returns here each frame, so the pulse never starts.
    if (!mTipIdleRunning || mTipIdleTimer <= 0) return;
    mTipIdleTimer -= Time::Delta();
    if (mTipIdleTimer > 0) return;
    mTipIdleRunning = false;
    mTipIdleTimer = TipCountdownCount;
    if (Button* tip = mBtnTip.Get()) StartHeartBeat(tip->Owner());
}

// ---- Buttons

void UIGame::OnBackClick() {
    if (BasicLevelLogic* runner = Runner()) runner->Back2Main();
}

void UIGame::OnReplayClick() { ReplayGame(true); }

// Adds the unit at once, with no ad before it.
void UIGame::OnADGetKeyClick() { UserInfo::AddKey(1); }

void UIGame::OnGameTipClick() {
    // The ad may outlast the form, so the callback holds a handle and does nothing if the form is
    // gone. Otherwise it ends the pulse and restarts the idle wait before showing the hint.
    Handle<UIGame> self(this);
    ADHelper::PlayRV(ORVRVPositionName::RV_Get_Tips, [self] {
        if (UIGame* form = self.Get()) {
            form->ResetTipButton();
            form->ShowTip();
        }
    });
}

void UIGame::OnFreeGameTipClick() { ShowTip(); }

void UIGame::OnGameSkipLvClick() {
    Handle<UIGame> self(this);
    ADHelper::PlayRV(ORVRVPositionName::RV_Get_Skip, [self] {
        if (UIGame* form = self.Get()) form->SkipToNextLevel();
    });
}

void UIGame::ShowTip() {
    // Hints exist only for the Basic level type; for other types the call does nothing.
    if (!PlayingBasic()) return;
    if (BasicLevelLogic* runner = Runner()) runner->ShowLvTip();
}

void UIGame::SkipToNextLevel() {
    LevelInfo info = UserInfo::GetLevelInfoByType(UserInfo::CurLevelType());
    // The addition saturates: level 7 leads to 8, while the largest int stays as it is instead of
    // overflowing.
    if (BasicLevelLogic* runner = Runner()) runner->Skip2Lv(SaturatingAdd(info.CurSelectLv, 1));
}

void UIGame::ReplayGame(bool isReplayClick) {
    // The reset and the replay both wait for the interstitial's callback, and neither happens if
    // the form is gone by then.
    Handle<UIGame> self(this);
    ADHelper::PlayIV(
        isReplayClick ? ORVIVAdPositionName::IV_Retry : ORVIVAdPositionName::IV_Fail,
        [self] {
            UIGame* form = self.Get();
            if (!form) return;
            // The screen is reset for any level type, before the runner reloads the level; only a
            // Basic level is handed to the runner.
            form->RefreshUI();
            if (PlayingBasic())
                if (BasicLevelLogic* runner = Runner()) runner->ReplayGame();
        },
        isReplayClick ? IVType::IV2 : IVType::IV1);
}

// ---- Events

void UIGame::OnEndDraw(const EventArg&) { SetCountdownRunning(true); }

// Running out of time decides nothing in this class; the result arrives separately as GameWin or
// GameFail.
void UIGame::OnTimerEnd(const EventArg&) { Log::Debug("UIGame: the countdown is over"); }

void UIGame::OnGameWin(const EventArg&) {
    AudioManager::PlayAudioEffectMusic(SoundName::kWin);
    SetCountdownRunning(false);
    if (GameController* root = GameController::Instance()) root->PlayWinFx();
    // The completion uses only static lookups, so it needs no handle to the form, unlike the one
    // in OnGameFail.
    PlayVerdict(mWinImage.Get(), [] {
        if (PlayingBasic())
            if (BasicLevelLogic* runner = Runner()) runner->OnGameWin();
    });
}

void UIGame::OnGameFail(const EventArg&) {
    AudioManager::PlayAudioEffectMusic(SoundName::kFail);
    SetCountdownRunning(false);
    Handle<UIGame> self(this);
    PlayVerdict(mFailImage.Get(), [self] {
        if (UIGame* form = self.Get()) form->ReplayGame(false);
    });
}

// ---- Verdict

void UIGame::PlayVerdict(SceneObject* image, std::function<void()> onDone) {
    SettingUtilty::Shake(ShakeStrengthType::heavy);
    // Raised before the image is tested, so touches are blocked even when there is nothing to
    // animate.
    if (SceneObject* mask = mResultMask.Get()) mask->SetActive(true);
    if (!image) {
        // Nothing to animate; the verdict still takes effect.
        if (onDone) onDone();
        return;
    }
    // Drops a verdict that is still playing without running its completion, so only the newest one
    // takes effect.
    mVerdictTween.Kill(false);
    Transform& t = image->GetTransform();
    t.SetLocalScale(0.0f);
    Handle<SceneObject> target(image);
    // Two yoyo loops of one second each grow the image to full size and shrink it again, so onDone
    // runs after about 2 seconds.
    mVerdictTween = Tweens::Scale(t, 1.0f, kVerdictHalfSeconds)
                        .SetEase(Ease::OutBack)
                        .SetLoops(2, LoopType::Yoyo)
                        .SetOwner(this)
                        .OnComplete([target, done = std::move(onDone)] {
                            if (SceneObject* img = target.Get()) img->GetTransform().SetLocalScale(0.0f);
                            if (done) done();
                        });
}

void UIGame::StopVerdict() {
    mVerdictTween.Kill(false);
    for (const Handle<SceneObject>* image : {&mWinImage, &mFailImage})
        if (SceneObject* img = image->Get()) {
            // Also ends tweens on the images that mVerdictTween does not refer to. The zero scale
            // then hides an image caught halfway through its pop-in.
            Tweens::Kill(img->GetTransform());
            img->GetTransform().SetLocalScale(0.0f);
        }
}

void UIGame::SetCountdownRunning(bool running) {
    Countdown* countdown = mCountdown.Get();
    if (!countdown) return;
    // Each start passes the level's full seconds, so stopping and starting again restarts the
    // clock instead of resuming it.
    if (running)
        countdown->SetTimer(mCountdownSeconds, 0);
    else
        countdown->StopTimer();
}

void UIGame::DefineType(TypeBuilder<UIGame>& t) {
    t.Base<BaseUIForm>();
    // Only the idle delay can be set through the type's fields; the countdown length comes from
    // the level's row.
    t.Field("TipCountdownCount", &UIGame::TipCountdownCount);
}

LG_REGISTER_COMPONENT(UIGame) { UIGame::DefineType(t); }

}  // namespace lg
