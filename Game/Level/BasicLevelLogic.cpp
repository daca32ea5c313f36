/*
 * Runs the basic levels: it takes the selected level from the stored progress, places its template
 * under its own object and reports play to the SDK helpers. Init, replay and skip all end in
 * LoadLv, which refreshes the form, closes the old hint and swaps the level object. Winning and
 * skipping store the new progress first and then re-read curLvID from it, so the two stay in step.
 * A win does not load a level itself; it leads to the win screen through an SDK callback.
 */
#include "Game/Level/BasicLevelLogic.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Saturate.h"
#include "Engine/Core/World.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Template/Register.h"
#include "Engine/Template/Template.h"
#include "Framework/Config/BlankText.h"
#include "Framework/Config/LevelCfg.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Data/UserInfo.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Flow/GameController.h"
#include "Game/Hint/LevelTipManager.h"
#include "Game/Level/LevelProgress.h"
#include "Game/UI/Screens/UIGame/UIGame.h"
#include "SDK/ADHelper.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {
namespace {

void ShowLevelTip(const std::string& levelName) {
    if (LevelTipManager* tips = LevelTipManager::Instance())
        tips->ShowLvTip(levelName);
    else
        Log::Error("BasicLevelLogic: there is no hint manager to show the hint of '{}'", levelName);
}

void CloseLevelTip() {
    if (LevelTipManager* tips = LevelTipManager::Instance()) tips->CloseLvTip();
}

/// `text` with every `from` replaced by `to`; an empty `from` changes nothing.
std::string ReplaceAll(std::string text, const std::string& from, std::string_view to) {
    if (from.empty()) return text;
    // The search goes on after the inserted text, so a `to` that contains `from` cannot loop
    // forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// With the format "A/{0}/{1}", type "Basic" and template "Level_001" give "A/Basic/Level_001". The
// type is filled in first, so a "{1}" inside it would be replaced too.
std::string BasicLevelLogic::LevelPath(const std::string& typeName, const std::string& templateName) const {
    // A plain replacement: no format text can make it fail.
    return ReplaceAll(ReplaceAll(levelPathFormat, "{0}", typeName), "{1}", templateName);
}

std::string BasicLevelLogic::NormalizedName(const std::string& name) const {
    return ReplaceAll(name, copyNameMarker, kBlankText);
}

LevelInfo BasicLevelLogic::GetInfoByLevelType() const { return UserInfo::GetLevelInfoByType(LevelType::Basic); }

void BasicLevelLogic::Init(UIGame* uiForm) {
    gameForm = uiForm;
    // CurSelectLv is a position in the player's progress; the Level table is looked up by the ID
    // it maps to.
    curLvID = UserInfo::GetLvIDByLevelType(GetInfoByLevelType().CurSelectLv, LevelType::Basic);
    if (LinesDrawer* drawer = LinesDrawer::Instance())
        drawer->Init();
    else
        Log::Error("BasicLevelLogic: there is no line drawer in the scene");
    LoadLv();
    // Init may run again for another form; the flag keeps the EndDraw listener from being added
    // twice.
    if (!mListening) {
        EventUtil::AddListener(GameEventID::EndDraw, this, &BasicLevelLogic::OnEndDraw);
        mListening = true;
    }
}

void BasicLevelLogic::LoadLv() {
    if (UIGame* form = gameForm.Get()) form->RefreshUI();
    // Must come before the level is placed: a hint hand inside the new level can show its own hint
    // as it is created, and closing later would wipe it.
    CloseLevelTip();
    LoadLv(curLvID);
    ADHelper::EnterLevel(curLvID);
}

void BasicLevelLogic::LoadLv(int lvID) {
    const LevelCfg* row = LevelCfgMgr::Instance().GetDataByID(lvID);
    if (!row) {
        Log::Error("BasicLevelLogic: the Level table has no row {}; no level is placed", lvID);
        // The old level goes on failure too, so the previous level is not left on screen under the
        // new ID.
        UnloadOldLvObject();
        return;
    }
    std::string path = LevelPath("Basic", row->templateName);
    std::string error;
    // The runner holds the level's template while it is played; the next level replaces it.
    std::shared_ptr<const Template> loaded = Resources::Load<Template>(path, &error, Resources::Keep::Uncached);
    if (!loaded) {
        Log::Error("BasicLevelLogic: level {} has no template: {}; no level is placed", lvID, error);
        UnloadOldLvObject();
        return;
    }
    levelTemplate = loaded;
    // The old level is removed only when the new template is loaded, and before the new one is
    // placed, so two levels never stand side by side.
    UnloadOldLvObject();
    SceneObject* placed = levelTemplate->Instantiate(&Owner(), &error);
    if (!placed) {
        // Instantiate has logged the template's error.
        Log::Error("BasicLevelLogic: level {} could not be placed", lvID);
        // levelObject is already reset at this point, so the hint and recorder code sees no placed
        // level.
        return;
    }
    placed->GetTransform().SetLocalPosition({0, 0});
    placed->GetTransform().SetLocalRotation(0);
    // Hint records are looked up by this name, so the copy marker has to go before ShowLvTip or
    // the recorder reads it.
    placed->SetName(NormalizedName(placed->Name()));
    levelObject = placed;
    // Its sprites are rasterised in the idle time of the frames that follow,
    // not all at once in the frame that first draws the level.
    if (World* world = World::Current()) world->System<RenderSystem>().ReadyAhead();
}

void BasicLevelLogic::ReplayGame() { LoadLv(); }

void BasicLevelLogic::Skip2Lv(int lv) {
    // Reported before curLvID changes, as the exit belongs to the level being left.
    ADHelper::ExitLevel(false);
    LevelInfo info = LevelProgress::AfterSkip(GetInfoByLevelType(), lv);
    UserInfo::SetLevelInfoByType(LevelType::Basic, info);
    curLvID = UserInfo::GetLvIDByLevelType(info.CurSelectLv, LevelType::Basic);
    // A skip can come while the win screen is open, and it would otherwise cover the new level.
    UIManager::GetInstance()->CloseUIForms(CommonConst::UIWin);
    LoadLv();
}

void BasicLevelLogic::OnGameWin() {
    ADHelper::ExitLevel(true);
    LevelInfo info = LevelProgress::AfterWin(GetInfoByLevelType());
    UserInfo::SetLevelInfoByType(LevelType::Basic, info);
    curLvID = UserInfo::GetLvIDByLevelType(info.CurSelectLv, LevelType::Basic);
    // The callback may run after this runner is gone; the handle then yields null and the win
    // screen is not opened.
    Handle<BasicLevelLogic> self(this);
    SDKUtilityTool::MMO_EndGame(
        [self](bool isActive) {
            if (BasicLevelLogic* runner = self.Get()) runner->PassLevel(isActive);
        },
        false);
}

void BasicLevelLogic::PassLevel(bool isActive) {
    // The addition saturates, so the counter stays at the largest int instead of overflowing.
    UserInfo::SetMMOLevel(SaturatingAdd(UserInfo::MMOLevel(), 1));
    UIManager::GetInstance()->ShowUIForms(CommonConst::UIWin, isActive);
}

void BasicLevelLogic::Back2Main() {
    // The level disappears at once, while the change to the main scene waits for the ad helper's
    // callback.
    UnloadOldLvObject();
    ADHelper::PlayIV(
        ORVIVAdPositionName::IV_Back,
        [] {
            if (GameController* root = GameController::Instance()) root->ChangeSceneState(SceneState::Main);
        },
        IVType::IV2);
}

void BasicLevelLogic::ShowLvTip() {
    // The name was normalised at placement, so it can serve as the hint key unchanged.
    if (SceneObject* level = levelObject.Get()) ShowLevelTip(level->Name());
}

void BasicLevelLogic::UnloadOldLvObject() {
    if (SceneObject* level = levelObject.Get()) lg::Destroy(level);
    // Resetting the handle makes a second call harmless, which matters because several paths
    // unload.
    levelObject.Reset();
}

void BasicLevelLogic::OnEndDraw(const EventArg&) { SDKUtilityTool::GameDrawLineLogEvent(curLvID); }

void BasicLevelLogic::StopListening() {
    if (!mListening) return;
    EventUtil::RemoveListener(GameEventID::EndDraw, this, &BasicLevelLogic::OnEndDraw);
    mListening = false;
}

// Leaves the runner reusable: a later Init adds the listener and places a level again.
void BasicLevelLogic::Clear() {
    StopListening();
    UnloadOldLvObject();
    CloseLevelTip();
}

// Only the listener is dropped here; removing the level and the hint is left to Clear.
void BasicLevelLogic::OnDestroy() { StopListening(); }

void BasicLevelLogic::DefineType(TypeBuilder<BasicLevelLogic>& t) {
    t.Field("levelPathFormat", &BasicLevelLogic::levelPathFormat);
    t.Field("copyNameMarker", &BasicLevelLogic::copyNameMarker);
}

LG_REGISTER_COMPONENT(BasicLevelLogic) { BasicLevelLogic::DefineType(t); }

}  // namespace lg
