// The task rules of the player record: which tasks are made and when, their
// progress values, finish entries, and moving a record along its chain.
//
// Daily records key their value by the local date, so their progress starts
// again every day. Once CheckTask has run in this process, a change of the
// date (midnight, a month or year end, a long pause) is noticed at the next
// task read: reading the list (or a record, or a finish test) runs CheckTask
// again, and reading or writing a value first enters today's values. A value
// read never adds records, so a caller walking the list by index or by id
// never sees it grow under it.

#include <algorithm>
#include <array>

#include "Engine/Core/Log.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Core/MMORandom.h"
#include "MMO/Core/MMOTextFormat.h"
#include "MMO/Core/MMOTexts.h"
#include "MMO/Data/MMOFinishEntry.h"
#include "MMO/Data/MMOTableTask.h"
#include "MMO/Data/MMOTaskHost.h"
#include "MMO/Data/MMOUserData.h"

namespace lg {
namespace {

constexpr int kDailyRewardTaskID = -1;
constexpr int kInviteTaskID = -2;
/// The first rows of the three chains, in the order they are made.
constexpr std::array<int, 3> kChainHeads = {202, 101, 201};
/// Where a ServerRank value starts: no rank yet (lower is better).
constexpr int kServerRankStart = 9999;

}  // namespace

std::string MMOTaskRecord::RecordKey() const { return RecordKey(MMOClock::Today()); }

std::string MMOTaskRecord::RecordKey(const MMODate& pDate) const {
    if (IsDailyTaskType(TaskType))
        return MMOTextFormat::Format(MMOTexts::kDailyKeyFormat, RecordID, TaskID, pDate.year, pDate.dayOfYear);
    return MMOTextFormat::Format(MMOTexts::kTwoPartKeyFormat, RecordID, TaskID);
}

bool MMOTaskRecord::IsFinished() const {
    // A plain look-up: a finish test inside a walk over the list must not
    // start a daily check (the list could grow under the walk).
    const auto& values = MMOUserData::Instance().TaskValueDic();
    auto it = values.find(RecordKey());
    const int value = it == values.end() ? 0 : it->second;
    return TaskType == MMOTaskType::ServerRank ? TargetNum >= value : value >= TargetNum;
}

void MMOUserData::CheckTask() {
    const MMODate today = MMOClock::Today();
    mCheckedDate.date = today;
    auto hasOpenType = [this](MMOTaskType type) {
        return std::any_of(mTaskRecordList.begin(), mTaskRecordList.end(),
                           [type](const MMOTaskRecord& r) { return r.TaskType == type; });
    };
    const std::string daily(MMOTaskTypeName(MMOTaskType::DailyReward));
    const std::string invite(MMOTaskTypeName(MMOTaskType::InviteUsers));
    if (!HasFinishedEntry([&](const MMOFinishEntry& e) { return e.TypeName == daily && e.IsOn(today); }) &&
        !hasOpenType(MMOTaskType::DailyReward))
        GenerateTaskRecord(kDailyRewardTaskID);
    if (!HasFinishedEntry([&](const MMOFinishEntry& e) { return e.TypeName == invite; }) &&
        !hasOpenType(MMOTaskType::InviteUsers))
        GenerateTaskRecord(kInviteTaskID);
    for (int head : kChainHeads) {
        const bool open = std::any_of(mTaskRecordList.begin(), mTaskRecordList.end(),
                                      [head](const MMOTaskRecord& r) { return r.TaskID == head; });
        if (!open && !HasFinishedEntry([head](const MMOFinishEntry& e) { return e.TaskID == head; }))
            GenerateTaskRecord(head);
    }
    bool entered = false;
    for (const MMOTaskRecord& record : mTaskRecordList) entered |= EnterTaskValue(record);
    if (entered) Save();
}

void MMOUserData::EnsureToday() {
    if (mCheckedDate.date && *mCheckedDate.date != MMOClock::Today()) CheckTask();
}

void MMOUserData::EnsureTodayValues() {
    if (!mCheckedDate.date || *mCheckedDate.date == MMOClock::Today()) return;
    bool entered = false;
    for (const MMOTaskRecord& record : mTaskRecordList) entered |= EnterTaskValue(record);
    if (entered) Save();
}

void MMOUserData::RefreshTask() {
    EnsureToday();
    bool changed = false;
    for (MMOTaskType type : {MMOTaskType::GetDiamond, MMOTaskType::PassLevel}) {
        const int value = type == MMOTaskType::GetDiamond ? MMOTaskHost::CurrentDiamond() : MMOTaskHost::CurrentLevel();
        for (const MMOTaskRecord& record : mTaskRecordList) {
            if (record.TaskType != type) continue;
            auto it = mTaskValueDic.find(record.RecordKey());
            if (it == mTaskValueDic.end()) continue;
            it->second = value;
            changed = true;
        }
    }
    if (changed) Save();
}

void MMOUserData::GenerateTaskRecord(int pTaskID) {
    const MMODataTask* row = MMOTableTask::Instance().GetData(pTaskID);
    if (!row) {
        Log::Error("Task {} is not in the task table; no task made", pTaskID);
        return;
    }
    ++mRecordCount;
    MMOTaskRecord record;
    record.RecordID = MMOTexts::kRecordIDPrefix + MMOTextFormat::ToText(mRecordCount);
    record.TaskID = pTaskID;
    record.TaskType = row->TaskType;
    record.RewardNum = row->RewardNum;
    record.TargetNum = row->TargetNum;
    if (pTaskID == kInviteTaskID) {
        const int invites = MMOTaskHost::ConfigInt(MMOConstConfig::Instance().InviteCountParam);
        if (invites > 0) record.TargetNum = invites;
    }
    EnterTaskValue(record);
    mTaskRecordList.push_back(std::move(record));
    Save();
}

std::optional<int> MMOUserData::StartValue(const MMOTaskRecord& pRecord) {
    switch (pRecord.TaskType) {
    case MMOTaskType::GetDiamond: return MMOTaskHost::CurrentDiamond();
    case MMOTaskType::PassLevel: return MMOTaskHost::CurrentLevel();
    case MMOTaskType::ServerRank: return kServerRankStart;
    case MMOTaskType::RiseRank: {
        const MMODataTask* row = MMOTableTask::Instance().GetData(pRecord.TaskID);
        if (!row) return std::nullopt;
        return MMORandom::Range(row->InitialMin, row->InitialMax);
    }
    default: return 0;
    }
}

bool MMOUserData::EnterTaskValue(const MMOTaskRecord& pRecord) {
    std::string key = pRecord.RecordKey();
    if (mTaskValueDic.contains(key)) return false;
    std::optional<int> start = StartValue(pRecord);
    if (!start) return false;
    mTaskValueDic.emplace(std::move(key), *start);
    return true;
}

void MMOUserData::AddTaskValue(const MMOTaskRecord& pRecord) {
    if (EnterTaskValue(pRecord)) Save();
}

int MMOUserData::GetTaskValue(std::string_view pKey) {
    EnsureTodayValues();
    auto it = mTaskValueDic.find(pKey);
    return it == mTaskValueDic.end() ? 0 : it->second;
}

void MMOUserData::SetTaskValue(std::string_view pKey, int pValue) {
    EnsureTodayValues();
    auto it = mTaskValueDic.find(pKey);
    if (it == mTaskValueDic.end()) return;
    it->second = pValue;
    Save();
}

void MMOUserData::FinishTaskRecord(const MMOTaskRecord& pRecord) {
    std::string entry = MMOFinishEntry::Make(pRecord.TaskID, pRecord.TaskType, MMOClock::Today());
    if (std::find(mTaskFinishList.begin(), mTaskFinishList.end(), entry) != mTaskFinishList.end()) return;
    mTaskFinishList.push_back(std::move(entry));
    Save();
}

MMOTaskRecord* MMOUserData::OpenRecord(std::string_view pRecordID) {
    auto it = std::find_if(mTaskRecordList.begin(), mTaskRecordList.end(),
                           [pRecordID](const MMOTaskRecord& r) { return r.RecordID == pRecordID; });
    return it == mTaskRecordList.end() ? nullptr : &*it;
}

void MMOUserData::RemoveTaskRecord(const MMOTaskRecord& pRecord) {
    const auto removed = std::erase_if(mTaskRecordList, [&pRecord](const MMOTaskRecord& r) {
        return r.RecordID == pRecord.RecordID;
    });
    if (removed) Save();
}

void MMOUserData::ModifyTaskRecord(const MMOTaskRecord& pRecord, int pNewTaskID) {
    MMOTaskRecord* open = OpenRecord(pRecord.RecordID);
    if (!open) return;
    const MMODataTask* row = MMOTableTask::Instance().GetData(pNewTaskID);
    if (!row) {
        Log::Error("Task {} is not in the task table; task {} stays where it is", pNewTaskID, pRecord.TaskID);
        return;
    }
    // RecordID, RewardNum and the place in the list stay.
    open->TaskID = pNewTaskID;
    open->TaskType = row->TaskType;
    open->TargetNum = row->TargetNum;
    EnterTaskValue(*open);
    Save();
}

bool MMOUserData::HasTaskRecordOfID(int pTaskID) {
    EnsureToday();
    return std::any_of(mTaskRecordList.begin(), mTaskRecordList.end(),
                       [pTaskID](const MMOTaskRecord& r) { return r.TaskID == pTaskID; });
}

bool MMOUserData::HasTaskRecordOfType(MMOTaskType pType) {
    EnsureToday();
    return std::any_of(mTaskRecordList.begin(), mTaskRecordList.end(),
                       [pType](const MMOTaskRecord& r) { return r.TaskType == pType; });
}

bool MMOUserData::HasFinishedEntry(const std::function<bool(const MMOFinishEntry&)>& pTest) const {
    return std::any_of(mTaskFinishList.begin(), mTaskFinishList.end(), [&pTest](const std::string& text) {
        std::optional<MMOFinishEntry> entry = MMOFinishEntry::Parse(text);
        return entry && pTest(*entry);
    });
}

bool MMOUserData::HasFinishedTaskOfID(int pTaskID) {
    EnsureToday();
    return HasFinishedEntry([pTaskID](const MMOFinishEntry& e) { return e.TaskID == pTaskID; });
}

bool MMOUserData::HasFinishedTaskOfType(MMOTaskType pType) {
    EnsureToday();
    const std::string_view name = MMOTaskTypeName(pType);
    return HasFinishedEntry([name](const MMOFinishEntry& e) { return e.TypeName == name; });
}

bool MMOUserData::HasFinishedTaskOfTypeToday(MMOTaskType pType) {
    EnsureToday();
    const std::string_view name = MMOTaskTypeName(pType);
    const MMODate today = MMOClock::Today();
    return HasFinishedEntry([name, &today](const MMOFinishEntry& e) { return e.TypeName == name && e.IsOn(today); });
}

const std::vector<MMOTaskRecord>& MMOUserData::TaskRecordList() {
    EnsureToday();
    return mTaskRecordList;
}

const MMOTaskRecord* MMOUserData::FindTaskRecord(std::string_view pRecordID) {
    EnsureToday();
    return OpenRecord(pRecordID);
}

}  // namespace lg
