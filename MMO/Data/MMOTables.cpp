// How each table's row reads its sheet row.

#include "MMO/Data/MMOTableLevelDiamond.h"
#include "MMO/Data/MMOTableSkin.h"
#include "MMO/Data/MMOTableTask.h"
#include "MMO/Data/MMOTableText.h"

namespace lg {

// The cell numbers follow the order of kColumns, so the two must change together. The reset first
// puts every field back to its default, so a reused row carries nothing over.
void MMODataSkin::ParseData(const MMODataRow& pCollection) {
    *this = MMODataSkin();
    SkinID = CellInt(pCollection, 0);
    SkinName = CellText(pCollection, 1);
    TotalCount = CellInt(pCollection, 2);
    ReduceCount = CellInt(pCollection, 3);
    MaxCount = CellInt(pCollection, 4);
    Ratio = CellFloat(pCollection, 5);
    SortIndex = CellInt(pCollection, 6);
}

void MMODataTask::ParseData(const MMODataRow& pCollection) {
    *this = MMODataTask();
    TaskID = CellInt(pCollection, 0);
    GroupID = CellInt(pCollection, 1);
    // "WatchRV" and "3" both give WatchRV, while "watchrv" gives no type and becomes Unknown, so
    // the row is still filled instead of being dropped.
    TaskType = ParseMMOTaskType(CellText(pCollection, 2)).value_or(MMOTaskType::Unknown);
    TaskName = CellText(pCollection, 3);
    TaskDesc = CellText(pCollection, 4);
    RewardNum = CellInt(pCollection, 5);
    TargetNum = CellInt(pCollection, 6);
    InitialMin = CellInt(pCollection, 7);
    InitialMax = CellInt(pCollection, 8);
    NextTaskID = CellInt(pCollection, 9);
    ActionValue = CellText(pCollection, 10);
}

// Level is a plain cell value that GetData searches by, so rows need not be sorted or without
// gaps.
void MMODataLevelDiamond::ParseData(const MMODataRow& pCollection) {
    *this = MMODataLevelDiamond();
    Level = CellInt(pCollection, 0);
    Diamond = CellInt(pCollection, 1);
}

// Id stays text because it is the lookup key.
void MMODataText::ParseData(const MMODataRow& pCollection) {
    *this = MMODataText();
    Id = CellText(pCollection, 0);
    Chinese = CellText(pCollection, 1);
    English = CellText(pCollection, 2);
    Japanese = CellText(pCollection, 3);
    Korean = CellText(pCollection, 4);
}

}  // namespace lg
