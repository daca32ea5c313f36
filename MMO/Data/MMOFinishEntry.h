#pragma once
// A finish entry: one per redeemed or claimed task, kept in the player
// record. It is written as the task id, the type's name, the local day of
// the year and the local year, joined by MMOTexts::kFinishSeparator:
//
//   "101_GetDiamond_45_2025"
//
// Entries are matched field by field, never by text containment: day 5 is
// not day 50, task 101 is not task 1101, and day 45 of last year is not
// today. Entries of the older form have no year ("101_GetDiamond_45"); they
// are still read, and one counts as today when its day is today's (the
// form cannot tell the year).

#include <optional>
#include <string>
#include <string_view>

#include "MMO/Core/MMOClock.h"
#include "MMO/Data/MMOTaskType.h"

namespace lg {

struct MMOFinishEntry {
    int TaskID = 0;
    std::string TypeName;
    int DayOfYear = 0;
    std::optional<int> Year;  // none: the older form

    static std::string Make(int pTaskID, MMOTaskType pType, const MMODate& pDate);
    /// Nothing for a text that is neither form.
    static std::optional<MMOFinishEntry> Parse(std::string_view pText);
    bool IsOn(const MMODate& pDate) const {
        return DayOfYear == pDate.dayOfYear && (!Year || *Year == pDate.year);
    }
};

}  // namespace lg
