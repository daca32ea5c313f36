/*
 * Builds the module object on first use, runs its start-up and login, and opens and closes its
 * screens. Start-up stores the agent, checks the tasks, opens the loading screen and then sends a
 * login, which may wait in a queue until the network libraries are in. The login reply is stored,
 * the user data synced, and only then does the caller's continuation run. Screens share one count
 * of openings: Enter and the pop-ups raise it, Exit lowers it, and the on and off events fire only
 * at its edges. Callbacks given to screens and requests hold handles or run-once functions instead
 * of a bare pointer to the module, because they can outlive it. EnableMMO has to come before Init,
 * which branches on its flags.
 */
#include "MMO/Module/MMOModule.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/InternetReachability.h"
#include "Engine/Net/NetLibraries.h"
#include "Engine/Platform/ApplicationFocus.h"
#include "Engine/Template/Register.h"
#include "Engine/Template/Template.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Core/MMOOnce.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModuleRules.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMODataSyncManager.h"
#include "MMO/Net/MMORequests.h"
#include "MMO/Net/MMORespond.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMO/UI/Screens/MMOUIMain.h"
#include "MMO/UI/Screens/MMOUINoConnection.h"
#include "MMO/UI/Screens/MMOUITip.h"
#include "MMO/UI/Screens/MMOUITop.h"
#include "MMO/UI/Screens/MMOUIInviteVerify.h"
#include "MMO/UI/Screens/MMOUILoading.h"
#include "MMO/UI/Screens/MMOUIRegister.h"
#include "MMO/UI/Widgets/MMOBtns.h"
#include "MMO/UI/Widgets/MMOLevelBar.h"

namespace lg {

// ---- The instance and its events

MMOModule* MMOModule::Instance() {
    // Nothing is remembered when there is no world, so a later call tries again from the start.
    if (MMOModule* existing = sInstance.Get()) return existing;
    World* world = World::Current();
    if (!world) return nullptr;
    SceneObject* root = nullptr;
    std::string error;
    if (std::shared_ptr<const Template> tpl = Resources::Load<Template>(kTemplatePath, &error)) root = tpl->Instantiate();
    if (!root) {
        // The flows still run; a screen they cannot open lets them go on at once.
        Log::Error("MMOModule: the module's template {} did not load; the module runs without screens", kTemplatePath);
        root = SceneObject::Create("MMOModule");
    }
    MMOModule* module = root->AddComponent<MMOModule>();
    // The handle is set before the root is activated, so anything asking for Instance() during
    // activation gets this module and does not build a second one.
    sInstance = module;
    root->SetActive(true);
    world->KeepAcrossScenes(root);
    return module;
}

// A failed look-up is not kept: the search runs again on the next call. The bare fallback root has
// no manager under it, so callers must be ready for null.
MMOUIManager* MMOModule::UIMgr() {
    if (!mUIMgr) mUIMgr = Owner().GetComponentInChildren<MMOUIManager>(true);
    return mUIMgr.Get();
}

void MMOModule::OnCreate() {
    Handle<MMOModule> self(this);
    mFocusListener = ApplicationFocus::Listen([self](bool pFocus) {
        if (MMOModule* module = self.Get()) module->OnApplicationFocus(pFocus);
    });
}

void MMOModule::OnDestroy() {
    ApplicationFocus::Unlisten(mFocusListener);
    // The idle thread loading the login's libraries ends before the program's
    // statics can go.
    NetLibraries::Finish();
    // A handle that already points to another living module is left alone, so a late destroy
    // cannot unhook its successor.
    if (sInstance.Get() == this || !sInstance) sInstance.Reset();
}

void MMOModule::Raise(const Event& pEvent) { pEvent.Invoke(std::monostate{}); }

// Two overlapping openings take the count 0, 1, 2 and two exits take it 2, 1, 0. OnEnter is raised
// at the first step to 1 and OnExit at the last step to 0, with nothing in between.
void MMOModule::SetIsOn(bool pIsOn) {
    if (pIsOn) {
        if (++mOnCount == 1) Raise(OnEnter);
        return;
    }
    // A surplus exit is dropped here, so the count never goes below zero and the next opening
    // still raises OnEnter.
    if (mOnCount == 0) {
        Log::Debug("MMOModule: an exit with no screen on");
        return;
    }
    if (--mOnCount == 0) Raise(OnExit);
}

std::function<void()> MMOModule::CloseThen(std::function<void()> pNext) {
    Handle<MMOModule> self(this);
    return MMOOnce(std::function<void()>([self, next = std::move(pNext)] {
        // The next pop-up of a chain opens before Exit, so the module stays on.
        if (next) next();
        // With one pop-up on, the next one takes the count from 1 to 2 and this Exit takes it back
        // to 1, so OnExit is not raised between them. Calling Exit first would pass through 0 and
        // raise both events.
        if (MMOModule* module = self.Get()) module->Exit();
    }));
}

// ---- Start-up

void MMOModule::EnableMMO(bool pEnable, bool pKeepLoading) {
    MMOConstConfig& config = MMOConstConfig::Instance();
    config.IsEnabled = pEnable;
    // An enabled module always keeps the loading screen. EnableMMO(false, true) gives the loading
    // screen alone: Init then checks no tasks and sends no login.
    config.KeepLoading = pEnable || pKeepLoading;
}

void MMOModule::Init(IMMOAgent* pAgent, std::function<void()> pDelInitOver) {
    MMOAgentManager::Instance().Init(pAgent);
    // The game starts once, whatever the loading screen and the focus do.
    std::function<void()> initOver = MMOOnce(std::move(pDelInitOver));
    const MMOConstConfig& config = MMOConstConfig::Instance();
    MMOUIManager* ui = UIMgr();
    if (!config.IsEnabled) {
        MMOUILoading* loading = config.KeepLoading && ui ? ui->OpenUI<MMOUILoading>() : nullptr;
        if (loading) loading->DelInitOver = initOver;
        else initOver();
        return;
    }
    // This also stores the checked date. While no date is stored, EnsureToday in the player record
    // returns at once and a change of day goes unnoticed.
    MMOUserData::Instance().CheckTask();
    // Set before the login is sent, so the callback is in place when the reply starts the user
    // data sync.
    if (MMODataSyncManager* sync = MMODataSyncManager::Instance())
        sync->DelOverrideData = [] { MMOAgentManager::Instance().OverrideData(); };
    Handle<MMOModule> self(this);
    auto initUI = [self] {
        if (MMOModule* module = self.Get()) module->InitMMOUI();
    };
    if (ui) {
        ui->SetUpWhenBuilt<MMOUIFill>([initUI](MMOUIFill& fill) { fill.DelRegistered = initUI; });
        ui->SetUpWhenBuilt<MMOUIFirstFill>([initUI](MMOUIFirstFill& first) { first.DelRegistered = initUI; });
    }
    // Without a loading screen the game starts at once and OnLoadOver is not called from here, but
    // the login below is still sent.
    MMOUILoading* loading = ui ? ui->OpenUI<MMOUILoading>() : nullptr;
    if (loading) {
        loading->DelInitOver = initOver;
        loading->DelLoadOver = [self] {
            if (MMOModule* module = self.Get()) module->OnLoadOver();
        };
    } else {
        initOver();
    }
    RequestInitData(nullptr);
}

void MMOModule::RequestInitData(std::function<void()> pDelSyncDone) {
    if (!MMOConstConfig::Instance().IsEnabled) return;
    // The login's libraries (libcurl, libcrypto) are loaded in the idle
    // time the frame loop leaves, so the start-up's frames never wait for
    // them; the login goes out once they are in (a frame or two when frames
    // are paced; frames run back to back leave no idle time, and the login
    // loads them itself after kLibraryWait).
    if (!NetLibraries::Loaded()) {
        NetLibraries::LoadInIdleTime();
        // Only the first login in the queue starts the clock. If a second one joins at 4 seconds,
        // both go out at 5 seconds at the latest, so repeated requests cannot push the wait
        // further out.
        if (mWaitingLogins.empty()) mLibraryWaited = 0;
        mWaitingLogins.push_back(std::move(pDelSyncDone));
        return;
    }
    SendLogin(std::move(pDelSyncDone));
}

void MMOModule::OnUpdate() {
    if (mWaitingLogins.empty()) return;
    // Unscaled time keeps the wait running while the game is paused or slowed down.
    mLibraryWaited += Time::UnscaledDelta();
    // Frames run back to back on a busy core leave the idle thread no
    // time; past the bound the login loads what is left itself.
    if (!NetLibraries::Loaded() && mLibraryWaited < kLibraryWait) return;
    // The queue is emptied before anything is sent. Without a request manager SendLogin runs the
    // continuation straight away, and one that asks for another login would otherwise grow the
    // vector under this loop.
    std::vector<std::function<void()>> waiting = std::move(mWaitingLogins);
    mWaitingLogins.clear();
    for (std::function<void()>& done : waiting) SendLogin(std::move(done));
}

void MMOModule::SendLogin(std::function<void()> pDelSyncDone) {
    MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
    if (!client) {
        if (pDelSyncDone) pDelSyncDone();
        return;
    }
    // The continuation runs when the login is over, answered or failed, so
    // a start-up waiting on it always goes on.
    std::function<void()> done = MMOOnce(std::move(pDelSyncDone));
    client->SendRequest<MMORequestLogin, MMORespondLogin>(
        MMORequestLogin(),
        [done](const MMORespondLogin& pLogin) {
            MMOAPIRequestManager* api = MMOAPIRequestManager::Instance();
            if (!api) return;
            // The reply is stored first because later steps read it back, as DeleteAccount does
            // for the player's id.
            api->SetData(pLogin);
            if (MMODataSyncManager* sync = MMODataSyncManager::Instance()) sync->SyncUserData();
            done();
            // Sent after the continuation, so nobody waits for the invitation progress. It needs
            // the invite code from the login reply, and a failure is ignored.
            api->SendRequest<MMORequestInviteProgress, MMORespondInviteProgress>(
                MMORequestInviteProgress(pLogin.invite_code),
                [](const MMORespondInviteProgress& pProgress) {
                    if (MMOAPIRequestManager* a = MMOAPIRequestManager::Instance()) a->SetData(pProgress);
                },
                nullptr);
        },
        [done](int) { done(); });
}

// Only gaining the focus matters. An enabled module sends a new login each time it comes back
// online, and the loading screen is notified once that login is over.
void MMOModule::OnApplicationFocus(bool pFocus) {
    if (!pFocus) return;
    const MMOConstConfig& config = MMOConstConfig::Instance();
    MMOUIManager* ui = UIMgr();
    if (config.IsEnabled) {
        // Offline, no login is sent and the loading screen is not notified; the next focus gain
        // tests the connection again.
        if (!InternetReachability::IsReachable()) {
            if (ui) ui->OpenUI<MMOUINoConnection>();
            return;
        }
        if (ui) ui->CloseUI<MMOUINoConnection>();
        Handle<MMOUIManager> uiHandle(ui);
        RequestInitData([uiHandle] {
            if (MMOUIManager* manager = uiHandle.Get())
                if (MMOUILoading* loading = manager->GetUI<MMOUILoading>()) loading->NotifyInitOver();
        });
        return;
    }
    // With the module disabled there is no login to wait for, so a kept loading screen is notified
    // directly.
    if (config.KeepLoading && ui)
        if (MMOUILoading* loading = ui->GetUI<MMOUILoading>()) loading->NotifyInitOver();
}

// ---- Entering and leaving

void MMOModule::Enter(int pPartIndex) {
    MMOUIManager* ui = UIMgr();
    // This must be read before OpenUI below, which would make the screen count as open already. A
    // screen that is popping out counts as closed, so entering again then is a new opening.
    MMOUIMain* main = ui ? ui->GetUI<MMOUIMain>() : nullptr;
    // A second tap on an entry button while the screen is up only switches the part.
    const bool alreadyOn = main && main->IsOpened() && !main->IsPoppingOut();
    // Writes the current diamonds and level into the open tasks. It may also add the new day's
    // records, so it runs before the screens open.
    MMOUserData::Instance().RefreshTask();
    if (ui) ui->OpenUI<MMOUITop>();
    if (ui) main = ui->OpenUI<MMOUIMain>();
    if (main) main->ShowPart(pPartIndex);
    // Logged on every call, also when the tap only switches the part. Parts other than 0 and 1 log
    // nothing.
    if (pPartIndex == 0) MMOInnerSDKManager::Instance().LogRobuxAction(MMOEventUse::kTasksEntered);
    if (pPartIndex == 1) MMOInnerSDKManager::Instance().LogRobuxAction(MMOEventUse::kSkinsEntered);
    // Counted once per opening, so that a single Exit brings the count back however often the
    // parts were switched.
    if (!alreadyOn) SetIsOn(true);
}

void MMOModule::Exit() {
    if (MMOUIManager* ui = UIMgr()) ui->CloseUI<MMOUITop>();
    SetIsOn(false);
}

void MMOModule::SetMMOUI(MMOBtns* pBtns, MMOLevelBar* pLevelBar) {
    mBtns = pBtns;
    mLevelBar = pLevelBar;
    InitMMOUI();
}

// Runs again after a registration or an accepted invitation. The callbacks are assigned, not
// added, so repeated calls do not make one tap act twice. Buttons and bar are tested separately,
// since either may be gone with the game's overlay.
void MMOModule::InitMMOUI() {
    Handle<MMOModule> self(this);
    if (MMOBtns* btns = mBtns.Get()) {
        btns->Init();
        btns->DelClickMMO = [self] {
            if (MMOModule* module = self.Get()) module->Enter(0);
        };
        btns->DelClickSkin = [self] {
            if (MMOModule* module = self.Get()) module->Enter(1);
        };
        btns->DelClickInvitation = [self] {
            if (MMOModule* module = self.Get()) module->PopVerifyInvitation();
        };
    }
    if (MMOLevelBar* bar = mLevelBar.Get())
        bar->InitBar(MMOAgentManager::Instance().Level(), MMOModuleRules::kLevelBarSpan, MMOModuleRules::kLevelBarDelta);
}

void MMOModule::PopVerifyInvitation() {
    MMOUIManager* ui = UIMgr();
    MMOUIInviteVerify* verify = ui ? ui->OpenUI<MMOUIInviteVerify>() : nullptr;
    // Leaving before SetIsOn matters: with no dialog there is no close to call Exit, and the count
    // would stay up for good.
    if (!verify) return;
    Handle<MMOModule> self(this);
    verify->DelInvited = [self] {
        if (MMOModule* module = self.Get()) {
            // Buttons and bar are set up again before the event is raised, so subscribers to
            // OnInvited find them current.
            module->InitMMOUI();
            Raise(module->OnInvited);
        }
    };
    // Nothing follows this dialog, so its close only runs Exit, which balances the SetIsOn below.
    verify->DelClose = CloseThen(nullptr);
    SetIsOn(true);
}

// ---- Single operations

bool MMOModule::IsAccessible() {
    return MMOConstConfig::Instance().IsEnabled &&
           (MMOAgentManager::Instance().IsMMOUser() || MMOUserData::Instance().HasBeenInvited());
}

void MMOModule::ShowTip(const std::string& pTipString) {
    if (!MMOIsOn()) return;
    MMOUIManager* ui = UIMgr();
    if (MMOUITip* tip = ui ? ui->OpenUI<MMOUITip>() : nullptr) tip->SetTip(pTipString);
}

void MMOModule::RewardGet(bool pIsMore) {
    MMOInnerSDKManager::Instance().LogResultPage(pIsMore ? MMOEventValue::Get_More : MMOEventValue::Normal_Get);
}

void MMOModule::LogMMOUser(bool pIsMMO) {
    // The answer is part of the event name, so the two cases are logged as two different events.
    MMOInnerSDKManager::Instance().LogEvent(std::string(MMOEventUse::kMMOUserPrefix) + (pIsMMO ? "True" : "False"));
}

void MMOModule::DeleteAccount(std::function<void(bool)> pDelResult) {
    MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
    std::optional<MMORespondLogin> login = client ? client->GetData<MMORespondLogin>() : std::nullopt;
    if (!login) return;
    // Both handlers share one run-once function, so the caller hears a single result.
    std::function<void(bool)> result = MMOOnce(std::move(pDelResult));
    client->SendRequest<MMORequestDeleteUser>(
        MMORequestDeleteUser(login->orvane_id), [result](const std::string&) { if (result) result(true); },
        [result](int) { if (result) result(false); });
    // The deleted account's save is never uploaded again.
    if (MMODataSyncManager* sync = MMODataSyncManager::Instance()) sync->Owner().SetActive(false);
}

void MMOModule::DefineType(TypeBuilder<MMOModule>& t) {
    // The strings are the names the methods are registered under; renaming a method in C++ does
    // not change them.
    t.Call("Exit", &MMOModule::Exit);
    t.Call("Enter", &MMOModule::Enter);
}

LG_REGISTER_COMPONENT(MMOModule) { MMOModule::DefineType(t); }

}  // namespace lg
