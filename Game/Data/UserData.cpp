/*
 * Creates, repairs and serialises the player record. ReadSaved takes stored JSON field by field
 * into a given record and collects a line per problem, so one damaged value does not cost the
 * rest; from_json runs the same reading but throws if a line was collected. On the way, dictionary
 * keys become level types and each entry is put into range against its type's level count. The
 * to_json functions write the keys and numbers that ReadSaved expects.
 */
#include "Game/Data/UserData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

#include "Engine/Json/JsonFields.h"
#include "Engine/Json/JsonRead.h"
#include "Game/Data/UserInfoSettings.h"

namespace lg {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

// Compares as int64_t, so a large number is not cut down to a valid type by a narrowing cast.
std::optional<LevelType> ToLevelType(int64_t value) {
    for (LevelType t : kAllLevelTypes)
        if (int64_t(t) == value) return t;
    return std::nullopt;
}

// "1" for Basic; anything else is no level type.
std::optional<LevelType> LevelTypeOfKey(const std::string& key) {
    // At most nine digits keeps std::stoll within range, where it would otherwise throw; signs and
    // blanks are refused too.
    if (key.empty() || key.size() > 9 || !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return ToLevelType(std::stoll(key));
}

// A level type's progress: levels 1 to its count, the highest one past the
// last once that is won. A current level that is damaged or outside the
// type's levels resumes at the highest one reached (not a random one, whose
// win would unlock every level); one inside them stands even beyond the
// highest, as a designer's start at a level leaves it.
void ReadLevelInfo(JsonFields& fields, LevelType type, LevelInfo& info) {
    const int count = UserInfoSettings::LevelCount(type);
    // Read before CurSelectLv, whose fallback depends on it: with 80 levels a stored highest of 81
    // gives reached = 80, and a stored current level of 95 then reads as 80.
    fields.Int("MaxPlayerLv", info.MaxPlayerLv, 1, count + 1);
    const int reached = std::min(count, info.MaxPlayerLv);
    info.CurSelectLv = reached;
    fields.Int("CurSelectLv", info.CurSelectLv, 1, count, reached);
    // Starts as the expected type, so a missing field raises no mismatch.
    int stored = int(type);
    fields.Int("CurLevelType", stored);
    if (stored != int(type))
        fields.Problem("CurLevelType", fmt::format("{} is not the type it is filed under; it reads as {}", stored, int(type)));
    info.CurLevelType = type;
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

bool UserData::ReadSaved(const nlohmann::json& j, UserData& out, std::vector<std::string>& problems) {
    if (!j.is_object()) {
        problems.push_back(fmt::format("the record is {}, not an object", JsonPreview(j)));
        return false;
    }
    JsonFields fields(j, "", problems);
    // Level progress first: it is what a player would miss most.
    JsonFields levels = fields.Object("LevelTypeInfoDic");
    // A dictionary that is absent or no object keeps the entries the record already had.
    if (levels.IsObject()) out.LevelTypeInfoDic.clear();
    levels.ForEach([&](const std::string& key, JsonFields entry) {
        std::optional<LevelType> type = LevelTypeOfKey(key);
        if (!type) {
            levels.Problem(key, "is not a level type; left out");
            return;
        }
        LevelInfo info{1, 1, *type};
        if (!entry.IsObject()) levels.Problem(key, "is not an object; the type starts at level 1");
        ReadLevelInfo(entry, *type, info);
        out.LevelTypeInfoDic[*type] = info;
    });

    // Goes through an int, so a number that is no LevelType never reaches the enum field.
    int levelType = int(out.curLevelType);
    fields.Int("curLevelType", levelType);
    if (std::optional<LevelType> type = ToLevelType(levelType))
        out.curLevelType = *type;
    else
        fields.Problem("curLevelType", fmt::format("{} is not a level type; it reads as {}", levelType,
                                                   int(out.curLevelType)));
    fields.Int("Key", out.Key, 0, kIntMax);
    fields.Int("CurSkinID", out.CurSkinID, 0, kIntMax);
    fields.IntList("AcquiredSkinList", out.AcquiredSkinList, 0, kIntMax);
    std::vector<int> owned;
    // Keeps the first of each id in order: 0, 1, 1, 4 becomes 0, 1, 4.
    for (int id : out.AcquiredSkinList)
        if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
    if (owned.size() != out.AcquiredSkinList.size()) {
        fields.Problem("AcquiredSkinList", "names a skin twice; it is owned once");
        out.AcquiredSkinList = std::move(owned);
    }
    // True even with problems listed; the caller learns of repairs from the list alone.
    return true;
}

void to_json(nlohmann::json& j, const LevelInfo& info) {
    j = {{"CurSelectLv", info.CurSelectLv}, {"MaxPlayerLv", info.MaxPlayerLv}, {"CurLevelType", int(info.CurLevelType)}};
}

void to_json(nlohmann::json& j, const UserData& data) {
    nlohmann::json levels = nlohmann::json::object();
    // Keys are the enum numbers as text, "1" and "2", which LevelTypeOfKey reads back.
    for (const auto& [type, info] : data.LevelTypeInfoDic) levels[std::to_string(int(type))] = info;
    j = {{"curLevelType", int(data.curLevelType)},
         {"LevelTypeInfoDic", std::move(levels)},
         {"Key", data.Key},
         {"CurSkinID", data.CurSkinID},
         {"AcquiredSkinList", data.AcquiredSkinList}};
}

void from_json(const nlohmann::json& j, UserData& data) {
    std::vector<std::string> problems;
    // Read into a fresh record, so the target is untouched when this throws.
    UserData read;
    if (!UserData::ReadSaved(j, read, problems) || !problems.empty())
        throw std::invalid_argument(fmt::format("{}", fmt::join(problems, "; ")));
    data = std::move(read);
}

}  // namespace lg
