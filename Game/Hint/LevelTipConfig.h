#pragma once
// The hint asset: one record per level name, and the recorder switch. It is
// a readable JSON file in the resources (Hints/BasicHints.json):
//
//   {"isDebug": false,
//    "lvTipCfgs": [
//      {"LvName": "Level_001", "linePoints": [[-1.5, 0.2, 0], [-1.4, 0.25, 0], ...]}]}
//
// A point is [x, y] or [x, y, z]. A later record with the same name wins.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Hint/LvTipCfg.h"

namespace lg {

class LevelTipConfig {
public:
    /// The asset at a resource path. A missing or damaged file is one error
    /// line and an empty asset; a damaged record is one error line and is left out.
    static LevelTipConfig Load(std::string_view resourcePath);
    /// Reads the JSON of the asset; `source` names it in log lines.
    static LevelTipConfig FromJson(const nlohmann::json& json, std::string_view source);
    /// The asset as readable JSON text: one record per block, one point per line.
    std::string ToJsonText() const;
    /// One record as the asset writes it (indented for its place in the list).
    static std::string RecordJsonText(const LvTipCfg& record);
    /// Writes the asset to `file` whole (never half-written); false with `error` on failure.
    bool WriteTo(const std::filesystem::path& file, std::string& error) const;

    /// The record of `key`; builds the index on first use.
    bool GetLvCfg(const std::string& key, LvTipCfg& cfg);
    /// Stores `value` under `key`: in place of the old record, or appended.
    void SetlvTipCfgs(const std::string& key, const LvTipCfg& value);

    bool isDebug = false;
    std::vector<LvTipCfg> lvTipCfgs;
    /// Index by LvName into lvTipCfgs.
    std::map<std::string, size_t> lvTipCfgDic;

private:
    void CheckIndex();
};

}  // namespace lg
