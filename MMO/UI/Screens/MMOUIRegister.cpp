#include "MMO/UI/Screens/MMOUIRegister.h"

#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Data/MMOUserData.h"

namespace lg {
namespace {

void Store(const std::string& pName, int pSex) {
    MMOUserData& data = MMOUserData::Instance();
    data.SetUsername(pName);
    data.SetSex(pSex);
}

}  // namespace

void MMOUIFill::OnOpen() {
    MMOUIPop::OnOpen();
    mIsDone = false;
}

void MMOUIFill::Submit(const std::string& pName, int pSex) {
    if (mIsDone || pName.empty()) return;
    mIsDone = true;
    Store(pName, pSex);
    PopOut();
    if (DelRegistered) DelRegistered();
}

void MMOUIFill::DefineType(TypeBuilder<MMOUIFill>& t) { t.Base<MMOUIPop>(); }

void MMOUIFirstFill::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnLater.Get(), [this] { OnClickLater(); });
}

void MMOUIFirstFill::OnOpen() {
    MMOUIPop::OnOpen();
    mIsDone = false;
}

void MMOUIFirstFill::Submit(const std::string& pName, int pSex) {
    if (mIsDone || pName.empty()) return;
    mIsDone = true;
    Store(pName, pSex);
    MMOUserData::Instance().FinishFirstSubmit();
    MMOInnerSDKManager::Instance().LogEvent(MMOEventID::Roblox_Submit);
    if (DelSubmit) DelSubmit();
    PopOut();
    if (DelRegistered) DelRegistered();
}

void MMOUIFirstFill::OnClickLater() {
    if (mIsDone) return;
    mIsDone = true;
    MMOUserData::Instance().FinishGuide();
    MMOInnerSDKManager::Instance().LogEvent(MMOEventID::Roblox_Later);
    MMOInnerSDKManager::Instance().LogUserType(MMOEventUse::kUserNotSubmitted);
    PopOut();
}

void MMOUIFirstFill::DefineType(TypeBuilder<MMOUIFirstFill>& t) {
    t.Base<MMOUIPop>();
    t.Field("mBtnLater", &MMOUIFirstFill::mBtnLater);
    t.Call("OnClickLater", &MMOUIFirstFill::OnClickLater);
}

LG_REGISTER_COMPONENT(MMOUIFill) { MMOUIFill::DefineType(t); }
LG_REGISTER_COMPONENT(MMOUIFirstFill) { MMOUIFirstFill::DefineType(t); }

}  // namespace lg
