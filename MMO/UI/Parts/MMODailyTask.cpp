/*
 * Shows either a pulsing open button or a claimed mark, depending on whether MMOUIDailyClaim
 * reports an open daily record. Refresh makes that choice and keeps the record's id; OpenDaily
 * refreshes again before it opens the pop-up, and the pop-up's DelClaimed leads to OnClaimed,
 * which switches to the mark without another lookup.
 */
#include "MMO/UI/Parts/MMODailyTask.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/UI/MMOUIBase.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMO/UI/Screens/MMOUIDailyClaim.h"

namespace lg {

void MMODailyTask::OnCreate() { MMOUIBase::BindBtn(mBtnOpen.Get(), [this] { OnClickOpen(); }); }

void MMODailyTask::Refresh() {
    const MMOTaskRecord* record = MMOUIDailyClaim::OpenDailyRecord();
    mRecordID = record ? record->RecordID : std::string();
    if (Button* open = mBtnOpen.Get()) {
        Transform& t = open->GetTransform();
        // The pulse loops forever, so it must be killed before a new one starts, and the scale
        // reset because the kill can leave it anywhere between 1 and 1.2.
        Tweens::Kill(t);
        t.SetLocalScale({1.0f, 1.0f});
        open->Owner().SetActive(record != nullptr);
        if (record) Tweens::Scale(t, 1.2f, 0.3f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetUnscaled();
    }
    if (SceneObject* claimed = mGobClaimed.Get()) claimed->SetActive(record == nullptr);
}

void MMODailyTask::OpenDaily() {
    Refresh();
    if (mRecordID.empty()) return;  // nothing to claim: the block shows its mark
    MMOModule* module = MMOModule::Instance();
    MMOUIManager* ui = module ? module->UIMgr() : nullptr;
    MMOUIDailyClaim* claim = ui ? ui->OpenUI<MMOUIDailyClaim>() : nullptr;
    if (!claim) return;
    // The pop-up may report after this block is gone; the handle then gives null and the report is
    // dropped.
    Handle<MMODailyTask> self(this);
    claim->DelClaimed = [self] {
        if (MMODailyTask* daily = self.Get()) daily->OnClaimed();
    };
}

void MMODailyTask::OnClaimed() {
    if (Button* open = mBtnOpen.Get()) {
        Tweens::Kill(open->GetTransform());
        open->Owner().SetActive(false);
    }
    if (SceneObject* claimed = mGobClaimed.Get()) claimed->SetActive(true);
    mRecordID.clear();
}

void MMODailyTask::DefineType(TypeBuilder<MMODailyTask>& t) {
    t.Field("mGobClaimed", &MMODailyTask::mGobClaimed);
    t.Field("mBtnOpen", &MMODailyTask::mBtnOpen);
    t.Call("OpenDaily", &MMODailyTask::OpenDaily);
}

LG_REGISTER_COMPONENT(MMODailyTask) { MMODailyTask::DefineType(t); }

}  // namespace lg
