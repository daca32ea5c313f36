// The reward module's part of the screenshot tour: its screens as a
// registered module player meets them in the game.

#include <fmt/format.h>

#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Net/InternetReachability.h"
#include "Engine/Platform/ApplicationFocus.h"
#include "Engine/Template/Template.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Flow/GameController.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMO/UI/Bonus/MMOUIBonusGeneral.h"
#include "MMO/UI/Bonus/MMOUIBonusInstall.h"
#include "MMO/UI/Bonus/MMOUIBubble.h"
#include "MMO/UI/Screens/MMOUIInviteVerify.h"
#include "MMO/UI/Screens/MMOUILoading.h"
#include "MMO/UI/Screens/MMOUIMain.h"
#include "MMO/UI/Screens/MMOUINoConnection.h"
#include "MMO/UI/Screens/MMOUIWaiting.h"
#include "MMO/UI/Widgets/MMOMovie.h"
#include "tools/screenshots/ScreenTour.h"

namespace lg {
namespace {

bool& OnlineFlag() {
    static bool online = true;
    return online;
}

MMOUIManager* ModuleScreens() {
    MMOModule* module = MMOModule::Existing();
    return module ? module->UIMgr() : nullptr;
}

template <typename T>
bool IsOpen() {
    MMOUIManager* ui = ModuleScreens();
    T* screen = ui ? ui->GetUI<T>() : nullptr;
    return screen && screen->IsOpened();
}

/// The path of an object under the module's canvas, for taps.
std::string ModulePath(const std::string& below) {
    MMOUIManager* ui = ModuleScreens();
    return ui ? ui->Owner().Path().substr(1) + "/" + below : below;
}

bool InMain() {
    GameController* root = GameController::Instance();
    UIManager* ui = UIManager::Existing();
    return root && root->IsInitialised() && !root->IsChangingScene() && root->GameSceneState() == SceneState::Main &&
           ui && !ui->IsShown(CommonConst::UITransition);
}

}  // namespace

bool ScreenTour::RewardStartUp() {
    // The first start, offline: the bar creeps for 10 s, then waits for the internet.
    OnlineFlag() = false;
    InternetReachability::SetSource([] { return OnlineFlag(); });
    if (!mWorld.LoadSceneNow("Start")) return false;
    Wait(4.0f);
    Shot("mmo_loading");
    Wait(7.0f);
    Shot("mmo_loading_no_internet");
    // Back with the internet: the renewed login ends (the service is out of reach here) and the game starts.
    OnlineFlag() = true;
    ApplicationFocus::Change(false);
    ApplicationFocus::Change(true);
    const bool started = StepUntil(InMain, 60 * 20);
    InternetReachability::SetSource({});
    Wait(1.0f);
    return started;
}

void ScreenTour::RewardScreens(int level) {
    MMOModule* module = MMOModule::Existing();
    MMOUIManager* ui = ModuleScreens();
    if (!module || !ui) {
        mFailures.push_back("the reward module did not start");
        return;
    }
    Shot("mmo_entry_buttons");
    TapPath("Canvas/Normal/UIFixed/MMOBtns/Button_Robux");
    Wait(0.6f);
    if (!IsOpen<MMOUIMain>()) mFailures.push_back("the Robux button did not open the module");
    Shot("mmo_main");
    module->ShowTip(MMOLanguage::Get(MMOUIInviteVerify::kTextEmptyTip));
    Wait(0.5f);
    Shot("mmo_toast");
    Wait(1.5f);
    TapPath(ModulePath("MMOUITop/Bar/Button_Help"));
    Wait(0.6f);
    Shot("mmo_help");
    TapPath(ModulePath("MMOUIHelp/Panel/Button_Close"));
    Wait(0.5f);
    module->Enter(1);
    Wait(0.6f);
    Shot("mmo_main_skins");
    TapPath(ModulePath("MMOUIMain/Panel/Button_Exit"));
    Wait(0.6f);

    // A level whose win reaches a spot of the level bar: the level bonus opens before the win screen.
    if (!EnterLevel(level, false)) {
        mFailures.push_back(fmt::format("level {} never came up with the module", level));
        return;
    }
    Wait(0.5f);
    Shot("mmo_level_bar");
    Draw(StrokeFor(level, {}));
    if (!StepUntilEvent(GameEventID::GameWin, 60 * 12)) EventUtil::SendMessage(GameEventID::GameWin, EventArg(std::string()));
    if (StepUntil(IsOpen<MMOUIBonusGeneral>, 60 * 8)) {
        Wait(0.6f);
        Shot("mmo_bonus_level");
        TapPath(ModulePath("MMOUIBonusGeneral/Panel/Button_No"));
    } else {
        mFailures.push_back("the level bonus did not open after the level bar's spot");
    }
    // The chain goes on: the install bonus on a level of the remote bonus list, then the win screen.
    auto winShown = [] { return UIManager::GetInstance()->IsShown(CommonConst::UIWin); };
    bool installShot = false;
    for (int step = 0; step < 3 && !winShown(); ++step) {
        StepUntil([&] { return winShown() || (IsOpen<MMOUIBonusInstall>() && !installShot); }, 60 * 5);
        if (!IsOpen<MMOUIBonusInstall>() || installShot) continue;
        Wait(0.6f);
        Shot("mmo_bonus_install");
        installShot = true;
        TapPath(ModulePath("MMOUIBonusInstall/Panel/Button_No"));
    }
    if (StepUntil(winShown, 60 * 5)) {
        Wait(1.5f);
        Shot("mmo_win_after_bonus");
        Close(CommonConst::UIWin);
    } else {
        mFailures.push_back("the win screen did not follow the module's pop-ups");
    }

    // The other pop-ups, opened as the module's flows open them.
    if (!installShot) {
        module->PopBonusInstall(nullptr);
        Wait(0.6f);
        Shot("mmo_bonus_install");
        ui->CloseAll();
    }
    module->PopSkinPiece(nullptr);
    Wait(0.9f);
    Shot("mmo_skin_piece");
    ui->CloseAll();
    ui->OpenUI<MMOUIBubble>();
    Wait(4.0f);
    Shot("mmo_bubble");
    ui->CloseUI<MMOUIBubble>();
    module->PopVerifyInvitation();
    Wait(0.6f);
    Shot("mmo_invite_code");
    if (MMOUIInviteVerify* verify = ui->GetUI<MMOUIInviteVerify>()) {
        verify->OnFail(-1);
        Wait(0.1f);
        Shot("mmo_invite_refused");
    }
    ui->CloseAll();
    ui->OpenUI<MMOUIWaiting>();
    Wait(0.3f);
    Shot("mmo_waiting");
    ui->CloseUI<MMOUIWaiting>();
    ui->OpenUI<MMOUINoConnection>();
    Wait(0.2f);
    Shot("mmo_no_connection");
    ui->CloseUI<MMOUINoConnection>();
    module->Exit();

    if (auto movie = Resources::Load<Template>(MMOModule::kMoviePath)) {
        SceneObject* made = movie->Instantiate();
        made->GetComponent<MMOMovie>()->Init();
        Wait(3.5f);
        Shot("mmo_movie");
        Wait(11.0f);
        Shot("mmo_movie_scenes");
        Destroy(made);
        Step(2);
    } else {
        mFailures.push_back("the intro movie did not load");
    }
}

}  // namespace lg
