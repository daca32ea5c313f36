#pragma once
// The shown texts of table rows in the player's language. The tables hold
// their texts in English; the module's text table may hold a row's text in
// every language under "MMO_SkinName_<SkinID>", "MMO_TaskName_<TaskID>" and
// "MMO_TaskDesc_<TaskID>". Without such a text the table's own is shown.
// These texts are shown as they are, never used as format patterns (a
// RiseRank description's "{0}" is filled on its own, MMOInputText).

#include <string>

namespace lg {

struct MMODataSkin;
struct MMODataTask;

struct MMOTableTexts {
    static std::string SkinName(const MMODataSkin& pRow);
    static std::string TaskName(const MMODataTask& pRow);
    static std::string TaskDesc(const MMODataTask& pRow);
};

}  // namespace lg
