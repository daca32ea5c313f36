/*
 * Turns the hint JSON into a list of records and back into text, with a name index over the list
 * for lookups. Reading is tolerant: a fault costs the smallest part it can, and the rest is kept.
 * The index is built lazily by the first lookup or store, and stores then keep list and index in
 * step. Writing formats the text by hand to keep the file readable.
 */
#include "Game/Hint/LevelTipConfig.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Json/JsonRead.h"
#include "Engine/Storage/AtomicFile.h"

namespace lg {
namespace {

using Json = nlohmann::json;

// Missing z becomes 0, so [-1.5, 0.2] reads as (-1.5, 0.2, 0). `out` is assigned only once all
// coordinates have been read.
bool ReadPoint(const Json& j, Vec3& out) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) return false;
    float v[3] = {0, 0, 0};
    for (size_t i = 0; i < j.size(); ++i) {
        std::optional<float> coordinate = JsonFloat(j[i]);
        if (!coordinate) return false;
        v[i] = *coordinate;
    }
    out = {v[0], v[1], v[2]};
    return true;
}

/// The record, or an explanation of what is wrong with it.
bool ReadRecord(const Json& j, LvTipCfg& out, std::string& why) {
    // The comma expression sets `why` and then returns false, here and in the checks below.
    if (!j.is_object()) return why = "not an object", false;
    auto name = j.find("LvName");
    if (name == j.end() || !name->is_string()) return why = "no text 'LvName'", false;
    out.LvName = name->get<std::string>();
    auto points = j.find("linePoints");
    if (points == j.end()) return true;  // a record without a line yet
    if (!points->is_array()) return why = "'linePoints' is not a list", false;
    for (size_t i = 0; i < points->size(); ++i) {
        Vec3 p;
        // One bad point rejects the whole record, as a line with a gap would show a different
        // solution.
        if (!ReadPoint((*points)[i], p)) return why = fmt::format("point {} is not [x, y] or [x, y, z]", i), false;
        out.linePoints.push_back(p);
    }
    return true;
}

/// The shortest text that reads back as the same float: readable, and a
/// replayed hint is the recorded line exactly.
std::string Number(float v) {
    if (v == 0.0f) return "0";  // also -0
    return fmt::format("{}", v);
}

}  // namespace

LevelTipConfig LevelTipConfig::Load(std::string_view resourcePath) {
    std::string error;
    // The table keeps what it read; the JSON tree (some 200 KB for the
    // shipped hints) goes as soon as it is read, not with the cache.
    auto asset = Resources::Load<JsonAsset>(resourcePath, &error, Resources::Keep::Uncached);
    if (!asset) {
        Log::Error("Hint asset '{}' not loaded, no hints: {}", resourcePath, error);
        return {};
    }
    return FromJson(asset->json, resourcePath);
}

LevelTipConfig LevelTipConfig::FromJson(const Json& json, std::string_view source) {
    LevelTipConfig config;
    if (!json.is_object()) {
        Log::Error("Hint asset '{}': not a JSON object, no hints", source);
        return config;
    }
    // Read before the records, so the switch keeps its value even when the list turns out to be
    // damaged.
    if (auto debug = json.find("isDebug"); debug != json.end()) {
        if (debug->is_boolean()) config.isDebug = debug->get<bool>();
        else Log::Error("Hint asset '{}': 'isDebug' is not true or false; off", source);
    }
    auto records = json.find("lvTipCfgs");
    if (records == json.end()) return config;
    if (!records->is_array()) {
        Log::Error("Hint asset '{}': 'lvTipCfgs' is not a list, no hints", source);
        return config;
    }
    for (size_t i = 0; i < records->size(); ++i) {
        LvTipCfg record;
        std::string why;
        if (ReadRecord((*records)[i], record, why)) config.lvTipCfgs.push_back(std::move(record));
        else Log::Error("Hint asset '{}': record {} left out: {}", source, i, why);
    }
    return config;
}

std::string LevelTipConfig::RecordJsonText(const LvTipCfg& record) {
    // dump() adds the quotes and escapes the name; the doubled braces are fmt's escape for a
    // single one.
    std::string out = fmt::format("    {{\"LvName\": {},\n     \"linePoints\": [", Json(record.LvName).dump());
    for (size_t i = 0; i < record.linePoints.size(); ++i) {
        const Vec3& p = record.linePoints[i];
        // The comma goes before each point except the first, so none trails the last one. Points
        // are written with three coordinates even if they were read with two.
        out += fmt::format("{}\n       [{}, {}, {}]", i ? "," : "", Number(p.x), Number(p.y), Number(p.z));
    }
    return out + "]}";
}

std::string LevelTipConfig::ToJsonText() const {
    std::string out = fmt::format("{{\n  \"isDebug\": {},\n  \"lvTipCfgs\": [", isDebug ? "true" : "false");
    for (size_t r = 0; r < lvTipCfgs.size(); ++r) {
        out += r ? ",\n" : "\n";
        out += RecordJsonText(lvTipCfgs[r]);
    }
    // An empty list closes on the same line, as "lvTipCfgs": [].
    out += lvTipCfgs.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

bool LevelTipConfig::WriteTo(const std::filesystem::path& file, std::string& error) const {
    return AtomicFile::Write(file, ToJsonText(), error);
}

void LevelTipConfig::CheckIndex() {
    // A filled index is never rebuilt, so records put into lvTipCfgs directly after the first
    // lookup are not found by name.
    if (!lvTipCfgDic.empty()) return;
    // Assignment lets the later of two equal names win: with the same name at 0 and 3, the index
    // holds 3.
    for (size_t i = 0; i < lvTipCfgs.size(); ++i) lvTipCfgDic[lvTipCfgs[i].LvName] = i;
}

bool LevelTipConfig::GetLvCfg(const std::string& key, LvTipCfg& cfg) {
    CheckIndex();
    auto it = lvTipCfgDic.find(key);
    if (it == lvTipCfgDic.end()) return false;
    // Hands out a copy; on a miss `cfg` is left untouched.
    cfg = lvTipCfgs[it->second];
    return true;
}

void LevelTipConfig::SetlvTipCfgs(const std::string& key, const LvTipCfg& value) {
    // The index must exist before the append below: a single new entry would make it non-empty,
    // and the records loaded earlier would never be indexed.
    CheckIndex();
    if (auto it = lvTipCfgDic.find(key); it != lvTipCfgDic.end()) {
        // The index is keyed by `key` but the file stores value.LvName, so both must be the same
        // name for the record to be found after a reload.
        lvTipCfgs[it->second] = value;
        return;
    }
    lvTipCfgs.push_back(value);
    lvTipCfgDic[key] = lvTipCfgs.size() - 1;
}

}  // namespace lg
