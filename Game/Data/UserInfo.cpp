#include "Game/Data/UserInfo.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/Storage/SavePackage.h"
#include "Framework/Config/SheetGenCommonFunc.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/Util/RandomSource.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfoSettings.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {
namespace {

UserInfo::SkinTableCheck& SkinCheck() {
    static UserInfo::SkinTableCheck check = [](int skinId) { return skinId == 0 || skinId == 1; };
    return check;
}

std::optional<bool> AsBool(const nlohmann::json& j) {
    if (j.is_boolean()) return j.get<bool>();
    return std::nullopt;
}

std::optional<int> AsInt(const nlohmann::json& j) { return JsonInt(j); }

// A single saved value: the first read stores the default; a stored value of
// another kind is replaced by the default.
template <typename T>
T ReadValue(const char* key, T fallback, std::optional<T> (*as)(const nlohmann::json&)) {
    SavePackage& store = SavePackage::Default();
    if (std::optional<nlohmann::json> stored = store.LoadJson(key)) {
        if (std::optional<T> value = as(*stored)) return *value;
        Log::Warn("Saved value '{}' is not of its kind ({}); it is reset to its default", key, DumpJson(*stored));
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

int UserInfo::CurSkinID() { return UserData::Instance().CurSkinID; }

void UserInfo::SetCurSkinID(int skinId) {
    UserData::Instance().CurSkinID = skinId;
    UserData::Save();
}

std::vector<int> UserInfo::AcquiredSkinList() {
    UserData& data = UserData::Instance();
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
    SkinCheck() = check ? std::move(check) : [](int skinId) { return skinId == 0 || skinId == 1; };
}

bool UserInfo::IsSound() { return ReadValue(UserInfoSettings::kIsSoundKey, true, AsBool); }
void UserInfo::SetIsSound(bool on) { WriteValue(UserInfoSettings::kIsSoundKey, on); }
bool UserInfo::IsShake() { return ReadValue(UserInfoSettings::kIsShakeKey, true, AsBool); }
void UserInfo::SetIsShake(bool on) { WriteValue(UserInfoSettings::kIsShakeKey, on); }
int UserInfo::MMOLevel() { return ReadValue(UserInfoSettings::kMMOLevelKey, 1, AsInt); }
void UserInfo::SetMMOLevel(int level) { WriteValue(UserInfoSettings::kMMOLevelKey, level); }
bool UserInfo::IsNewPlyaer() { return ReadValue(UserInfoSettings::kIsNewPlayerKey, true, AsBool); }
void UserInfo::SetIsNewPlyaer(bool isNew) { WriteValue(UserInfoSettings::kIsNewPlayerKey, isNew); }

int UserInfo::GetLvIDByLevelType(int lv, LevelType type) {
    using namespace UserInfoSettings;
    if (SDKUtilityTool::IsINIT() && remoteLevelOrder.empty())
        ParseLevelOrder(SDKUtilityTool::GetStringByOnline(ORVParamKey::OnlineBasicLevels), remoteLevelOrder);
    const int count = type == LevelType::Basic ? kBasicLevelCount : kOtherLevelCount;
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
