/*
 * Puts one level's hint record into an existing hint asset and writes the asset back. The file is
 * parsed, checked for its record array and converted to a LevelTipConfig before the record is set,
 * and a failure at any of those checks returns false with a reason before anything is written.
 */
#include "tools/hintfinder/HintAssetWrite.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Engine/Core/Resources.h"
#include "Engine/Json/JsonRead.h"
#include "Game/Hint/LevelTipConfig.h"

namespace lg::hintfinder {

bool StoreHint(const std::filesystem::path& file, const LvTipCfg& record, std::string& error) {
    std::optional<std::string> text = Resources::ReadFile(file);
    if (!text) {
        error = file.string() + ": cannot be read";
        return false;
    }
    JsonLimits limits;
    limits.comments = true;
    std::string why;
    std::optional<nlohmann::json> parsed = ParseJson(*text, why, limits);
    if (!parsed) {
        error = file.string() + ": " + why;
        return false;
    }
    nlohmann::json& json = *parsed;
    const nlohmann::json* records = json.is_object() && json.contains("lvTipCfgs") ? &json["lvTipCfgs"] : nullptr;
    if (!records || !records->is_array()) {
        error = file.string() + ": not a hint asset";
        return false;
    }
    LevelTipConfig config = LevelTipConfig::FromJson(json, file.string());
    // The write replaces the asset from the converted records, so one lost in conversion would
    // vanish from it. With 5 in the array and 4 converted, the call stops and reports 1.
    if (config.lvTipCfgs.size() != records->size()) {
        error = file.string() + ": " + std::to_string(records->size() - config.lvTipCfgs.size()) +
                " record(s) cannot be read; mend the asset before writing to it";
        return false;
    }
    config.SetlvTipCfgs(record.LvName, record);
    // Ordering by level name makes the record order independent of when each hint was stored;
    // equal names keep their relative order.
    std::stable_sort(config.lvTipCfgs.begin(), config.lvTipCfgs.end(),
                     [](const LvTipCfg& a, const LvTipCfg& b) { return a.LvName < b.LvName; });
    return config.WriteTo(file, error);
}

}  // namespace lg::hintfinder
