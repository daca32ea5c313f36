/*
 * Pays out the daily reward. Opening looks up the daily task's record and reward and keeps the
 * record's ID; claiming finds that record again, finishes and removes it, raises the game's
 * diamond balance and sends icons flying to the top bar. The pop-up then stays for a short delay
 * before it closes itself. The record is looked up anew at the claim because the user data can
 * change while the pop-up is open.
 */
#include "MMO/UI/Screens/MMOUIDailyClaim.h"

#include <algorithm>
#include <climits>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Core/MMOTexts.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/Data/MMOTableTask.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMO/UI/ResBar/ResBar.h"
#include "MMO/UI/Screens/MMOUITop.h"

namespace lg {
namespace {

// Key of the daily reward's row in the task table.
constexpr int kDailyTaskID = -1;

}  // namespace

// Finds the first record of the daily task's type, or null. The result points into the user data's
// list, so use it before that list changes.
const MMOTaskRecord* MMOUIDailyClaim::OpenDailyRecord() {
    const MMODataTask* row = MMOTableTask::Instance().GetData(kDailyTaskID);
    const MMOTaskType type = row ? row->TaskType : MMOTaskType::DailyReward;
    for (const MMOTaskRecord& record : MMOUserData::Instance().TaskRecordList())
        if (record.TaskType == type) return &record;
    return nullptr;
}

void MMOUIDailyClaim::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnClaim.Get(), [this] { OnClickClaim(); });
}

void MMOUIDailyClaim::OnOpen() {
    MMOUIPop::OnOpen();
    // A close still pending from the last claim would shut the pop-up just opened.
    mCloseTimer.Kill();
    mHasClaimed = false;
    const MMODataTask* row = MMOTableTask::Instance().GetData(kDailyTaskID);
    const MMOTaskRecord* record = OpenDailyRecord();
    // With no open record the ID stays empty, and a claim then only closes the pop-up.
    mRecordID = record ? record->RecordID : std::string();
    mRewardNum = row ? std::max(0, row->RewardNum) : 0;
    if (Text* text = mTxtDiamond.Get())
        MMOLanguage::SetText(*text, std::string(MMOTexts::kAmountPrefix) + std::to_string(mRewardNum));
    if (Button* claim = mBtnClaim.Get()) claim->Owner().SetActive(true);
}

void MMOUIDailyClaim::OnUpdate() {
    if (SceneObject* glow = mTsfGlow.Get()) {
        Transform& t = glow->GetTransform();
        // Unscaled time keeps the glow turning when the game's time scale is zero.
        t.SetLocalRotation(t.LocalRotation() + mRotateSpeed * Time::UnscaledDelta());
    }
}

void MMOUIDailyClaim::OnClickClaim() {
    if (mHasClaimed || !IsOpened()) return;
    MMOUserData& data = MMOUserData::Instance();
    const MMOTaskRecord* open = mRecordID.empty() ? nullptr : data.FindTaskRecord(mRecordID);
    if (!open) {
        // Claimed meanwhile (the tutorial, a cloud reload that brought another record): nothing to take.
        PopOut();
        return;
    }
    // Set before the calls below, so a second claim during them is refused.
    mHasClaimed = true;
    // A copy, because removing the record from the list would invalidate what `open` points to
    // while it is still in use.
    const MMOTaskRecord record = *open;
    data.FinishTaskRecord(record);
    data.RemoveTaskRecord(record);
    mRecordID.clear();

    MMOAgentManager& agent = MMOAgentManager::Instance();
    // Added as long long and capped: 2147483600 plus 100 would pass INT_MAX, so the balance
    // becomes 2147483647 instead of wrapping.
    const int balance = int(std::min<long long>(INT_MAX, (long long)agent.Diamond() + mRewardNum));
    // The real balance changes before the flight, which counts up to it as its final number. A
    // missing top bar thus costs only the animation.
    agent.SetDiamond(balance);
    if (MMOModule* module = MMOModule::Instance())
        if (MMOUIManager* ui = module->UIMgr())
            if (MMOUITop* top = ui->GetUI<MMOUITop>())
                if (ResBar* bar = top->DiamondBar()) {
                    SceneObject* from = mTsfGlow ? mTsfGlow.Get() : &Owner();
                    bar->FlyRes(from->GetTransform().Position(), mRewardNum, balance);
                }
    if (Button* claim = mBtnClaim.Get()) claim->Owner().SetActive(false);
    MMOInnerSDKManager::Instance().LogRobuxAction(MMOEventUse::kDailyBonus);
    // Runs once the reward is booked, from a copy so that the callback may replace DelClaimed.
    if (DelClaimed) {
        std::function<void()> claimed = DelClaimed;
        claimed();
    }
    // Unscaled, so the pop-up also closes while game time is stopped.
    mCloseTimer = Tweens::DelayedCall(kCloseDelay, [this] { PopOut(); }).SetUnscaled().SetOwner(this);
}

void MMOUIDailyClaim::DefineType(TypeBuilder<MMOUIDailyClaim>& t) {
    t.Base<MMOUIPop>();
    t.Field("mRotateSpeed", &MMOUIDailyClaim::mRotateSpeed);
    t.Field("mTsfGlow", &MMOUIDailyClaim::mTsfGlow);
    t.Field("mTxtDiamond", &MMOUIDailyClaim::mTxtDiamond);
    t.Field("mBtnClaim", &MMOUIDailyClaim::mBtnClaim);
    t.Call("OnClickClaim", &MMOUIDailyClaim::OnClickClaim);
}

LG_REGISTER_COMPONENT(MMOUIDailyClaim) { MMOUIDailyClaim::DefineType(t); }

}  // namespace lg
