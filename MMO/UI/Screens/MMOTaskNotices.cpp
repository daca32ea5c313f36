/*
 * Fills and wires the two pop-ups shown after a redeem. The task notice gets its texts and icon
 * from ConfigInfo, which the caller runs for each task to announce, and its button just closes it.
 * The redeem notice needs no such call: it reads the support address on opening and hands a tap on
 * contact to the help screen.
 */
#include "MMO/UI/Screens/MMOTaskNotices.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Core/MMOUtils.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/UI/Screens/MMOUIHelp.h"

namespace lg {

// ---- Next task

void MMOUINewTask::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnOK.Get(), [this] { PopOut(); });
}

// Sets the icon's visibility both ways, so one pop-up can announce a normal task after the final
// one. Each text and the icon is optional.
void MMOUINewTask::ConfigInfo(const std::string& pContent, MMOTaskType pType) {
    const bool final = pType == MMOTaskType::Final;
    if (Image* icon = mImgTaskIcon.Get()) {
        icon->Owner().SetActive(!final);
        if (!final) {
            // The enum's number selects the icon, so renumbering MMOTaskType changes which icon is
            // loaded.
            icon->SetSprite(MMOUtils::LoadTaskIcon(int(pType)));
            // Must follow SetSprite, since the native size is taken from the sprite now set.
            icon->SetNativeSize();
        }
    }
    if (Text* head = mTxtHead.Get()) MMOLanguage::Apply(*head, final ? "MMO_NewTask_FinalHead" : "MMO_NewTask_Head");
    if (Text* title = mTxtTitle.Get())
        MMOLanguage::Apply(*title, final ? "MMO_NewTask_FinalTitle" : "MMO_NewTask_Title");
    if (Text* content = mTxtContent.Get()) MMOLanguage::SetText(*content, pContent);
}

void MMOUINewTask::DefineType(TypeBuilder<MMOUINewTask>& t) {
    t.Base<MMOUIPop>();
    t.Field("mTxtHead", &MMOUINewTask::mTxtHead);
    t.Field("mTxtTitle", &MMOUINewTask::mTxtTitle);
    t.Field("mTxtContent", &MMOUINewTask::mTxtContent);
    t.Field("mImgTaskIcon", &MMOUINewTask::mImgTaskIcon);
    t.Field("mBtnOK", &MMOUINewTask::mBtnOK);
}

// ---- Redeem done

void MMOUIRedeemDone::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnContact.Get(), [this] { OnClickContact(); });
}

void MMOUIRedeemDone::OnOpen() {
    MMOUIPop::OnOpen();
    // Read on each opening, so an address changed in the config shows the next time.
    if (Text* email = mTxtEmail.Get()) MMOLanguage::SetText(*email, MMOConstConfig::Instance().EMail);
}

void MMOUIRedeemDone::OnClickContact() { MMOUIHelp::OpenContactMail(); }

void MMOUIRedeemDone::DefineType(TypeBuilder<MMOUIRedeemDone>& t) {
    t.Base<MMOUIPop>();
    t.Field("mTxtEmail", &MMOUIRedeemDone::mTxtEmail);
    t.Field("mBtnContact", &MMOUIRedeemDone::mBtnContact);
    t.Call("OnClickContact", &MMOUIRedeemDone::OnClickContact);
}

LG_REGISTER_COMPONENT(MMOUINewTask) { MMOUINewTask::DefineType(t); }
LG_REGISTER_COMPONENT(MMOUIRedeemDone) { MMOUIRedeemDone::DefineType(t); }

}  // namespace lg
