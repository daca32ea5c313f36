#include "MMO/UI/Screens/MMOUIInvite.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Clipboard.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Core/MMOInputText.h"
#include "MMO/Core/MMOUtils.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMORespond.h"
#include "MMO/UI/Parts/MMOProgress.h"

namespace lg {
namespace {

std::optional<MMORespondInviteProgress> KeptProgress() {
    MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
    return client ? client->GetData<MMORespondInviteProgress>() : std::nullopt;
}

}  // namespace

// ---- The player's code

void MMOUIInviteCode::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnShare.Get(), [this] { OnClickShare(); });
}

void MMOUIInviteCode::OnOpen() {
    MMOUIPop::OnOpen();
    MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
    if (std::optional<MMORespondLogin> login = client ? client->GetData<MMORespondLogin>() : std::nullopt)
        if (Text* text = mTxtInviteCode.Get()) MMOLanguage::SetText(*text, login->invite_code);
    Clipboard::SetText(Code());
}

std::string MMOUIInviteCode::Code() const {
    const Text* text = mTxtInviteCode.Get();
    return text ? text->GetText() : std::string();
}

void MMOUIInviteCode::OnClickShare() {
    MMOInnerSDKManager& sdk = MMOInnerSDKManager::Instance();
    sdk.LogInviteAction(MMOEventValue::Code_Share);
    const std::string content = sdk.GetConfigString(MMOConstConfig::Instance().ShareContentParam);
    MMOAgentManager::Instance().Share(MMOInputText::FillFirstArgument(content, Code()));
}

void MMOUIInviteCode::DefineType(TypeBuilder<MMOUIInviteCode>& t) {
    t.Base<MMOUIPop>();
    t.Field("mTxtInviteCode", &MMOUIInviteCode::mTxtInviteCode);
    t.Field("mBtnShare", &MMOUIInviteCode::mBtnShare);
    t.Call("OnClickShare", &MMOUIInviteCode::OnClickShare);
}

void MMOUIInviteHelp::DefineType(TypeBuilder<MMOUIInviteHelp>& t) { t.Base<MMOUIPop>(); }

// ---- Invited players

void MMOInviteCell::ConfigInvite(const MMORespondInvitedUser& pUserData) {
    const int need = MMOInnerSDKManager::Instance().GetConfigInt(MMOConstConfig::Instance().InviteLevelParam);
    if (Text* text = mTxtUsername.Get()) MMOLanguage::SetText(*text, MMOUtils::GetMaskedID(pUserData.orvaneID));
    MMOProgress::Show(mImgProgress.Get(), mTxtProgress.Get(), pUserData.level, need);
    if (SceneObject* mark = mGobFinished.Get()) mark->SetActive(pUserData.level >= need);
}

void MMOInviteCell::DefineType(TypeBuilder<MMOInviteCell>& t) {
    t.Base<MMOListCell>();
    t.Field("mTxtUsername", &MMOInviteCell::mTxtUsername);
    t.Field("mImgProgress", &MMOInviteCell::mImgProgress);
    t.Field("mTxtProgress", &MMOInviteCell::mTxtProgress);
    t.Field("mGobFinished", &MMOInviteCell::mGobFinished);
}

int MMOInviteList::Count() {
    std::optional<MMORespondInviteProgress> progress = KeptProgress();
    return progress ? int(progress->allUser.size()) : 0;
}

void MMOInviteList::ConfigCell(MMOInviteCell* pCell) {
    std::optional<MMORespondInviteProgress> progress = KeptProgress();
    // The reply may have been replaced by a shorter one since Count was read.
    if (!progress || pCell->Index() >= int(progress->allUser.size())) return;
    pCell->ConfigInvite(progress->allUser[size_t(pCell->Index())]);
}

void MMOInviteList::DefineType(TypeBuilder<MMOInviteList>& t) { t.Base<IMMOListView>(); }

void MMOUIInviteProgress::Init(int pFinishedCount, int pNeedCount) {
    MMOProgress::Show(mImgProgress.Get(), mTxtProgress.Get(), pFinishedCount, pNeedCount);
    if (MMOInviteList* list = mInviteList.Get()) list->LoadData();
}

void MMOUIInviteProgress::DefineType(TypeBuilder<MMOUIInviteProgress>& t) {
    t.Base<MMOUIPop>();
    t.Field("mImgProgress", &MMOUIInviteProgress::mImgProgress);
    t.Field("mTxtProgress", &MMOUIInviteProgress::mTxtProgress);
    t.Field("mInviteList", &MMOUIInviteProgress::mInviteList);
}

LG_REGISTER_COMPONENT(MMOUIInviteCode) { MMOUIInviteCode::DefineType(t); }
LG_REGISTER_COMPONENT(MMOUIInviteHelp) { MMOUIInviteHelp::DefineType(t); }
LG_REGISTER_COMPONENT(MMOInviteCell) { MMOInviteCell::DefineType(t); }
LG_REGISTER_COMPONENT(MMOInviteList) { MMOInviteList::DefineType(t); }
LG_REGISTER_COMPONENT(MMOUIInviteProgress) { MMOUIInviteProgress::DefineType(t); }

}  // namespace lg
