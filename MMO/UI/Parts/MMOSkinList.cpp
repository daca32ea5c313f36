/*
 * Lists the skins of the skin table, with their collected pieces, and lets the player earn a piece
 * by an ad or redeem a full set. The list gives each cell its row and two callbacks; a cell only
 * reports its index, and the list checks the user data again before it acts. WatchRV and AdGetSkin
 * are the two halves of one ad, joined by mAdSkinID, where -1 means that none is running. Changes
 * to the user data are followed by LoadData, so the cells show the new state.
 */
#include "MMO/UI/Parts/MMOSkinList.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Core/MMOUtils.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/Data/MMOTableSkin.h"
#include "MMO/Data/MMOTableTexts.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMO/UI/Parts/MMOProgress.h"
#include "MMO/UI/Screens/MMOTaskNotices.h"

namespace lg {
namespace {

void SetShown(SceneObject* pObject, bool pShown) {
    if (pObject) pObject->SetActive(pShown);
}

/// The row at `pIndex`, null for an index outside the table (a stale cell).
const MMODataSkin* Row(int pIndex) {
    const MMOTableSkin& table = MMOTableSkin::Instance();
    if (pIndex < 0 || pIndex >= table.Count()) {
        Log::Warn("MMOSkinList: row {} is not in the skin table of {} rows; ignored", pIndex, table.Count());
        return nullptr;
    }
    return table.Item(pIndex);
}

}  // namespace

// ---- The cell

void MMOSkinCell::OnCreate() {
    MMOUIBase::BindBtn(mBtnRedeem.Get(), [this] { OnClickRedeem(); });
    MMOUIBase::BindBtn(mBtnWatchAd.Get(), [this] { OnClickWatchAd(); });
}

void MMOSkinCell::ConfigSkin(const MMODataSkin* pData) {
    mSkinData = pData;
    // Without a row the cell keeps whatever it showed before; only mSkinData is cleared.
    if (!pData) return;
    MMOUserData& data = MMOUserData::Instance();
    const int pieces = data.GetSkinPieceCount(pData->SkinID);
    const int total = pData->TotalCount;
    if (Image* icon = mImgIcon.Get()) icon->SetSprite(MMOUtils::LoadSkinIcon(pData->SkinID));
    if (Text* name = mTxtName.Get()) MMOLanguage::SetText(*name, MMOTableTexts::SkinName(*pData));
    MMOProgress::Show(mImgProgress.Get(), mTxtProgress.Get(), pieces, total);

    Button* watch = mBtnWatchAd.Get();
    Button* redeem = mBtnRedeem.Get();
    // Redeemed comes first and hides everything else, whatever the piece count or the ads left.
    if (data.IsSkinRedeemed(pData->SkinID)) {
        SetShown(watch ? &watch->Owner() : nullptr, false);
        SetShown(redeem ? &redeem->Owner() : nullptr, false);
        SetShown(mGobNoAd.Get(), false);
        SetShown(mGobComplete.Get(), true);
        return;
    }
    // Exactly one of three objects is meant to show from here on. With a total of 5, 5 pieces show
    // the redeem button; 3 pieces show the ad button if an ad is available and the no-ad object if
    // not.
    const bool complete = pieces >= total;
    const bool ad = data.IsSkinAdAvailable(pData->SkinID);
    SetShown(redeem ? &redeem->Owner() : nullptr, complete);
    SetShown(watch ? &watch->Owner() : nullptr, !complete && ad);
    SetShown(mGobNoAd.Get(), !complete && !ad);
    SetShown(mGobComplete.Get(), false);
    // ActiveInHierarchy also takes the parents into account, so a button under an inactive parent
    // is not logged as shown.
    if (watch && watch->Owner().ActiveInHierarchy())
        MMOInnerSDKManager::Instance().LogRVBtnShow(MMOEventValue::RV_Roblox_GetSkin);
}

void MMOSkinCell::OnClickRedeem() {
    // The index is read at the tap, not when the button was bound, so it is the one the cell has
    // now.
    if (DelRedeem) DelRedeem(Index());
}

void MMOSkinCell::OnClickWatchAd() {
    if (DelWatchRV) DelWatchRV(Index());
}

void MMOSkinCell::DefineType(TypeBuilder<MMOSkinCell>& t) {
    t.Base<MMOListCell>();
    t.Field("mImgIcon", &MMOSkinCell::mImgIcon);
    t.Field("mTxtName", &MMOSkinCell::mTxtName);
    t.Field("mImgProgress", &MMOSkinCell::mImgProgress);
    t.Field("mTxtProgress", &MMOSkinCell::mTxtProgress);
    t.Field("mGobNoAd", &MMOSkinCell::mGobNoAd);
    t.Field("mGobComplete", &MMOSkinCell::mGobComplete);
    t.Field("mBtnWatchAd", &MMOSkinCell::mBtnWatchAd);
    t.Field("mBtnRedeem", &MMOSkinCell::mBtnRedeem);
    t.Call("OnClickRedeem", &MMOSkinCell::OnClickRedeem);
    t.Call("OnClickWatchAd", &MMOSkinCell::OnClickWatchAd);
}

// ---- The list

int MMOSkinList::Count() { return MMOTableSkin::Instance().Count(); }

void MMOSkinList::ConfigCell(MMOSkinCell* pCell) {
    // The callbacks are assigned at every configuration and replace the earlier ones, so a cell
    // configured again does not report twice.
    pCell->DelRedeem = [this](int pIndex) { Redeem(pIndex); };
    pCell->DelWatchRV = [this](int pIndex) { WatchRV(pIndex); };
    // An index outside the table gives a null row, which ConfigSkin accepts.
    pCell->ConfigSkin(Row(pCell->Index()));
}

void MMOSkinList::WatchRV(int pIndex) {
    if (mAdSkinID != -1) return;  // an ad is already running for a skin
    const MMODataSkin* row = Row(pIndex);
    if (!row || !MMOUserData::Instance().IsSkinAdAvailable(row->SkinID)) return;
    // Set before ShowRV, so that the id is in place even if the result arrives during the call.
    // The skin's id is kept rather than the index, as the result no longer depends on the cell.
    mAdSkinID = row->SkinID;
    // The ad can outlast the list; the handle is then null and the result is ignored.
    Handle<MMOSkinList> self(this);
    MMOAgentManager::Instance().ShowRV(MMOEventValue::RV_Roblox_GetSkin, [self](bool pResult) {
        if (MMOSkinList* list = self.Get()) list->AdGetSkin(pResult);
    });
}

void MMOSkinList::AdGetSkin(bool pResult) {
    const int skin = mAdSkinID;
    // Cleared before the result is checked, so a failed or cancelled ad does not block the next
    // one.
    mAdSkinID = -1;
    if (!pResult || skin == -1) return;
    MMOUserData& data = MMOUserData::Instance();
    // A watched ad counts twice: one piece for the skin, and one use towards its ad availability.
    data.AddSkinPieceCount(skin, 1);
    data.AddSkinAdCount(skin);
    LoadData();
}

void MMOSkinList::Redeem(int pIndex) {
    const MMODataSkin* row = Row(pIndex);
    if (!row) return;
    MMOUserData& data = MMOUserData::Instance();
    // A stale cell (a second tap, a reload) redeems nothing.
    if (data.IsSkinRedeemed(row->SkinID) || data.GetSkinPieceCount(row->SkinID) < row->TotalCount) {
        LoadData();
        return;
    }
    // The redemption is recorded before the notice opens and the list reloads, so the reloaded
    // cell takes the redeemed branch of ConfigSkin.
    data.RedeemSkin(row->SkinID);
    if (MMOModule* module = MMOModule::Instance())
        if (MMOUIManager* ui = module->UIMgr()) ui->OpenUI<MMOUIRedeemDone>();
    LoadData();
}

void MMOSkinList::DefineType(TypeBuilder<MMOSkinList>& t) {
    t.Base<IMMOListView>();
    t.Call("LoadData", &MMOSkinList::LoadData);
}

LG_REGISTER_COMPONENT(MMOSkinCell) { MMOSkinCell::DefineType(t); }
LG_REGISTER_COMPONENT(MMOSkinList) { MMOSkinList::DefineType(t); }

}  // namespace lg
