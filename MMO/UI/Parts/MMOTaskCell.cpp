/*
 * Fills a reusable row from a task record and its table row, then decides which controls show.
 * ConfigTask copies the record, sets the reward and texts, and hands over to RefreshProgress
 * unless the table row is a final one. RefreshProgress reads the value from MMOUserData, not from
 * the cell, so a rank that arrives later is stored there first and then drawn. Taps leave through
 * DelRedeem and DelWatchRV and do nothing until the owner has set these.
 */
#include "MMO/UI/Parts/MMOTaskCell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Core/MMOTextFormat.h"
#include "MMO/Core/MMOTexts.h"
#include "MMO/Core/MMOUtils.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/Data/MMOTableTask.h"
#include "MMO/Data/MMOTableTexts.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMORequests.h"
#include "MMO/Net/MMORespond.h"
#include "MMO/UI/MMOUIBase.h"
#include "MMO/UI/Parts/MMOProgress.h"

namespace lg {
namespace {

// A null part is skipped, so a template may lack some of the parts.
void SetShown(SceneObject* pObject, bool pShown) {
    if (pObject) pObject->SetActive(pShown);
}

// Switches the object that owns the button, so its whole graphic goes with it.
void SetShown(Button* pButton, bool pShown) {
    if (pButton) pButton->Owner().SetActive(pShown);
}

}  // namespace

std::string MMOTaskCell::RewardText(int pRewardNum) {
    // Widened before taking the absolute value, since the lowest int has no positive int
    // counterpart.
    const long long value = std::llabs(static_cast<long long>(pRewardNum));
    std::string digits = std::to_string(value);
    // At least three digits leave one in front of the separator: 5 becomes 005, then 0.05. The
    // sign is put back last, so padding never lands before it.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');  // 5 is 0.05
    digits.insert(digits.size() - 2, kRewardSeparator);
    return pRewardNum < 0 ? "-" + digits : digits;
}

// Goes by the table row, not by the record's own type. Without a table row the answer is false,
// and an unfinished row then gets the redeem button.
bool MMOTaskCell::IsAdTask() const {
    if (!mTaskData) return false;
    const MMOTaskType type = mTaskData->TaskType;
    return type == MMOTaskType::WatchRV || type == MMOTaskType::DailyAds || type == MMOTaskType::RiseRank;
}

void MMOTaskCell::OnCreate() {
    // The bound lambdas hold the raw cell pointer, so the buttons must not call them once the cell
    // is gone.
    MMOUIBase::BindBtn(mBtnRedeem.Get(), [this] { OnClickRedeem(); });
    MMOUIBase::BindBtn(mBtnWatchAd.Get(), [this] { OnClickWatchAd(); });
}

void MMOTaskCell::ConfigTask(const MMOTaskRecord& pTaskRecord) {
    // Copied, because the list rebuilds its own records while this cell may still be on screen.
    mTaskRecord = pTaskRecord;
    mTaskData = MMOTableTask::Instance().GetData(pTaskRecord.TaskID);
    const int reward = pTaskRecord.RewardNum;
    SetShown(mGobRobux5000.Get(), reward == 5000);
    SetShown(mGobRobux24000.Get(), reward == 24000);
    SetShown(mGobRobux48000.Get(), reward == 48000);
    // Exactly one of the four reward objects shows: 24000 picks its own, 30000 picks this one.
    SetShown(mGobRobuxOther.Get(), reward != 5000 && reward != 24000 && reward != 48000);
    if (Text* text = mTxtReward.Get()) MMOLanguage::SetText(*text, RewardText(reward));
    if (Button* redeem = mBtnRedeem.Get()) {
        // A reused cell: the pulse of the row it showed before ends here.
        Tweens::Kill(redeem->GetTransform());
        redeem->GetTransform().SetLocalScale({1.0f, 1.0f});
    }
    // A task ID with no table row counts as a normal row; it shows an empty description and takes
    // its target from the record.
    const bool final = mTaskData && mTaskData->TaskType == MMOTaskType::Final;
    SetShown(mGobNormal.Get(), !final);
    SetShown(mGobFinal.Get(), final);
    if (final) {
        if (Text* text = mTxtTaskFinal.Get()) MMOLanguage::SetText(*text, MMOTableTexts::TaskDesc(*mTaskData));
        // A final row has no progress or buttons to update, so it stops before RefreshProgress.
        return;
    }
    if (Text* text = mTxtTaskDesc.Get()) MMOLanguage::SetText(*text, mTaskData ? MMOTableTexts::TaskName(*mTaskData) : "");
    if (Image* icon = mImgTaskIcon.Get()) {
        icon->SetSprite(MMOUtils::LoadTaskIcon(int(pTaskRecord.TaskType)));
        icon->SetNativeSize();
    }
    RefreshProgress();
    // The row has already been drawn with the stored rank, so it isn't blank while the reply is on
    // its way.
    if (pTaskRecord.TaskType == MMOTaskType::ServerRank) QueryRank();
}

void MMOTaskCell::QueryRank() {
    MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
    if (!client) return;
    Handle<MMOTaskCell> self(this);
    // The ids are copied into the reply handler because a reused cell may hold another record by
    // then. RecordID alone isn't enough: a redeem keeps it and changes the TaskID.
    const std::string recordID = mTaskRecord.RecordID;
    const int taskID = mTaskRecord.TaskID;
    client->SendRequest<MMORequestQueryRank, MMORespondQueryRank>(
        MMORequestQueryRank(),
        [self, recordID, taskID](const MMORespondQueryRank& pReply) {
            MMOUserData& data = MMOUserData::Instance();
            const MMOTaskRecord* record = data.FindTaskRecord(recordID);
            // The record moved on (a redeem) or went (a reload) meanwhile.
            if (!record || record->TaskID != taskID) return;
            // Stored before the cell is looked up, so the rank is kept even if the row is gone,
            // and RefreshProgress below finds the new value.
            data.SetTaskValue(record->RecordKey(), pReply.rank);
            MMOTaskCell* cell = self.Get();
            if (cell && cell->mTaskRecord.RecordID == recordID && cell->mTaskRecord.TaskID == taskID)
                cell->RefreshProgress();
        },
        nullptr);
}

// Draws the progress in the form its task type needs, then sets the buttons. It can run repeatedly
// on one row, as after a rank reply, so it sets the state anew rather than building on the
// previous one.
void MMOTaskCell::RefreshProgress() {
    MMOUserData& data = MMOUserData::Instance();
    const int value = data.GetTaskValue(mTaskRecord.RecordKey());
    const int target = mTaskData ? mTaskData->TargetNum : mTaskRecord.TargetNum;
    const MMOTaskType type = mTaskRecord.TaskType;
    if (type == MMOTaskType::RiseRank) {
        // Rounded down, so a ratio of 0.996 reads 99 and 100 appears only once the target is
        // reached. The text is held between 0 and 100.
        const double percent = std::min(100.0, std::floor(double(MMOProgress::Ratio(value, target)) * 100.0));
        if (Text* text = mTxtProgress.Get())
            MMOLanguage::SetText(*text, MMOLanguage::Format("MMO_Task_Percent", std::max(0.0, percent)));
        if (Image* fill = mImgProgress.Get()) fill->SetFillAmount(MMOProgress::Ratio(value, target));
    } else if (type == MMOTaskType::ServerRank) {
        if (Text* text = mTxtProgress.Get())
            MMOLanguage::SetText(*text, MMOLanguage::Format("MMO_Task_Rank", std::max(value, 0)));
        // A lower rank is better, so the bar runs backwards: rank 500 fills 1500 of 2000.
        if (Image* fill = mImgProgress.Get()) fill->SetFillAmount(MMOProgress::Ratio(kRankBarSpan - double(value), kRankBarSpan));
    } else {
        MMOProgress::Show(mImgProgress.Get(), mTxtProgress.Get(), value, target);
    }

    Button* redeem = mBtnRedeem.Get();
    Button* watch = mBtnWatchAd.Get();
    // Tested before the daily cover, so a finished row keeps its redeem button even when a task of
    // its type was already finished today.
    if (mTaskRecord.IsFinished()) {
        SetShown(mGobBack.Get(), false);
        SetShown(redeem, true);
        SetShown(watch, false);
        SetShown(mGobRedeemOK.Get(), true);
        if (redeem) {
            Transform& t = redeem->GetTransform();
            // Ends any pulse already running and returns to scale 1 first. Otherwise a second
            // refresh would put two endless loops on one transform, or start the new one from a
            // half-grown button.
            Tweens::Kill(t);
            t.SetLocalScale({1.0f, 1.0f});
            Tweens::Scale(t, 1.1f, 0.3f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetUnscaled();
        }
        return;
    }
    // Other task types are never covered; their rows keep a button even after one of the same type
    // was finished today.
    const bool doneToday = (type == MMOTaskType::DailyLevel || type == MMOTaskType::DailyAds) &&
                           data.HasFinishedTaskOfTypeToday(type);
    SetShown(mGobBack.Get(), doneToday);
    SetShown(redeem, !doneToday && !IsAdTask());
    SetShown(watch, !doneToday && IsAdTask());
    SetShown(mGobRedeemOK.Get(), false);
    // Checked through the parents as well, so a watch button inside a hidden screen isn't logged
    // as shown. A visible one is logged at each refresh.
    if (watch && watch->Owner().ActiveInHierarchy())
        MMOInnerSDKManager::Instance().LogRVBtnShow(MMOEventValue::RV_Roblox_GetTask);
}

void MMOTaskCell::OnClickRedeem() {
    // The index is read at the tap, so a reused cell reports the row it holds now.
    if (DelRedeem) DelRedeem(Index());
}

void MMOTaskCell::OnClickWatchAd() {
    if (DelWatchRV) DelWatchRV();
}

// Names are plain strings here, so renaming a member doesn't rename its registered field.
void MMOTaskCell::DefineType(TypeBuilder<MMOTaskCell>& t) {
    t.Base<MMOListCell>();
    t.Field("mGobRobux5000", &MMOTaskCell::mGobRobux5000);
    t.Field("mGobRobux24000", &MMOTaskCell::mGobRobux24000);
    t.Field("mGobRobux48000", &MMOTaskCell::mGobRobux48000);
    t.Field("mGobRobuxOther", &MMOTaskCell::mGobRobuxOther);
    t.Field("mTxtReward", &MMOTaskCell::mTxtReward);
    t.Field("mTxtTaskDesc", &MMOTaskCell::mTxtTaskDesc);
    t.Field("mImgTaskIcon", &MMOTaskCell::mImgTaskIcon);
    t.Field("mTxtProgress", &MMOTaskCell::mTxtProgress);
    t.Field("mImgProgress", &MMOTaskCell::mImgProgress);
    t.Field("mTxtTaskFinal", &MMOTaskCell::mTxtTaskFinal);
    t.Field("mGobNormal", &MMOTaskCell::mGobNormal);
    t.Field("mGobFinal", &MMOTaskCell::mGobFinal);
    t.Field("mGobRedeemOK", &MMOTaskCell::mGobRedeemOK);
    t.Field("mGobBack", &MMOTaskCell::mGobBack);
    t.Field("mBtnWatchAd", &MMOTaskCell::mBtnWatchAd);
    t.Field("mBtnRedeem", &MMOTaskCell::mBtnRedeem);
    t.Call("OnClickRedeem", &MMOTaskCell::OnClickRedeem);
    t.Call("OnClickWatchAd", &MMOTaskCell::OnClickWatchAd);
}

LG_REGISTER_COMPONENT(MMOTaskCell) { MMOTaskCell::DefineType(t); }

}  // namespace lg
