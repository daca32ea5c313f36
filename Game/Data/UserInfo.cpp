#include "Game/Data/UserInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/Core/Saturate.h"
#include "Engine/Json/JsonRead.h"
#include "Engine/Storage/SavePackage.h"
#include "Framework/Config/SheetGenCommonFunc.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/Util/RandomSource.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfoSettings.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {
namespace {

bool FirstTwoSkins(int skinId) { return skinId == 0 || skinId == 1; }

UserInfo::SkinTableCheck& SkinCheck() {
    static UserInfo::SkinTableCheck check = FirstTwoSkins;
    return check;
}

// Whether a real skin table stands behind the check; until then the saved
// skins are not judged (a table may know more than the first two).
bool& SkinTableInstalled() {
    static bool installed = false;
    return installed;
}

// Saved skin ids the skin table does not know: an owned one is dropped, a
// worn one falls back to skin 0. Each is one warning; the save file as it
// was is kept aside before the repaired record is saved.
void CheckSavedSkins(UserData& data) {
    if (!SkinTableInstalled()) return;
    std::vector<std::string> problems;
    std::vector<int> known;
    for (int id : data.AcquiredSkinList) {
        if (SkinCheck()(id))
            known.push_back(id);
        else
            problems.push_back(fmt::format("AcquiredSkinList: skin {} is not in the skin table; dropped", id));
    }
    if (!SkinCheck()(data.CurSkinID))
        problems.push_back(fmt::format("CurSkinID: skin {} is not in the skin table; it reads as 0", data.CurSkinID));
    if (problems.empty()) return;
    UserData::ReportRepairs(problems);
    data.AcquiredSkinList = std::move(known);
    if (!SkinCheck()(data.CurSkinID)) data.CurSkinID = 0;
    UserData::Save();
}

std::optional<bool> AsBool(const nlohmann::json& j) {
    if (j.is_boolean()) return j.get<bool>();
    return std::nullopt;
}

// 1 + the levels won: never below 1.
std::optional<int> AsLevelCount(const nlohmann::json& j) {
    std::optional<int> value = JsonInt(j);
    if (value && *value < 1) return std::nullopt;
    return value;
}

// A single saved value: the first read stores the default; a stored value of
// another kind (or out of its range) is replaced by the default.
template <typename T>
T ReadValue(const char* key, T fallback, std::optional<T> (*as)(const nlohmann::json&)) {
    SavePackage& store = SavePackage::Default();
    if (std::optional<nlohmann::json> stored = store.LoadJson(key)) {
        if (std::optional<T> value = as(*stored)) return *value;
        Log::Warn("Saved value '{}' is not of its kind or out of its range ({}); it is reset to its default", key, JsonPreview(*stored));
    }
    store.Save(key, fallback);
    return fallback;
}

template <typename T>
void WriteValue(const char* key, T value) {
    SavePackage::Default().Save(key, value);
}

// Level numbers separated by ","; pieces that are no number are skipped, and
// a text with no number at all gives [1].
void ParseLevelOrder(std::string_view text, std::vector<int>& out) {
    std::string piece;
    std::istringstream in{std::string(text)};
    while (std::getline(in, piece, ','))
        if (std::optional<int> n = SheetGenCommonFunc::TryParseInt(piece)) out.push_back(*n);
    if (out.empty()) out.push_back(1);
}

// An order entry comes from outside: one whose id would pass the int range
// falls back to the level's own number.
int LevelId(int64_t entry, int lv, int base) {
    int64_t id = entry + base;
    if (id >= std::numeric_limits<int32_t>::min() && id <= std::numeric_limits<int32_t>::max()) return int(id);
    Log::Warn("Level order entry {} is out of range; level {} keeps its own number", entry, lv);
    return lv + base;
}

}  // namespace

LevelType UserInfo::CurLevelType() { return UserData::Instance().curLevelType; }

void UserInfo::SetCurLevelType(LevelType type) {
    UserData::Instance().curLevelType = type;
    UserData::Save();
}

LevelInfo UserInfo::GetLevelInfoByType(LevelType type) {
    const auto& levels = UserData::Instance().LevelTypeInfoDic;
    auto it = levels.find(type);
    if (it == levels.end()) return LevelInfo{1, 1, type};
    return it->second.Copy();
}

void UserInfo::SetLevelInfoByType(LevelType type, const LevelInfo& info) {
    UserData::Instance().LevelTypeInfoDic[type] = info;
    UserData::Save();
}

int UserInfo::Key() { return UserData::Instance().Key; }

void UserInfo::SetKey(int value) {
    UserData& data = UserData::Instance();
    const int old = data.Key;
    data.Key = value;
    UserData::Save();
    if (value == old) return;
    // The change of two ints can pass the int range; the shown change saturates.
    int64_t change = int64_t(value) - int64_t(old);
    change = std::clamp<int64_t>(change, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    EventUtil::SendMessage(UIEventID::Coin, EventArg(int32_t(change)));
}

void UserInfo::AddKey(int change) { SetKey(SaturatingAdd(Key(), change)); }

int UserInfo::CurSkinID() {
    CheckSavedSkins(UserData::Instance());
    return UserData::Instance().CurSkinID;
}

void UserInfo::SetCurSkinID(int skinId) {
    UserData::Instance().CurSkinID = skinId;
    UserData::Save();
}

std::vector<int> UserInfo::AcquiredSkinList() {
    UserData& data = UserData::Instance();
    CheckSavedSkins(data);
    if (data.AcquiredSkinList.empty()) {
        data.AcquiredSkinList = {0, 1};
        UserData::Save();
    }
    return data.AcquiredSkinList;
}

void UserInfo::AddAcquiredSkinList(int skinID) {
    std::vector<int>& owned = UserData::Instance().AcquiredSkinList;
    if (std::find(owned.begin(), owned.end(), skinID) != owned.end()) return;
    if (!SkinCheck() || !SkinCheck()(skinID)) return;
    owned.push_back(skinID);
    UserData::Save();
}

void UserInfo::SetSkinTableCheck(SkinTableCheck check) {
    SkinTableInstalled() = bool(check);
    SkinCheck() = check ? std::move(check) : FirstTwoSkins;
}

bool UserInfo::IsSound() { return ReadValue(UserInfoSettings::kIsSoundKey, true, AsBool); }
void UserInfo::SetIsSound(bool on) { WriteValue(UserInfoSettings::kIsSoundKey, on); }
bool UserInfo::IsShake() { return ReadValue(UserInfoSettings::kIsShakeKey, true, AsBool); }
void UserInfo::SetIsShake(bool on) { WriteValue(UserInfoSettings::kIsShakeKey, on); }
int UserInfo::MMOLevel() { return ReadValue(UserInfoSettings::kMMOLevelKey, 1, AsLevelCount); }
void UserInfo::SetMMOLevel(int level) { WriteValue(UserInfoSettings::kMMOLevelKey, level); }
bool UserInfo::IsNewPlyaer() { return ReadValue(UserInfoSettings::kIsNewPlayerKey, true, AsBool); }
void UserInfo::SetIsNewPlyaer(bool isNew) { WriteValue(UserInfoSettings::kIsNewPlayerKey, isNew); }

int UserInfo::GetLvIDByLevelType(int lv, LevelType type) {
    using namespace UserInfoSettings;
    if (SDKUtilityTool::IsINIT() && remoteLevelOrder.empty())
        ParseLevelOrder(SDKUtilityTool::GetStringByOnline(ORVParamKey::OnlineBasicLevels), remoteLevelOrder);
    const int count = LevelCount(type);
    if (lv < 1) {
        // No order list has an entry below 1; the first level stands in.
        Log::Warn("Level number {} is below 1; level 1 is used", lv);
        lv = 1;
    }
    if (lv > count) lv = LevelRandom().Range(1, count);
    const int base = int(type) * kLevelIdFactor;
    if (remoteLevelOrder.size() == size_t(count)) return LevelId(remoteLevelOrder[size_t(lv - 1)], lv, base);
    if (builtInLevelOrder.empty()) ParseLevelOrder(kBuiltInLevelOrderText, builtInLevelOrder);
    if (builtInLevelOrder.size() == size_t(count)) return LevelId(builtInLevelOrder[size_t(lv - 1)], lv, base);
    return lv + base;
}

RandomSource& UserInfo::LevelRandom() {
    static RandomSource random;
    return random;
}

void UserInfo::ResetLevelOrderForTests() {
    remoteLevelOrder.clear();
    builtInLevelOrder.clear();
}

}  // namespace lg
