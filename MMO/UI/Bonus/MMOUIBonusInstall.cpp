/*
 * Offers a fixed diamond amount for an ad and closes after either answer. OnOpen reads the amount
 * once and puts it in both texts, so a configuration change while the pop-up is open does not
 * alter the grant. Yes goes through ShowRV to WatchResult, No is handled in OnClickNo; each must
 * pass mGuard.Begin before it logs, pays or closes, so only the first of them takes effect.
 */
#include "MMO/UI/Bonus/MMOUIBonusInstall.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Core/MMOTexts.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/UI/Widgets/MMOPulse.h"

namespace lg {
namespace {
// A text id; OnOpen formats its text with the amount.
constexpr const char* kTextTitle = "MMO_Install_Title";
}  // namespace

void MMOUIBonusInstall::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnYes.Get(), [this] { OnClickYes(); });
    BindBtn(mBtnNo.Get(), [this] { OnClickNo(); });
}

void MMOUIBonusInstall::OnOpen() {
    MMOUIPop::OnOpen();
    mGuard.Open();
    // The amount is the remote configuration's: a value below zero is no amount.
    mBonusNum = std::max(0, MMOInnerSDKManager::Instance().GetConfigInt(MMOConstConfig::Instance().BonusDiamondParam));
    if (Text* title = mTxtTitle.Get()) MMOLanguage::SetText(*title, MMOLanguage::Format(kTextTitle, mBonusNum));
    if (Text* amount = mTxtBonus.Get()) MMOLanguage::SetText(*amount, MMOTexts::kAmountPrefix + std::to_string(mBonusNum));
    SetButtons(true);
    if (Button* yes = mBtnYes.Get()) mPulse = MMOPulse::Start(yes->GetTransform(), this);
    MMOInnerSDKManager::Instance().LogRVBtnShow(MMOEventValue::RV_Roblox_Get_Install);
}

void MMOUIBonusInstall::OnClickYes() {
    if (IsPoppingOut() || !mGuard.AskAd()) return;
    Handle<MMOUIBonusInstall> self(this);
    // The turn ties the ad's answer to this opening, so one that arrives after a close and a new
    // opening is dropped.
    const uint64_t turn = mGuard.Turn();
    MMOAgentManager::Instance().ShowRV(MMOEventValue::RV_Roblox_Get_Install, [self, turn](bool pResult) {
        MMOUIBonusInstall* pop = self.Get();
        if (!pop || !pop->mGuard.TakeAdResult(turn)) {
            Log::Info("Install bonus: an ad result for a pop-up that has moved on grants nothing");
            return;
        }
        pop->WatchResult(pResult);
    });
}

void MMOUIBonusInstall::WatchResult(bool pResult) {
    // Begin comes before the test of pResult, unlike in MMOUIBonusGeneral: an unpaid ad also uses
    // up the opening and closes the pop-up, with nothing logged or granted.
    if (IsPoppingOut() || !mGuard.Begin()) return;
    SetButtons(false);
    if (pResult) {
        MMOInnerSDKManager::Instance().LogInstallRV(MMOEventValue::Yes);
        // With an amount of 0 the paid ad is still logged, but no grant is requested.
        if (mBonusNum > 0) {
            const Vec2 from = mTxtBonus ? mTxtBonus->GetTransform().Position() : GetTransform().Position();
            MMOAgentManager::Instance().GetBonus(from, mBonusNum);
        }
    }
    PopOut();
}

void MMOUIBonusInstall::OnClickNo() {
    if (IsPoppingOut() || !mGuard.Begin()) return;
    SetButtons(false);
    MMOInnerSDKManager::Instance().LogInstallRV(MMOEventValue::No);
    // The pop-up closes without waiting for the interstitial, whose outcome changes nothing here.
    MMOAgentManager::Instance().ShowIV(MMOEventValue::IV_Roblox_Bonus);
    PopOut();
}

void MMOUIBonusInstall::SetButtons(bool pOn) {
    if (Button* yes = mBtnYes.Get()) yes->SetInteractable(pOn);
    if (Button* no = mBtnNo.Get()) no->SetInteractable(pOn);
}

void MMOUIBonusInstall::OnDisable() {
    mPulse.Kill(false);
}

void MMOUIBonusInstall::DefineType(TypeBuilder<MMOUIBonusInstall>& t) {
    t.Base<MMOUIPop>();
    t.Field("mTxtTitle", &MMOUIBonusInstall::mTxtTitle);
    t.Field("mTxtBonus", &MMOUIBonusInstall::mTxtBonus);
    t.Field("mBtnYes", &MMOUIBonusInstall::mBtnYes);
    t.Field("mBtnNo", &MMOUIBonusInstall::mBtnNo);
}

LG_REGISTER_COMPONENT(MMOUIBonusInstall) { MMOUIBonusInstall::DefineType(t); }

}  // namespace lg
