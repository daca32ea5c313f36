/*
 * Draws a diamond amount when the pop-up opens, shows it plain and doubled, and pays out one of
 * the two. OnOpen fixes the amount, so the labels and the later grant use the same number, while
 * SetType is a separate call that picks the title and reports the offer. Both buttons end in
 * Grant, the ad one by way of ShowRV and WatchResult, and mGuard lets only the first of them
 * through.
 */
#include "MMO/UI/Bonus/MMOUIBonusGeneral.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/TallScreen.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Core/MMORandom.h"
#include "MMO/Core/MMOTexts.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/UI/Widgets/MMOPulse.h"

namespace lg {

// A balance of 95000 gives m = 50 and a draw from 30 up to 50; 99000 gives m = 10 and a draw from
// -10, which the clamp lifts to at least 1.
int MMOUIBonusGeneral::DrawBonus(int pDiamond) {
    if (pDiamond < kHighBalance) return MMORandom::Range(kLowMin, kLowMaxExclusive);
    // In 64 bits: a balance far below zero or near the top of int stays exact.
    const long long m = ((long long)kBalanceCap - pDiamond) / 100;
    // Less than 100 short of the cap, or past it: 99901 gives 99 / 100 = 0. The return also keeps
    // the clamp's bounds in order, since m is at least 1 below.
    if (m < 1) return 1;
    const int drawn = MMORandom::Range(int(m - 20), int(m));
    return int(std::clamp<long long>(drawn, 1, m));
}

const char* MMOUIBonusGeneral::TitleKey(MMOBonusType pType) {
    switch (pType) {
        case MMOBonusType::LevelProgress: return "MMO_Bonus_Title_LevelProgress";
        case MMOBonusType::PerfectPass: return "MMO_Bonus_Title_PerfectPass";
        case MMOBonusType::Bubble: return "MMO_Bonus_Title_Bubble";
    }
    return "MMO_Bonus_Title_LevelProgress";
}

void MMOUIBonusGeneral::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnAd.Get(), [this] { OnClickAd(); });
    BindBtn(mBtnNo.Get(), [this] { OnClickNo(); });
}

void MMOUIBonusGeneral::OnOpen() {
    MMOUIPop::OnOpen();
    mGuard.Open();
    mBonusNum = DrawBonus(MMOAgentManager::Instance().Diamond());
    if (Text* plain = mTxtBonus.Get()) MMOLanguage::SetText(*plain, MMOTexts::kAmountPrefix + std::to_string(mBonusNum));
    if (Text* doubled = mTxtAdBonus.Get())
        MMOLanguage::SetText(*doubled, MMOTexts::kAmountPrefix + std::to_string(2 * mBonusNum));
    SetButtons(true);
    if (Button* ad = mBtnAd.Get()) mPulse = MMOPulse::Start(ad->GetTransform(), this);
}

// Stores the type before reporting, because GetRVPosStr reads mBonusType. OnOpen leaves the type
// alone, so it carries over to later openings until this is called again.
void MMOUIBonusGeneral::SetType(MMOBonusType pType) {
    mBonusType = pType;
    if (Text* title = mTxtTitle.Get()) MMOLanguage::Apply(*title, TitleKey(pType));
    MMOInnerSDKManager& sdk = MMOInnerSDKManager::Instance();
    sdk.LogRVBtnShow(GetRVPosStr());
    sdk.LogGeneralBonusRV(mBonusType, true);
}

std::string MMOUIBonusGeneral::GetRVPosStr() const {
    switch (mBonusType) {
        case MMOBonusType::LevelProgress: return MMOEventValue::RV_Roblox_Get_LevelClearBonus;
        case MMOBonusType::PerfectPass: return MMOEventValue::RV_Roblox_Get_Combo;
        case MMOBonusType::Bubble: return MMOEventValue::RV_Roblox_Get_SpecialBonus;
    }
    return std::string(TallScreen::kMarkerReplacement);
}

void MMOUIBonusGeneral::OnClickAd() {
    if (IsPoppingOut() || !mGuard.AskAd()) return;
    // The ad answers later, when this pop-up may be destroyed or opened again: the handle covers
    // the first case, the turn number the second.
    Handle<MMOUIBonusGeneral> self(this);
    const uint64_t turn = mGuard.Turn();
    MMOAgentManager::Instance().ShowRV(GetRVPosStr(), [self, turn](bool pResult) {
        MMOUIBonusGeneral* pop = self.Get();
        if (!pop || !pop->mGuard.TakeAdResult(turn)) {
            Log::Info("Diamond bonus: an ad result for a pop-up that has moved on grants nothing");
            return;
        }
        pop->WatchResult(pResult);
    });
}

void MMOUIBonusGeneral::WatchResult(bool pResult) {
    // Returns before Begin, so an unpaid ad does not use up the opening's one grant.
    if (!pResult) return;
    if (IsPoppingOut() || !mGuard.Begin()) return;
    MMOInnerSDKManager::Instance().LogGeneralBonusRV(mBonusType, false);
    Grant(2 * mBonusNum);
}

void MMOUIBonusGeneral::OnClickNo() {
    if (IsPoppingOut() || !mGuard.Begin()) return;
    Grant(mBonusNum);
}

// Callers must have passed mGuard.Begin first, as nothing in here stops a second grant.
void MMOUIBonusGeneral::Grant(int pAmount) {
    SetButtons(false);
    const Vec2 from = mTxtBonus ? mTxtBonus->GetTransform().Position() : GetTransform().Position();
    MMOAgentManager::Instance().GetBonus(from, pAmount);
    PopOut();
}

void MMOUIBonusGeneral::SetButtons(bool pOn) {
    if (Button* ad = mBtnAd.Get()) ad->SetInteractable(pOn);
    if (Button* no = mBtnNo.Get()) no->SetInteractable(pOn);
}

void MMOUIBonusGeneral::OnDisable() {
    mPulse.Kill(false);
}

void MMOUIBonusGeneral::DefineType(TypeBuilder<MMOUIBonusGeneral>& t) {
    t.Base<MMOUIPop>();
    t.Field("mTxtTitle", &MMOUIBonusGeneral::mTxtTitle);
    t.Field("mTxtBonus", &MMOUIBonusGeneral::mTxtBonus);
    t.Field("mTxtAdBonus", &MMOUIBonusGeneral::mTxtAdBonus);
    t.Field("mBtnAd", &MMOUIBonusGeneral::mBtnAd);
    t.Field("mBtnNo", &MMOUIBonusGeneral::mBtnNo);
    // OnOpen draws this anew, so a value set through the field lasts only until the next opening.
    t.Field("mBonusNum", &MMOUIBonusGeneral::mBonusNum);
}

LG_REGISTER_COMPONENT(MMOUIBonusGeneral) { MMOUIBonusGeneral::DefineType(t); }

}  // namespace lg
