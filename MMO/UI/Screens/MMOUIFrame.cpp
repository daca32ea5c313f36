#include "MMO/UI/Screens/MMOUIFrame.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/UI/MMOListView.h"

namespace lg {

void MMOUIMain::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnExit.Get(), [this] { Exit(); });
}

void MMOUIMain::OnOpen() {
    MMOUIPop::OnOpen();
    mIsExiting = false;
    if (IMMOListView* tasks = mTaskPart.Get()) tasks->LoadData();
    if (IMMOListView* skins = mSkinPart.Get()) skins->LoadData();
}

void MMOUIMain::ShowPart(int pPartIndex) {
    mPart = pPartIndex;
    if (IMMOListView* tasks = mTaskPart.Get()) tasks->Show(pPartIndex == 0);
    if (IMMOListView* skins = mSkinPart.Get()) skins->Show(pPartIndex == 1);
}

void MMOUIMain::RefreshTask() {
    if (IMMOListView* tasks = mTaskPart.Get()) tasks->LoadData();
}

void MMOUIMain::RefreshSkin() {
    if (IMMOListView* skins = mSkinPart.Get()) skins->LoadData();
}

void MMOUIMain::Exit() {
    if (mIsExiting || !IsOpened()) return;
    mIsExiting = true;
    PopOut();
    if (MMOModule* module = MMOModule::Instance()) module->Exit();
}

void MMOUIMain::DefineType(TypeBuilder<MMOUIMain>& t) {
    t.Base<MMOUIPop>();
    t.Field("mTaskPart", &MMOUIMain::mTaskPart);
    t.Field("mSkinPart", &MMOUIMain::mSkinPart);
    t.Field("mBtnExit", &MMOUIMain::mBtnExit);
    t.Call("Exit", &MMOUIMain::Exit);
}

void MMOUITop::DefineType(TypeBuilder<MMOUITop>& t) { t.Base<MMOUIBase>(); }
void MMOUINoConnection::DefineType(TypeBuilder<MMOUINoConnection>& t) { t.Base<MMOUIBase>(); }

void MMOUITip::OnOpen() {
    mTimer.Kill();
    mTimer = Tweens::DelayedCall(kShownSeconds, [this] { Close(); }).SetOwner(this);
}

void MMOUITip::SetTip(const std::string& pTipStr) {
    mTip = pTipStr;
    if (Text* text = mTxtTip.Get()) text->SetText(pTipStr);
}

void MMOUITip::DefineType(TypeBuilder<MMOUITip>& t) {
    t.Base<MMOUIBase>();
    t.Field("mTxtTip", &MMOUITip::mTxtTip);
}

LG_REGISTER_COMPONENT(MMOUIMain) { MMOUIMain::DefineType(t); }
LG_REGISTER_COMPONENT(MMOUITop) { MMOUITop::DefineType(t); }
LG_REGISTER_COMPONENT(MMOUINoConnection) { MMOUINoConnection::DefineType(t); }
LG_REGISTER_COMPONENT(MMOUITip) { MMOUITip::DefineType(t); }

}  // namespace lg
