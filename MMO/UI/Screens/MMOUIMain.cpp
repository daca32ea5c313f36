/*
 * Each opening readies both lists, refreshes the player block and then loads the two parts, so the
 * screen is filled again from the shared stores. The id comes from the stored login reply, the
 * name and gender from MMOUserData; nothing here watches these stores, so whoever changes them
 * calls UpdateUserInfo. The display methods skip a part or mark whose handle is empty. Leaving
 * goes through Exit, whose flag holds until the next opening.
 */
#include "MMO/UI/Screens/MMOUIMain.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/TallScreen.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMORespond.h"
#include "MMO/UI/MMOListView.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMO/UI/Parts/MMOSkinList.h"
#include "MMO/UI/Parts/MMOTaskList.h"
#include "MMO/UI/Screens/MMOUIHelp.h"
#include "MMO/UI/Screens/MMOUIRegister.h"

namespace lg {
namespace {
constexpr const char* kTextPlayerID = "MMO_Main_PlayerID";

// Null while the module or its manager is absent. The button actions ask at the moment of the tap,
// so they keep no pointer to a manager.
MMOUIManager* Screens() {
    MMOModule* module = MMOModule::Instance();
    return module ? module->UIMgr() : nullptr;
}
}  // namespace

Text* MMOUIMain::PlayerIDText() const { return mTxtPlayerID.Get(); }
Text* MMOUIMain::UsernameText() const { return mTxtUsername.Get(); }

void MMOUIMain::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnEdit.Get(), [] {
        if (MMOUIManager* ui = Screens()) ui->OpenUI<MMOUIFill>();
    });
    BindBtn(mBtnHelp.Get(), [] {
        if (MMOUIManager* ui = Screens()) ui->OpenUI<MMOUIHelp>();
    });
    BindBtn(mBtnExit.Get(), [this] { Exit(); });
}

void MMOUIMain::OnOpen() {
    MMOUIPop::OnOpen();
    // Cleared here and nowhere else, so the exit button works again in a new opening.
    mIsExiting = false;
    // Both lists are initialised before either part loads its data further down.
    if (MMOTaskList* tasks = TaskList()) tasks->Init();
    if (MMOSkinList* skins = SkinList()) skins->Init();
    UpdateUserInfo();
    if (IMMOListView* tasks = mTaskPart.Get()) tasks->LoadData();
    if (IMMOListView* skins = mSkinPart.Get()) skins->LoadData();
}

// The index is stored whatever its value: 2 hides both parts, and Part() then answers 2.
void MMOUIMain::ShowPart(int pPartIndex) {
    mPart = pPartIndex;
    if (IMMOListView* tasks = mTaskPart.Get()) tasks->Show(pPartIndex == 0);
    if (IMMOListView* skins = mSkinPart.Get()) skins->Show(pPartIndex == 1);
}

void MMOUIMain::UpdateUserInfo() {
    if (Text* id = mTxtPlayerID.Get()) {
        MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
        // An empty optional covers both a missing client and a login reply that has not come; the
        // id text treats the two alike.
        std::optional<MMORespondLogin> login = client ? client->GetData<MMORespondLogin>() : std::nullopt;
        // Without a login reply yet the id shows the placeholder.
        MMOLanguage::SetText(*id, login ? MMOLanguage::Get(kTextPlayerID) + login->orvane_id
                                        : std::string(TallScreen::kMarkerReplacement));
    }
    MMOUserData& data = MMOUserData::Instance();
    if (Text* name = mTxtUsername.Get()) MMOLanguage::SetText(*name, data.Username());
    SetSex(data.Sex());
}

void MMOUIMain::RefreshTask() {
    if (IMMOListView* tasks = mTaskPart.Get()) tasks->LoadData();
}

void MMOUIMain::RefreshSkin() {
    if (IMMOListView* skins = mSkinPart.Get()) skins->LoadData();
}

// The list is looked up below the part's object on every call, so null means either an empty
// handle or a part without such a list.
MMOTaskList* MMOUIMain::TaskList() const {
    IMMOListView* part = mTaskPart.Get();
    return part ? part->Owner().GetComponentInChildren<MMOTaskList>(true) : nullptr;
}

MMOSkinList* MMOUIMain::SkinList() const {
    IMMOListView* part = mSkinPart.Get();
    return part ? part->Owner().GetComponentInChildren<MMOSkinList>(true) : nullptr;
}

void MMOUIMain::OpenDaily() {
    if (MMOTaskList* tasks = TaskList()) tasks->OpenDaily();
}

// Each mark is set on its own comparison, so a value such as 2 switches both off instead of
// leaving the last one showing.
void MMOUIMain::SetSex(int pSex) {
    if (SceneObject* male = mGobMale.Get()) male->SetActive(pSex == 1);
    if (SceneObject* female = mGobFemale.Get()) female->SetActive(pSex == 0);
}

void MMOUIMain::Exit() {
    // A second tap while the exit plays must not leave the module twice.
    if (mIsExiting || !IsOpened()) return;
    mIsExiting = true;
    PopOut();
    // The pop-up starts its own exit before the module is told to leave, and still plays it when
    // there is no module.
    if (MMOModule* module = MMOModule::Instance()) module->Exit();
}

void MMOUIMain::DefineType(TypeBuilder<MMOUIMain>& t) {
    t.Base<MMOUIPop>();
    t.Field("mTxtPlayerID", &MMOUIMain::mTxtPlayerID);
    t.Field("mTxtUsername", &MMOUIMain::mTxtUsername);
    t.Field("mGobMale", &MMOUIMain::mGobMale);
    t.Field("mGobFemale", &MMOUIMain::mGobFemale);
    t.Field("mTaskPart", &MMOUIMain::mTaskPart);
    t.Field("mSkinPart", &MMOUIMain::mSkinPart);
    t.Field("mBtnEdit", &MMOUIMain::mBtnEdit);
    t.Field("mBtnHelp", &MMOUIMain::mBtnHelp);
    t.Field("mBtnExit", &MMOUIMain::mBtnExit);
}

LG_REGISTER_COMPONENT(MMOUIMain) { MMOUIMain::DefineType(t); }

}  // namespace lg
