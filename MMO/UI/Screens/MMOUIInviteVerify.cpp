#include "MMO/UI/Screens/MMOUIInviteVerify.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Core/MMOInputText.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMORequests.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMO/UI/Screens/MMOUIWaiting.h"

namespace lg {
namespace {
MMOUIManager* Screens() {
    MMOModule* module = MMOModule::Instance();
    return module ? module->UIMgr() : nullptr;
}
}  // namespace

void MMOUIInviteVerify::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnSubmit.Get(), [this] { OnClickSubmit(); });
    BindBtn(mBtnOK.Get(), [this] { OnClickOK(); });
    if (InputField* field = mIptCode.Get()) field->SetCharacterLimit(MMOInputText::kCodeMaxLength);
}

void MMOUIInviteVerify::OnOpen() {
    MMOUIPop::OnOpen();
    ShowInfo(true, false);
}

void MMOUIInviteVerify::ShowInfo(bool pIsVerify, bool pSuccess) {
    if (SceneObject* verify = mGobVerify.Get()) verify->SetActive(pIsVerify);
    if (SceneObject* result = mGobResult.Get()) result->SetActive(!pIsVerify);
    if (SceneObject* success = mGobSuccess.Get()) success->SetActive(pSuccess);
    if (SceneObject* fail = mGobFail.Get()) fail->SetActive(!pSuccess);
}

void MMOUIInviteVerify::OnClickSubmit() {
    if (mIsSubmitting || IsPoppingOut()) return;
    const std::string code = MMOInputText::CleanCode(mIptCode ? mIptCode->GetText() : std::string());
    if (code.empty()) {
        if (MMOModule* module = MMOModule::Instance()) module->ShowTip(MMOLanguage::Get(kTextEmptyTip));
        return;
    }
    MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
    if (!client) return;
    mIsSubmitting = true;
    if (MMOUIManager* ui = Screens()) ui->OpenUI<MMOUIWaiting>();
    Handle<MMOUIInviteVerify> self(this);
    client->SendRequest<MMORequestSetInvite>(
        MMORequestSetInvite(code),
        [self](const std::string& pReply) {
            if (MMOUIInviteVerify* pop = self.Get()) pop->OnSuccess(pReply);
        },
        [self](int pError) {
            if (MMOUIInviteVerify* pop = self.Get()) pop->OnFail(pError);
        });
}

void MMOUIInviteVerify::OnSuccess(const std::string&) {
    mIsSubmitting = false;
    if (MMOUIManager* ui = Screens()) ui->CloseUI<MMOUIWaiting>();
    MMOInnerSDKManager::Instance().LogInviteAction(MMOEventValue::Code_Enter);
    mIsSuccess = true;
    ShowInfo(false, true);
    MMOUserData::Instance().SetHasBeenInvited(true);
    if (DelInvited) {
        std::function<void()> action = DelInvited;
        action();
    }
}

void MMOUIInviteVerify::OnFail(int) {
    mIsSubmitting = false;
    if (MMOUIManager* ui = Screens()) ui->CloseUI<MMOUIWaiting>();
    mIsSuccess = false;
    ShowInfo(false, false);
}

void MMOUIInviteVerify::OnClickOK() {
    if (mIsSuccess) PopOut();
    else ShowInfo(true, false);
}

void MMOUIInviteVerify::DefineType(TypeBuilder<MMOUIInviteVerify>& t) {
    t.Base<MMOUIPop>();
    t.Field("mGobVerify", &MMOUIInviteVerify::mGobVerify);
    t.Field("mGobResult", &MMOUIInviteVerify::mGobResult);
    t.Field("mGobSuccess", &MMOUIInviteVerify::mGobSuccess);
    t.Field("mGobFail", &MMOUIInviteVerify::mGobFail);
    t.Field("mIptCode", &MMOUIInviteVerify::mIptCode);
    t.Field("mBtnSubmit", &MMOUIInviteVerify::mBtnSubmit);
    t.Field("mBtnOK", &MMOUIInviteVerify::mBtnOK);
}

LG_REGISTER_COMPONENT(MMOUIInviteVerify) { MMOUIInviteVerify::DefineType(t); }

}  // namespace lg
