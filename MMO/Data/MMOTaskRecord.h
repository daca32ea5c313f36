#pragma once
// One open reward task of the player, made from a row of the task table and
// kept in the player record. Its progress value is kept apart, in the
// record's value dictionary, under RecordKey: daily tasks key it by the
// local date, so their progress starts again every day.
//
// Hold a record by its RecordID (MMOUserData::FindTaskRecord): the record's
// list is replaced when the player record reloads.

#include <string>

#include "MMO/Core/MMOClock.h"
#include "MMO/Data/MMOTaskType.h"

namespace lg {

struct MMOTaskRecord {
    /// MMOTexts::kRecordIDPrefix + the record count at its creation.
    std::string RecordID;
    /// The task table row it stands for.
    int TaskID = 0;
    MMOTaskType TaskType = MMOTaskType::Unknown;
    /// The reward shown; kept from the chain's first row.
    int RewardNum = 0;
    int TargetNum = 0;

    /// Today's key of its value.
    std::string RecordKey() const;
    /// The key on a given date: "RecordID_TaskID_year_day" for the daily
    /// types, "RecordID_TaskID" for the others.
    std::string RecordKey(const MMODate& pDate) const;
    /// Its value (in the player record) has reached its target: at or below
    /// it for ServerRank (a rank, lower is better), at or above for the rest.
    bool IsFinished() const;

    bool operator==(const MMOTaskRecord&) const = default;
};

}  // namespace lg
