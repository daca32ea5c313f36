#include "Game/Data/UserData.h"

#include <nlohmann/json.hpp>

#include "Engine/Storage/JsonStoreFile.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace lg {
namespace {

LevelType ToLevelType(int64_t value) {
    for (LevelType t : kAllLevelTypes)
        if (int64_t(t) == value) return t;
    throw std::invalid_argument("unknown level type " + std::to_string(value));
}

// A whole number that fits an int; anything else makes the record unreadable
int ToInt(const nlohmann::json& j) {
    if (std::optional<int> value = JsonInt(j)) return *value;
    throw std::invalid_argument("expected a whole number in range, got " + DumpJson(j));
}

LevelType ToLevelType(const nlohmann::json& j) { return ToLevelType(ToInt(j)); }

void ReadIfPresent(const nlohmann::json& j, const char* name, int& out) {
    if (auto it = j.find(name); it != j.end()) out = ToInt(*it);
}

void ReadIfPresent(const nlohmann::json& j, const char* name, std::vector<int>& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if (!it->is_array()) throw std::invalid_argument(std::string(name) + " is not a list");
    out.clear();
    for (const auto& item : *it) out.push_back(ToInt(item));
}

}  // namespace

void UserData::InitFirstDefault() {
    StorageBase<UserData>::InitFirstDefault();
    NewData();
}

void UserData::NewData() {
    Key = 0;
    CurSkinID = 0;
    AcquiredSkinList.push_back(0);
    AcquiredSkinList.push_back(1);
    curLevelType = LevelType::Basic;
    LevelTypeInfoDic.clear();
    for (LevelType type : kAllLevelTypes) LevelTypeInfoDic[type] = LevelInfo{1, 1, type};
}

void to_json(nlohmann::json& j, const LevelInfo& info) {
    j = {{"CurSelectLv", info.CurSelectLv}, {"MaxPlayerLv", info.MaxPlayerLv}, {"CurLevelType", int(info.CurLevelType)}};
}

void from_json(const nlohmann::json& j, LevelInfo& info) {
    if (!j.is_object()) throw std::invalid_argument("a level record is not an object");
    ReadIfPresent(j, "CurSelectLv", info.CurSelectLv);
    ReadIfPresent(j, "MaxPlayerLv", info.MaxPlayerLv);
    if (auto it = j.find("CurLevelType"); it != j.end()) info.CurLevelType = ToLevelType(*it);
}

void to_json(nlohmann::json& j, const UserData& data) {
    nlohmann::json levels = nlohmann::json::object();
    for (const auto& [type, info] : data.LevelTypeInfoDic) levels[std::to_string(int(type))] = info;
    j = {{"curLevelType", int(data.curLevelType)},
         {"LevelTypeInfoDic", std::move(levels)},
         {"Key", data.Key},
         {"CurSkinID", data.CurSkinID},
         {"AcquiredSkinList", data.AcquiredSkinList}};
}

void from_json(const nlohmann::json& j, UserData& data) {
    if (!j.is_object()) throw std::invalid_argument("the record is not an object");
    if (auto it = j.find("curLevelType"); it != j.end()) data.curLevelType = ToLevelType(*it);
    if (auto it = j.find("LevelTypeInfoDic"); it != j.end()) {
        if (!it->is_object()) throw std::invalid_argument("LevelTypeInfoDic is not an object");
        data.LevelTypeInfoDic.clear();
        for (auto entry = it->begin(); entry != it->end(); ++entry) {
            size_t used = 0;
            int64_t number = std::stoll(entry.key(), &used);  // throws for a key that is no number
            if (used != entry.key().size()) throw std::invalid_argument("level type key '" + entry.key() + "'");
            data.LevelTypeInfoDic[ToLevelType(number)] = entry.value().get<LevelInfo>();
        }
    }
    ReadIfPresent(j, "Key", data.Key);
    ReadIfPresent(j, "CurSkinID", data.CurSkinID);
    ReadIfPresent(j, "AcquiredSkinList", data.AcquiredSkinList);
}

}  // namespace lg
