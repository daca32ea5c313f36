/*
 * Changes the player's flags, profile and skin counts, each change ending in Save so that memory
 * and the stored record stay together.
 */
#include "MMO/Data/MMOUserData.h"

#include <algorithm>

#include "MMO/Data/MMOTableSkin.h"

namespace lg {

void MMOUserData::SetHasBeenInvited(bool pValue) {
    mHasBeenInvited = pValue;
    Save();
}

void MMOUserData::SetUsername(std::string pName) {
    mUsername = std::move(pName);
    Save();
}

void MMOUserData::SetSex(int pSex) {
    mSex = pSex;
    Save();
}

void MMOUserData::SetLastBubbleLevel(int pLevel) {
    mLastBubbleLevel = pLevel;
    Save();
}

// Like the other Finish methods, it only ever sets its flag.
void MMOUserData::FinishLoading() {
    mHasFirstLoaded = true;
    Save();
}

void MMOUserData::FinishMovie() {
    mIsMovieFinished = true;
    Save();
}

void MMOUserData::FinishGuide() {
    mIsGuideFinished = true;
    Save();
}

void MMOUserData::FinishFirstSubmit() {
    mHasFirstSubmitted = true;
    Save();
}

// Not const, because operator[] inserts a missing skin.
int MMOUserData::GetSkinPieceCount(int pSkinID) { return mSkinPieceCountDic[pSkinID]; }

// MaxCount is not applied here; IsSkinAdAvailable tests it.
void MMOUserData::AddSkinPieceCount(int pSkinID, int pAddCount) {
    mSkinPieceCountDic[pSkinID] += pAddCount;
    Save();
}

void MMOUserData::AddSkinAdCount(int pSkinID) {
    ++mSkinAdCountDic[pSkinID];
    Save();
}

bool MMOUserData::IsSkinAdAvailable(int pSkinID) {
    const MMODataSkin* row = MMOTableSkin::Instance().GetData(pSkinID);
    // Read before the row test, so even an unknown skin gets a 0 entry, stored with the next save.
    const int ads = mSkinAdCountDic[pSkinID];
    if (!row || ads >= kMaxSkinAds) return false;
    // With MaxCount 50, 49 pieces still allow an ad and 50 do not.
    return GetSkinPieceCount(pSkinID) < row->MaxCount;
}

bool MMOUserData::IsSkinRedeemed(int pSkinID) const {
    return std::find(mSkinRedeemList.begin(), mSkinRedeemList.end(), pSkinID) != mSkinRedeemList.end();
}

// Leaves the piece count unchanged and does not compare it with TotalCount.
void MMOUserData::RedeemSkin(int pSkinID) {
    if (IsSkinRedeemed(pSkinID)) return;
    mSkinRedeemList.push_back(pSkinID);
    Save();
}

}  // namespace lg
