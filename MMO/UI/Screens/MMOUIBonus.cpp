/*
 * Runs the bonus offers: opening one resets its done flag and buttons, and a tap then either
 * settles it at once or asks the agent for a rewarded ad, whose result comes back later through a
 * callback. Since the player may have answered or closed the pop-up by then, each result handler
 * checks the done flag and IsOpened before it grants. The flag is set before the grant and the
 * close, which keeps one opening to one grant. The bubble has no such flag and instead gives up
 * its click callback on the first tap.
 */
#include "MMO/UI/Screens/MMOUIBonus.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Core/MMORandom.h"
#include "MMO/Core/MMOTexts.h"
#include "MMO/Data/MMOTableSkin.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModule.h"

namespace lg {
namespace {

// Takes a long long so that callers can double an int amount without overflow.
std::string Amount(long long pAmount) { return MMOTexts::kAmountPrefix + std::to_string(pAmount); }

void SetText(const Handle<Text>& pText, const std::string& pValue) {
    if (Text* text = pText.Get()) text->SetText(pValue);
}

void SetButtons(bool pOn, std::initializer_list<const Handle<Button>*> pButtons) {
    for (const Handle<Button>* b : pButtons)
        if (Button* button = b->Get()) button->SetInteractable(pOn);
}

// Gives the diamonds a starting point even when the template has no amount text: the pop-up's own
// position.
Vec2 WorldPosition(const Handle<Text>& pText, const Component& pFallback) {
    return pText ? pText->GetTransform().Position() : pFallback.GetTransform().Position();
}

}  // namespace

// ---- Diamond bonus

int MMOUIBonusGeneral::DrawBonus(int pDiamond) {
    // Even 99 doubled by an ad takes a balance of 94999 only to 95197.
    if (pDiamond < 95000) return MMORandom::Range(55, 100);
    // From here the bonus is at most a hundredth of the gap to 100000: a balance of 97000 leaves
    // 3000, so m is 30 and the draw starts at 10.
    const long long m = (100000LL - pDiamond) / 100;
    // A gap under 100, or a balance past 100000, gives m below 1. Returning here also keeps the
    // clamp's bounds in order, as std::clamp needs low <= high.
    if (m < 1) return 1;
    // With m under 21 the lower bound drops below 1: at 99000, m is 10 and the draw starts at -10,
    // so the clamp lifts zero and negative draws to 1.
    return int(std::clamp<long long>(MMORandom::Range(int(m) - 20, int(m)), 1, m));
}

void MMOUIBonusGeneral::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnAd.Get(), [this] { OnClickAd(); });
    BindBtn(mBtnNo.Get(), [this] { OnClickNo(); });
}

// The amount is drawn once per opening from the balance at that moment; both buttons then work
// from this one number.
void MMOUIBonusGeneral::OnOpen() {
    MMOUIPop::OnOpen();
    mIsDone = false;
    mBonusNum = DrawBonus(MMOAgentManager::Instance().Diamond());
    SetText(mTxtBonus, Amount(mBonusNum));
    SetText(mTxtAdBonus, Amount(2LL * mBonusNum));
    SetButtons(true, {&mBtnAd, &mBtnNo});
}

// Picks the title and logs the offer as shown. The log is made here and not in OnOpen because the
// ad position depends on the type, which must be stored before GetRVPosStr reads it.
void MMOUIBonusGeneral::SetType(MMOBonusType pType) {
    mBonusType = pType;
    if (Text* title = mTxtTitle.Get()) {
        switch (pType) {
            case MMOBonusType::LevelProgress: title->SetKey(MMOTexts::kTextBonusLevelProgress); break;
            case MMOBonusType::PerfectPass: title->SetKey(MMOTexts::kTextBonusPerfectPass); break;
            case MMOBonusType::Bubble: title->SetKey(MMOTexts::kTextBonusBubble); break;
        }
    }
    MMOInnerSDKManager::Instance().LogRVBtnShow(GetRVPosStr());
    MMOInnerSDKManager::Instance().LogGeneralBonusRV(mBonusType, true);
}

std::string MMOUIBonusGeneral::GetRVPosStr() const {
    switch (mBonusType) {
        case MMOBonusType::LevelProgress: return MMOEventValue::RV_Roblox_Get_LevelClearBonus;
        case MMOBonusType::PerfectPass: return MMOEventValue::RV_Roblox_Get_Combo;
        case MMOBonusType::Bubble: return MMOEventValue::RV_Roblox_Get_SpecialBonus;
    }
    return {};
}

// Leaves mIsDone unset while the ad runs, so the offer can still be answered if the ad fails. The
// handle covers a result that arrives after the pop-up is gone.
void MMOUIBonusGeneral::OnClickAd() {
    if (mIsDone) return;
    Handle<MMOUIBonusGeneral> self(this);
    MMOAgentManager::Instance().ShowRV(GetRVPosStr(), [self](bool pResult) {
        if (MMOUIBonusGeneral* pop = self.Get()) pop->WatchResult(pResult);
    });
}

// A failed ad changes nothing: the player can try again or take the plain amount. A good result is
// dropped if the offer was settled or closed meanwhile.
void MMOUIBonusGeneral::WatchResult(bool pResult) {
    if (!pResult || mIsDone || !IsOpened()) return;
    MMOInnerSDKManager::Instance().LogGeneralBonusRV(mBonusType, false);
    Grant(2 * mBonusNum);
}

void MMOUIBonusGeneral::OnClickNo() {
    if (mIsDone) return;
    Grant(mBonusNum);
}

// The one way diamonds leave this pop-up: the plain amount from OnClickNo, twice that from
// WatchResult. The flag goes up first, so a call that comes back in during the grant finds the
// offer settled.
void MMOUIBonusGeneral::Grant(int pAmount) {
    mIsDone = true;
    SetButtons(false, {&mBtnAd, &mBtnNo});
    MMOAgentManager::Instance().GetBonus(WorldPosition(mTxtBonus, *this), pAmount);
    PopOut();
}

void MMOUIBonusGeneral::DefineType(TypeBuilder<MMOUIBonusGeneral>& t) {
    t.Base<MMOUIPop>();
    t.Field("mTxtTitle", &MMOUIBonusGeneral::mTxtTitle);
    t.Field("mTxtBonus", &MMOUIBonusGeneral::mTxtBonus);
    t.Field("mTxtAdBonus", &MMOUIBonusGeneral::mTxtAdBonus);
    t.Field("mBtnAd", &MMOUIBonusGeneral::mBtnAd);
    t.Field("mBtnNo", &MMOUIBonusGeneral::mBtnNo);
}

// ---- Install bonus

void MMOUIBonusInstall::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnYes.Get(), [this] { OnClickYes(); });
    BindBtn(mBtnNo.Get(), [this] { OnClickNo(); });
}

void MMOUIBonusInstall::OnOpen() {
    MMOUIPop::OnOpen();
    mIsDone = false;
    // A negative remote amount grants nothing.
    mBonusNum = std::max(0, MMOInnerSDKManager::Instance().GetConfigInt(MMOConstConfig::Instance().BonusDiamondParam));
    SetText(mTxtBonus, Amount(mBonusNum));
    SetButtons(true, {&mBtnYes, &mBtnNo});
    MMOInnerSDKManager::Instance().LogRVBtnShow(MMOEventValue::RV_Roblox_Get_Install);
}

void MMOUIBonusInstall::OnClickYes() {
    if (mIsDone) return;
    Handle<MMOUIBonusInstall> self(this);
    MMOAgentManager::Instance().ShowRV(MMOEventValue::RV_Roblox_Get_Install, [self](bool pResult) {
        if (MMOUIBonusInstall* pop = self.Get()) pop->WatchResult(pResult);
    });
}

// Unlike the diamond bonus, a failed ad also ends this offer: the pop-up closes without a grant
// and without the install log.
void MMOUIBonusInstall::WatchResult(bool pResult) {
    if (mIsDone || !IsOpened()) return;
    mIsDone = true;
    SetButtons(false, {&mBtnYes, &mBtnNo});
    if (pResult) {
        MMOInnerSDKManager::Instance().LogInstallRV(MMOEventValue::Yes);
        MMOAgentManager::Instance().GetBonus(WorldPosition(mTxtBonus, *this), mBonusNum);
    }
    PopOut();
}

// Declining grants nothing and shows another ad through ShowIV. The flag is set before that, so a
// late rewarded result is ignored.
void MMOUIBonusInstall::OnClickNo() {
    if (mIsDone) return;
    mIsDone = true;
    SetButtons(false, {&mBtnYes, &mBtnNo});
    MMOInnerSDKManager::Instance().LogInstallRV(MMOEventValue::No);
    MMOAgentManager::Instance().ShowIV(MMOEventValue::IV_Roblox_Bonus);
    PopOut();
}

void MMOUIBonusInstall::DefineType(TypeBuilder<MMOUIBonusInstall>& t) {
    t.Base<MMOUIPop>();
    t.Field("mTxtBonus", &MMOUIBonusInstall::mTxtBonus);
    t.Field("mBtnYes", &MMOUIBonusInstall::mBtnYes);
    t.Field("mBtnNo", &MMOUIBonusInstall::mBtnNo);
}

// ---- Bubble

void MMOUIBubble::OnInit() { BindBtn(mBtnBubble.Get(), [this] { OnClickBubble(); }); }

void MMOUIBubble::OnOpen() {
    // A float left from an earlier opening would otherwise close this one when it completes.
    mFloat.Kill();
    RectTransform* rect = mBtnBubble ? mBtnBubble->GetComponent<RectTransform>() : nullptr;
    // Without a rect there is nothing to move, but the bubble still closes after the same time.
    if (!rect) {
        mFloat = Tweens::DelayedCall(kFloatSeconds, [this] { Close(); }).SetOwner(this);
        return;
    }
    // Start and end x are drawn separately, so the path usually slants. It climbs 2640 units in 10
    // seconds, an even 264 per second with the linear ease.
    rect->SetAnchoredPosition({float(MMORandom::Range(-370, 370)), -1320.0f});
    mFloat = Tweens::AnchorPos(*rect, {float(MMORandom::Range(-370, 370)), 1320.0f}, kFloatSeconds)
                 .SetEase(Ease::Linear)
                 .SetOwner(this)
                 .OnComplete([this] { Close(); });
}

void MMOUIBubble::OnClickBubble() {
    if (!IsOpened()) return;
    // Taken for this opening: a second tap finds none.
    std::function<void()> click = std::move(DelClickBubble);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly. The
    // callback therefore has to be set again after each tap.
    DelClickBubble = nullptr;
    if (click) click();
    // Stops the float so that its completion does not call Close a second time.
    mFloat.Kill();
    Close();
}

void MMOUIBubble::DefineType(TypeBuilder<MMOUIBubble>& t) {
    t.Base<MMOUIBase>();
    t.Field("mBtnBubble", &MMOUIBubble::mBtnBubble);
}

// ---- Skin pieces

void MMOUISkinPiece::OnInit() {
    BindBtn(mBtnDouble.Get(), [this] { OnClickDouble(); });
    BindBtn(mBtnClaim.Get(), [this] { OnClickClaim(); });
}

// Resets only the state and buttons; the name and count come from ConfigSkin.
void MMOUISkinPiece::OnOpen() {
    mIsDone = false;
    SetButtons(true, {&mBtnDouble, &mBtnClaim});
    MMOInnerSDKManager::Instance().LogRVBtnShow(MMOEventValue::RV_Roblox_DoubleSkin);
}

// Keeps the ID and count, not the row, so `pData` need not outlive the call.
void MMOUISkinPiece::ConfigSkin(const MMODataSkin& pData, int pAddCount) {
    mSkinID = pData.SkinID;
    mAddCount = pAddCount;
    SetText(mTxtName, pData.SkinName);
    SetText(mTxtAddCount, Amount(pAddCount));
}

void MMOUISkinPiece::OnClickDouble() {
    if (mIsDone) return;
    Handle<MMOUISkinPiece> self(this);
    MMOAgentManager::Instance().ShowRV(MMOEventValue::RV_Roblox_DoubleSkin, [self](bool pResult) {
        if (MMOUISkinPiece* card = self.Get()) card->DoubleGet(pResult);
    });
}

// The pieces were already added once before the card showed, so doubling adds the same count once
// more: for 3 pieces another 3 are added and the card shows 6. A failed ad leaves both choices
// open.
void MMOUISkinPiece::DoubleGet(bool pResult) {
    if (!pResult || mIsDone || !IsOpened()) return;
    MMOInnerSDKManager::Instance().LogClaimSkin(MMOEventValue::Double_Claim);
    MMOUserData::Instance().AddSkinPieceCount(mSkinID, mAddCount);
    SetText(mTxtAddCount, Amount(2LL * mAddCount));
    Collect();
}

// Adds no pieces, as they are already counted; only the log and the close remain.
void MMOUISkinPiece::OnClickClaim() {
    if (mIsDone) return;
    MMOInnerSDKManager::Instance().LogClaimSkin(MMOEventValue::Normal_Claim);
    Collect();
}

void MMOUISkinPiece::Collect() {
    mIsDone = true;
    SetButtons(false, {&mBtnDouble, &mBtnClaim});
    Close();
}

void MMOUISkinPiece::DefineType(TypeBuilder<MMOUISkinPiece>& t) {
    t.Base<MMOUIBase>();
    t.Field("mTxtName", &MMOUISkinPiece::mTxtName);
    t.Field("mTxtAddCount", &MMOUISkinPiece::mTxtAddCount);
    t.Field("mBtnDouble", &MMOUISkinPiece::mBtnDouble);
    t.Field("mBtnClaim", &MMOUISkinPiece::mBtnClaim);
}

LG_REGISTER_COMPONENT(MMOUIBonusGeneral) { MMOUIBonusGeneral::DefineType(t); }
LG_REGISTER_COMPONENT(MMOUIBonusInstall) { MMOUIBonusInstall::DefineType(t); }
LG_REGISTER_COMPONENT(MMOUIBubble) { MMOUIBubble::DefineType(t); }
LG_REGISTER_COMPONENT(MMOUISkinPiece) { MMOUISkinPiece::DefineType(t); }

}  // namespace lg
