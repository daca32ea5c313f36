#pragma once
// The reward tasks (MMO/Tables/MMOTableTask): the daily reward (-1), the
// invitation (-2) and the chains that start at 202, 101 and 201. A chain
// goes on through NextTaskID until a row that does not exist; its last row
// is a Final one. A chain's reward is its first row's RewardNum.

#include <array>
#include <string>

#include "MMO/Data/MMOTableBase.h"
#include "MMO/Data/MMOTaskType.h"

namespace lg {

struct MMODataTask : MMODataBase {
    static constexpr std::array<const char*, 11> kColumns = {
        "TaskID",    "GroupID",   "TaskType",   "TaskName",   "TaskDesc",   "RewardNum",
        "TargetNum", "InitialMin", "InitialMax", "NextTaskID", "ActionValue"};

    int TaskID = 0;
    /// A redeem announces the next task when the next row's group differs or this one's is -1.
    int GroupID = 0;
    /// An enumeration name in exact case or its number; anything else is Unknown.
    MMOTaskType TaskType = MMOTaskType::Unknown;
    /// Title of the task row.
    std::string TaskName;
    /// Text of a final task and of the next-task announcement; for RiseRank a
    /// format whose {0} is the points still missing.
    std::string TaskDesc;
    /// The Robux shown (in hundredths: 5000 is 50.00); for the daily reward,
    /// the diamonds its claim grants.
    int RewardNum = 0;
    int TargetNum = 0;
    /// RiseRank starting values: from InitialMin up to, not including, InitialMax.
    int InitialMin = 0;
    int InitialMax = 0;
    int NextTaskID = 0;
    /// Analytics action logged at the redeem (and when a chain reaches its final row); empty for none.
    std::string ActionValue;

    void ParseData(const MMODataRow& pCollection) override;
};

class MMOTableTask : public MMOTableBase<MMOTableTask, MMODataTask, int> {
public:
    static constexpr const char* kTypeName = "MMOTableTask";
    const MMODataTask* GetData(int pID) const override { return FindFirst(&MMODataTask::TaskID, pID); }
};

}  // namespace lg
