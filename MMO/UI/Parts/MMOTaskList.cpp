/*
 * Turns the player's records into rows, redeems them, and shows the ticker of invited players.
 * BeforeLoad copies the records, and the row index then points into that copy, while Redeem looks
 * the record up again in MMOUserData before it changes anything. A redeem moves the record to the
 * next task of its chain or removes it, then reloads the rows. The ticker is a separate path: Init
 * draws the kept reply, asks for a newer one, stores it and draws again.
 */
#include "MMO/UI/Parts/MMOTaskList.h"

#include <algorithm>
#include <climits>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Core/MMOInputText.h"
#include "MMO/Core/MMOUtils.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/Data/MMOTableTask.h"
#include "MMO/Data/MMOTableTexts.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMORequests.h"
#include "MMO/Net/MMORespond.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMO/UI/Parts/MMODailyTask.h"
#include "MMO/UI/Parts/MMOInviteTask.h"
#include "MMO/UI/ResBar/ResBar.h"
#include "MMO/UI/Screens/MMOTaskNotices.h"
#include "MMO/UI/Screens/MMOUITop.h"

namespace lg {
namespace {

// Null while no module exists; callers check this and then leave out the visual part.
MMOUIManager* UI() {
    MMOModule* module = MMOModule::Instance();
    return module ? module->UIMgr() : nullptr;
}

void ShowTip(const char* pKey) {
    if (MMOModule* module = MMOModule::Instance()) module->ShowTip(MMOLanguage::Get(pKey));
}

}  // namespace

// ---- Invitations and the ticker

void MMOTaskList::Init() {
    // One config flag governs both invitation blocks. The daily block doesn't depend on it and is
    // refreshed before the early return.
    const bool invitable = MMOInnerSDKManager::Instance().GetConfigBool(MMOConstConfig::Instance().InvitableParam);
    if (SceneObject* block = mGobInviteTask.Get()) block->SetActive(invitable);
    if (SceneObject* block = mGobInviteProgress.Get()) block->SetActive(invitable);
    // The blocks refresh as they become active; an opening over an open main
    // screen (an entry button tapped again, a new day) shows them anew too.
    if (MMODailyTask* daily = mDailyTask.Get()) daily->Refresh();
    if (!invitable) return;
    if (SceneObject* block = mGobInviteTask.Get())
        if (MMOInviteTask* task = block->GetComponent<MMOInviteTask>()) task->Refresh();
    // Draws the reply kept from before, so the ticker has content while the new request runs.
    RefreshProgress();
    MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
    std::optional<MMORespondLogin> login = client ? client->GetData<MMORespondLogin>() : std::nullopt;
    // The request is made with the player's invite code, so without a login reply or with an empty
    // code the kept progress stays on show.
    if (!login || login->invite_code.empty()) return;
    // The list may be destroyed before the reply arrives; the handle then gives null.
    Handle<MMOTaskList> self(this);
    client->SendRequest<MMORequestInviteProgress, MMORespondInviteProgress>(
        MMORequestInviteProgress(login->invite_code),
        [self](const MMORespondInviteProgress& pProgress) {
            // Stored first, for two reasons: RefreshProgress reads the reply back from the
            // manager, and the data is kept even when the list is gone.
            if (MMOAPIRequestManager* api = MMOAPIRequestManager::Instance()) api->SetData(pProgress);
            MMOTaskList* list = self.Get();
            if (!list) return;
            list->RefreshProgress();
            // The invitation block counts from the same reply.
            if (SceneObject* block = list->mGobInviteTask.Get())
                if (MMOInviteTask* task = block->GetComponent<MMOInviteTask>();
                    task && block->ActiveInHierarchy())
                    task->Refresh();
        },
        nullptr);
}

void MMOTaskList::RefreshProgress() {
    MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
    // No client or no kept reply counts as no invited players: the empty tip shows and the ticker
    // stands still.
    std::optional<MMORespondInviteProgress> progress =
        client ? client->GetData<MMORespondInviteProgress>() : std::nullopt;
    const std::vector<MMORespondInvitedUser> users = progress ? progress->allUser : std::vector<MMORespondInvitedUser>{};
    const int n = int(users.size());
    std::string lines(MMOInputText::kNameReplacement);
    for (int i = 0; i < n; ++i) {
        const MMORespondInvitedUser& user = users[size_t(i)];
        const std::string id = MMOUtils::GetMaskedID(user.orvaneID);
        lines += user.level != 0 ? MMOLanguage::Format("MMO_Ticker_Line", id, user.level)
                                 : MMOLanguage::Format("MMO_Ticker_LineNew", id);
        // Placed between lines only, so three players give two separators and no blank last line.
        if (i + 1 < n) lines += kTickerSeparator;
    }
    if (Text* text = mTxtProgress.Get()) {
        MMOLanguage::SetText(*text, lines);
        // The height follows the number of players while the width stays: 8 players give 8 x 41 =
        // 328.
        if (RectTransform* rect = text->GetComponent<RectTransform>())
            rect->SetSize({rect->Size().x, float(n) * kTickerLineHeight});
    }
    if (SceneObject* tip = mGobEmptyTip.Get()) tip->SetActive(n == 0);
    // One ticker at a time: a refresh starts it again from the top.
    mTicker.Kill();
    ScrollView* view = mScvProgress.Get();
    if (view) view->SetVerticalNormalized(0.0f);
    // Up to six lines fit without scrolling. The old ticker has been killed by now, so
    // IsTickerMoving turns false for a short list.
    if (n <= kTickerLinesShown || !view) return;
    // The tween calls back long after this method has returned, so it holds a handle and does
    // nothing once the view is gone.
    Handle<ScrollView> viewHandle(view);
    // Each line beyond the visible six adds 1.5 seconds, which keeps the pace alike for any
    // length. With 8 players the scroll takes 3 seconds, rests for 3 and starts over.
    const float seconds = float(n - kTickerLinesShown) * 1.5f;
    mTicker = Tweens::NewSequence();
    mTicker.Append(Tweens::Value(0.0f, 1.0f, seconds, [viewHandle](float v) {
                       if (ScrollView* v2 = viewHandle.Get()) v2->SetVerticalNormalized(v);
                   }).SetEase(Ease::Linear))
        .AppendInterval(3.0f)
        .SetLoops(-1, LoopType::Restart)
        .SetOwner(this);
}

MMODailyTask* MMOTaskList::DailyTask() const { return mDailyTask.Get(); }

std::string MMOTaskList::TickerText() const {
    const Text* text = mTxtProgress.Get();
    return text ? text->GetText() : std::string();
}

// ---- The rows

void MMOTaskList::BeforeLoad() {
    // Rows are counted and configured from this copy, so it must be rebuilt before they are.
    // Records whose type is 0 or below get no row.
    mTaskRecords.clear();
    for (const MMOTaskRecord& record : MMOUserData::Instance().TaskRecordList())
        if (int(record.TaskType) > 0) mTaskRecords.push_back(record);
}

void MMOTaskList::ConfigCell(MMOTaskCell* pCell) {
    // Set at every configuration. The lambda takes the index at the time of the tap instead of
    // keeping the one from now.
    pCell->DelRedeem = [this](int pIndex) { Redeem(pIndex); };
    pCell->DelWatchRV = [this] { WatchRV(); };
    // Index() must already be set and lie within mTaskRecords; there is no range check here.
    pCell->ConfigTask(mTaskRecords[size_t(pCell->Index())]);
}

// Passes no callback, so this list doesn't react to the ad's result.
void MMOTaskList::WatchRV() { MMOAgentManager::Instance().ShowRV(MMOEventValue::RV_Roblox_GetTask, nullptr); }

void MMOTaskList::OpenDaily() {
    if (MMODailyTask* daily = mDailyTask.Get()) daily->OpenDaily();
}

// Checks the row, then the live record, then completion, and only after these takes diamonds and
// advances the chain. Each early exit comes before the first payment or chain change, so a refused
// tap costs nothing.
void MMOTaskList::Redeem(int pIndex) {
    if (pIndex < 0 || pIndex >= int(mTaskRecords.size())) {
        Log::Warn("MMOTaskList: row {} is not in the list of {} tasks; ignored", pIndex, mTaskRecords.size());
        return;
    }
    MMOUserData& data = MMOUserData::Instance();
    // A copy, because LoadData below replaces the vector's contents.
    const MMOTaskRecord shown = mTaskRecords[size_t(pIndex)];
    const MMOTaskRecord* open = data.FindTaskRecord(shown.RecordID);
    // After a redeem the record keeps its RecordID but carries the next TaskID. A late tap on the
    // old row therefore finds the record and still fails here.
    if (!open || open->TaskID != shown.TaskID) {
        // Redeemed already, or the record was replaced (a cloud reload): show the list as it is now.
        LoadData();
        return;
    }
    // Copied before the record is changed: the steps below need the old TaskID and TargetNum after
    // ModifyTaskRecord has moved the live one on.
    const MMOTaskRecord record = *open;
    const MMODataTask* row = MMOTableTask::Instance().GetData(record.TaskID);
    MMOAgentManager& agent = MMOAgentManager::Instance();
    if (record.TaskType == MMOTaskType::GetDiamond) {
        // The balance may have been spent since the value was last copied.
        data.SetTaskValue(record.RecordKey(), agent.Diamond());
    }
    // A task without a table row is refused too, since the row is dereferenced from here on.
    if (!row || !record.IsFinished()) {
        ShowTip("MMO_Task_NotYet");
        LoadData();
        return;
    }
    if (!row->ActionValue.empty()) MMOInnerSDKManager::Instance().LogRobuxAction(row->ActionValue);
    if (record.TaskType == MMOTaskType::GetDiamond) {
        // Subtracted in 64 bits and held at 0. With 120 diamonds and a target of 100 the balance
        // becomes 20, and the bar floats -100.
        const int balance = int(std::max<long long>(0, (long long)agent.Diamond() - record.TargetNum));
        // The balance is set whether or not a top bar is open; the bar only displays it.
        agent.SetDiamond(balance);
        if (MMOUIManager* ui = UI())
            if (MMOUITop* top = ui->GetUI<MMOUITop>())
                if (ResBar* bar = top->DiamondBar()) bar->PopRes(-record.TargetNum, balance);
    }
    data.FinishTaskRecord(record);
    // A NextTaskID of 0 ends the chain even if the table has a row 0. An ID with no table row ends
    // it as well, and the record is removed.
    if (const MMODataTask* next = MMOTableTask::Instance().GetData(row->NextTaskID); next && row->NextTaskID != 0) {
        data.ModifyTaskRecord(record, row->NextTaskID);
        // Looked up again by id, because Announce needs the record in its moved state.
        if (const MMOTaskRecord* moved = data.FindTaskRecord(record.RecordID))
            if (row->GroupID == -1 || row->GroupID != next->GroupID) Announce(*moved, *next);
        // A final row's action is logged on arrival, as part of redeeming the task before it.
        if (next->TaskType == MMOTaskType::Final && !next->ActionValue.empty())
            MMOInnerSDKManager::Instance().LogRobuxAction(next->ActionValue);
    } else {
        data.RemoveTaskRecord(record);
    }
    LoadData();
}

// Expects the record already moved to pNext, because the value for the text is read through its
// key.
void MMOTaskList::Announce(const MMOTaskRecord& pMoved, const MMODataTask& pNext) {
    MMOUIManager* ui = UI();
    if (!ui) return;
    // The end of a chain opens the redeem-done notice in place of the new-task one.
    if (pNext.TaskType == MMOTaskType::Final) {
        ui->OpenUI<MMOUIRedeemDone>();
        return;
    }
    std::string content = MMOTableTexts::TaskDesc(pNext);
    if (pNext.TaskType == MMOTaskType::RiseRank) {
        // What is left, not the whole target: a target of 300 with a value of 120 fills in 180. A
        // value past the target gives 0.
        const long long missing = (long long)pNext.TargetNum - MMOUserData::Instance().GetTaskValue(pMoved.RecordKey());
        content = MMOInputText::FillFirstArgument(content, std::to_string(std::max<long long>(0, missing)));
    }
    if (MMOUINewTask* notice = ui->OpenUI<MMOUINewTask>()) notice->ConfigInfo(content, pNext.TaskType);
}

void MMOTaskList::DefineType(TypeBuilder<MMOTaskList>& t) {
    t.Base<IMMOListView>();
    t.Field("mDailyTask", &MMOTaskList::mDailyTask);
    t.Field("mGobInviteTask", &MMOTaskList::mGobInviteTask);
    t.Field("mGobInviteProgress", &MMOTaskList::mGobInviteProgress);
    t.Field("mGobEmptyTip", &MMOTaskList::mGobEmptyTip);
    t.Field("mScvProgress", &MMOTaskList::mScvProgress);
    t.Field("mTxtProgress", &MMOTaskList::mTxtProgress);
    t.Call("OpenDaily", &MMOTaskList::OpenDaily);
}

LG_REGISTER_COMPONENT(MMOTaskList) { MMOTaskList::DefineType(t); }

}  // namespace lg
