/*
 * Drives the invitation task from the service's last progress reply to the redeem. Refresh reads
 * the required count and level, counts the invited players who reach that level and fills the
 * texts and the bar, then RefreshRecord writes the count into the task record and picks which of
 * the invite, redeem and done objects is shown. OnClickRedeem consumes the finished record and
 * calls RefreshRecord again. The members set by Refresh are what RefreshRecord and the progress
 * pop-up work with, so Refresh has to run first; OnEnable sees to that.
 */
#include "MMO/UI/Parts/MMOInviteTask.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/Data/MMOTableTask.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMORespond.h"
#include "MMO/UI/MMOUIBase.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMO/UI/Parts/MMOProgress.h"
#include "MMO/UI/Parts/MMOTaskCell.h"
#include "MMO/UI/Screens/MMOTaskNotices.h"
#include "MMO/UI/Screens/MMOUIInvite.h"

namespace lg {
namespace {

MMOUIManager* UI() {
    MMOModule* module = MMOModule::Instance();
    return module ? module->UIMgr() : nullptr;
}

void SetShown(SceneObject* pObject, bool pShown) {
    if (pObject) pObject->SetActive(pShown);
}

}  // namespace

void MMOInviteTask::OnCreate() {
    // Both progress buttons lead to the same handler.
    MMOUIBase::BindBtn(mBtnProgress.Get(), [this] { OnClickProgress(); });
    MMOUIBase::BindBtn(mBtnProgress2.Get(), [this] { OnClickProgress(); });
    MMOUIBase::BindBtn(mBtnHelp.Get(), [this] { OnClickHelp(); });
    MMOUIBase::BindBtn(mBtnShare.Get(), [this] { OnClickShare(); });
    MMOUIBase::BindBtn(mBtnRedeem.Get(), [this] { OnClickRedeem(); });
}

void MMOInviteTask::Refresh() {
    const MMOConstConfig& config = MMOConstConfig::Instance();
    MMOInnerSDKManager& sdk = MMOInnerSDKManager::Instance();
    const MMODataTask* row = MMOTableTask::Instance().GetData(kTaskID);
    // Both requirements are read again at each refresh, before the count below, which compares
    // against mNeedLevel.
    mNeedCount = sdk.GetConfigInt(config.InviteCountParam);
    mNeedLevel = sdk.GetConfigInt(config.InviteLevelParam);
    if (Text* text = mTxtDesc1.Get()) MMOLanguage::SetText(*text, MMOLanguage::Format("MMO_InviteTask_Count", mNeedCount));
    if (Text* text = mTxtDesc2.Get()) MMOLanguage::SetText(*text, MMOLanguage::Format("MMO_InviteTask_Level", mNeedLevel));

    MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
    // The reply is optional: without a client or a kept reply the totals below stay 0, and
    // mHasProgress remembers that this 0 is not a real count.
    std::optional<MMORespondInviteProgress> progress =
        client ? client->GetData<MMORespondInviteProgress>() : std::nullopt;
    mHasProgress = progress.has_value();
    const int total = progress ? int(progress->allUser.size()) : 0;
    mValidCount = 0;
    // Each comparison adds 0 or 1: with a required level of 5, players at levels 3, 5 and 7 give a
    // valid count of 2.
    if (progress)
        for (const MMORespondInvitedUser& user : progress->allUser) mValidCount += user.level >= mNeedLevel;
    // Zero counts are not logged.
    if (total > 0) sdk.LogInviteNum(MMOEventKey::Accept_Num, total);
    if (mValidCount > 0) sdk.LogInviteNum(MMOEventKey::Success_Num, mValidCount);

    if (Text* text = mTxtReward.Get()) MMOLanguage::SetText(*text, row ? MMOTaskCell::RewardText(row->RewardNum) : "");
    MMOProgress::Show(mImgProgress.Get(), mTxtProgress.Get(), mValidCount, mNeedCount);
    // The list opens as soon as anyone was invited, even if nobody has reached the level yet, so
    // this tests total and not mValidCount.
    if (Button* b = mBtnProgress.Get()) b->SetInteractable(total > 0);
    if (Button* b = mBtnProgress2.Get()) b->SetInteractable(total > 0);
    RefreshRecord();
}

void MMOInviteTask::RefreshRecord() {
    MMOUserData& data = MMOUserData::Instance();
    const MMOTaskRecord* record = nullptr;
    // The first record with this task's id wins; later ones are not looked at.
    for (const MMOTaskRecord& r : data.TaskRecordList())
        if (r.TaskID == kTaskID) {
            record = &r;
            break;
        }
    mRecordID = record ? record->RecordID : std::string();
    Button* redeem = mBtnRedeem.Get();
    if (redeem) {
        // The pulse started further down never ends by itself. It is stopped and the scale
        // restored here, before any branch, so that no path leaves an old pulse running or a
        // second one on top.
        Tweens::Kill(redeem->GetTransform());
        redeem->GetTransform().SetLocalScale({1.0f, 1.0f});
    }
    if (record) {
        // Without a reply from the service the count is unknown, not 0: a
        // finished task stays finished until the service says otherwise.
        if (mHasProgress) data.SetTaskValue(record->RecordKey(), mValidCount);
        // The record is looked up again by id after the write instead of trusting the earlier
        // pointer. If it is gone, the task counts as unfinished and the invite object is shown.
        record = data.FindTaskRecord(mRecordID);
        const bool finished = record && record->IsFinished();
        SetShown(mGobInvite.Get(), !finished);
        SetShown(mGobRedeem.Get(), finished);
        SetShown(mGobDone.Get(), false);
        if (finished && redeem)
            Tweens::Scale(redeem->GetTransform(), 1.2f, 0.3f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetUnscaled();
        return;
    }
    // With no open record left, the done mark depends on a finished task of the same type;
    // InviteUsers stands in when the table has no row for this task.
    const MMODataTask* row = MMOTableTask::Instance().GetData(kTaskID);
    if (data.HasFinishedTaskOfType(row ? row->TaskType : MMOTaskType::InviteUsers)) {
        SetShown(mGobInvite.Get(), false);
        SetShown(mGobRedeem.Get(), false);
        SetShown(mGobDone.Get(), true);
    }
}

void MMOInviteTask::OnClickRedeem() {
    MMOUserData& data = MMOUserData::Instance();
    // The record is fetched at the moment of the tap, since the id was stored at the last refresh
    // and the list may have changed since.
    const MMOTaskRecord* open = mRecordID.empty() ? nullptr : data.FindTaskRecord(mRecordID);
    // A second tap, or a record the task was not shown for: nothing to take.
    if (!open || !open->IsFinished()) {
        RefreshRecord();
        return;
    }
    // A copy, because the record is needed for two calls that change the user data, and a pointer
    // into the list might not survive the first.
    const MMOTaskRecord record = *open;
    if (MMOUIManager* ui = UI()) ui->OpenUI<MMOUIRedeemDone>();
    data.FinishTaskRecord(record);
    data.RemoveTaskRecord(record);
    // The removed record is no longer found, so this moves on to another open record of the task
    // or to the done mark.
    RefreshRecord();
}

void MMOInviteTask::OnClickProgress() {
    MMOUIManager* ui = UI();
    // Init comes after OpenUI, so the pop-up's OnOpen has already run when it receives the
    // numbers.
    if (MMOUIInviteProgress* pop = ui ? ui->OpenUI<MMOUIInviteProgress>() : nullptr) pop->Init(mValidCount, mNeedCount);
}

void MMOInviteTask::OnClickShare() {
    if (MMOUIManager* ui = UI()) ui->OpenUI<MMOUIInviteCode>();
    // The action is logged even when there is no manager to open the screen.
    MMOInnerSDKManager::Instance().LogInviteAction(MMOEventValue::Code_Copy);
}

void MMOInviteTask::OnClickHelp() {
    if (MMOUIManager* ui = UI()) ui->OpenUI<MMOUIInviteHelp>();
}

void MMOInviteTask::DefineType(TypeBuilder<MMOInviteTask>& t) {
    t.Field("mTxtReward", &MMOInviteTask::mTxtReward);
    t.Field("mTxtProgress", &MMOInviteTask::mTxtProgress);
    t.Field("mTxtDesc1", &MMOInviteTask::mTxtDesc1);
    t.Field("mTxtDesc2", &MMOInviteTask::mTxtDesc2);
    t.Field("mImgProgress", &MMOInviteTask::mImgProgress);
    t.Field("mGobInvite", &MMOInviteTask::mGobInvite);
    t.Field("mGobRedeem", &MMOInviteTask::mGobRedeem);
    t.Field("mGobDone", &MMOInviteTask::mGobDone);
    t.Field("mBtnProgress", &MMOInviteTask::mBtnProgress);
    t.Field("mBtnProgress2", &MMOInviteTask::mBtnProgress2);
    t.Field("mBtnHelp", &MMOInviteTask::mBtnHelp);
    t.Field("mBtnShare", &MMOInviteTask::mBtnShare);
    t.Field("mBtnRedeem", &MMOInviteTask::mBtnRedeem);
    t.Call("OnClickRedeem", &MMOInviteTask::OnClickRedeem);
    t.Call("OnClickShare", &MMOInviteTask::OnClickShare);
}

LG_REGISTER_COMPONENT(MMOInviteTask) { MMOInviteTask::DefineType(t); }

}  // namespace lg
