/*
 * Fills the diamond bar from the agent's current amount at every opening and binds the help button
 * once at initialisation. The coin bar is handed out but gets no value here.
 */
#include "MMO/UI/Screens/MMOUITop.h"

#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMO/UI/ResBar/ResBar.h"
#include "MMO/UI/Screens/MMOUIHelp.h"

namespace lg {

ResBar* MMOUITop::DiamondBar() const { return mDimondBar.Get(); }
ResBar* MMOUITop::CoinBar() const { return mCoinBar.Get(); }

void MMOUITop::OnInit() {
    // Captures nothing: the module and its manager are looked up at the tap, and without either
    // the tap does nothing.
    BindBtn(mBtnHelp.Get(), [] {
        MMOModule* module = MMOModule::Instance();
        if (MMOUIManager* ui = module ? module->UIMgr() : nullptr) ui->OpenUI<MMOUIHelp>();
    });
}

void MMOUITop::OnOpen() {
    if (ResBar* bar = mDimondBar.Get()) bar->InitBar(MMOAgentManager::Instance().Diamond(), true, nullptr, nullptr);
}

void MMOUITop::DefineType(TypeBuilder<MMOUITop>& t) {
    t.Base<MMOUIBase>();
    t.Field("mBtnHelp", &MMOUITop::mBtnHelp);
    t.Field("mDimondBar", &MMOUITop::mDimondBar);
    t.Field("mCoinBar", &MMOUITop::mCoinBar);
}

LG_REGISTER_COMPONENT(MMOUITop) { MMOUITop::DefineType(t); }

}  // namespace lg
