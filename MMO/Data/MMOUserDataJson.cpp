// The frozen JSON form of the module's player record. It is stored in the
// save package under "MMOUserData" and travels inside the cloud copy of the
// save file, so its keys and value kinds never change:
//
//   {"mDataVersion": 12, "mHasFirstLoaded": true, "mIsMovieFinished": false,
//    "mHasFirstSubmitted": false, "mIsGuideFinished": false, "mHasBeenInvited": false,
//    "mUsername": "", "mSex": 1, "mLastBubbleLevel": 0, "mRecordCount": 5,
//    "mTaskRecordList": [{"RecordID": "Task1", "TaskID": -1, "TaskType": -1,
//                         "RewardNum": 300, "TargetNum": 0}, ...],
//    "mTaskValueDic": {"Task1_-1_2025_45": 0, "Task3_202": 1200},
//    "mTaskFinishList": ["-1_DailyReward_44_2025"],
//    "mSkinPieceCountDic": {"2": 12}, "mSkinAdCountDic": {"2": 2}, "mSkinRedeemList": [3]}
//
// Int-keyed dictionaries are objects keyed by the decimal number. Task types
// are stored as their numbers; a number that is no type reads as Unknown. A
// missing key keeps the constructor's value (a record of an older build);
// a value of the wrong kind makes the record unreadable (the storage base
// keeps a copy of the file and starts afresh).

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <stdexcept>

#include "Engine/Storage/JsonStoreFile.h"
#include "MMO/Data/MMOUserData.h"

namespace lg {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Wrong(const char* name, const Json& value, const char* expected) {
    throw std::invalid_argument(std::string(name) + ": expected " + expected + ", got " + DumpJson(value));
}

int ToInt(const char* name, const Json& value) {
    if (std::optional<int> v = JsonInt(value)) return *v;
    Wrong(name, value, "a whole number in range");
}

int KeyToInt(const char* name, const std::string& key) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (key.empty() || ec != std::errc() || ptr != key.data() + key.size())
        throw std::invalid_argument(std::string(name) + ": key '" + key + "' is not a whole number");
    return value;
}

const Json* Find(const Json& j, const char* name) {
    auto it = j.find(name);
    return it == j.end() ? nullptr : &*it;
}

void Read(const Json& j, const char* name, bool& out) {
    if (const Json* v = Find(j, name)) {
        if (!v->is_boolean()) Wrong(name, *v, "true or false");
        out = v->get<bool>();
    }
}

void Read(const Json& j, const char* name, int& out) {
    if (const Json* v = Find(j, name)) out = ToInt(name, *v);
}

void Read(const Json& j, const char* name, int64_t& out) {
    const Json* v = Find(j, name);
    if (!v) return;
    if (v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
        Wrong(name, *v, "a 64-bit whole number");
    if (!v->is_number_integer()) Wrong(name, *v, "a whole number");
    out = v->get<int64_t>();
}

void Read(const Json& j, const char* name, std::string& out) {
    if (const Json* v = Find(j, name)) {
        if (!v->is_string()) Wrong(name, *v, "a text");
        out = v->get<std::string>();
    }
}

const Json* FindOf(const Json& j, const char* name, bool array) {
    const Json* v = Find(j, name);
    if (v && (array ? !v->is_array() : !v->is_object())) Wrong(name, *v, array ? "a list" : "an object");
    return v;
}

void Read(const Json& j, const char* name, std::vector<int>& out) {
    if (const Json* v = FindOf(j, name, true)) {
        out.clear();
        for (const Json& item : *v) out.push_back(ToInt(name, item));
    }
}

void Read(const Json& j, const char* name, std::vector<std::string>& out) {
    if (const Json* v = FindOf(j, name, true)) {
        out.clear();
        for (const Json& item : *v) {
            if (!item.is_string()) Wrong(name, item, "a text");
            out.push_back(item.get<std::string>());
        }
    }
}

void Read(const Json& j, const char* name, std::map<std::string, int, std::less<>>& out) {
    if (const Json* v = FindOf(j, name, false)) {
        out.clear();
        for (auto it = v->begin(); it != v->end(); ++it) out[it.key()] = ToInt(name, it.value());
    }
}

void Read(const Json& j, const char* name, std::map<int, int>& out) {
    if (const Json* v = FindOf(j, name, false)) {
        out.clear();
        for (auto it = v->begin(); it != v->end(); ++it) out[KeyToInt(name, it.key())] = ToInt(name, it.value());
    }
}

Json IntKeyed(const std::map<int, int>& dic) {
    Json out = Json::object();
    for (const auto& [key, value] : dic) out[std::to_string(key)] = value;
    return out;
}

}  // namespace

void to_json(Json& j, const MMOTaskRecord& record) {
    j = {{"RecordID", record.RecordID},
         {"TaskID", record.TaskID},
         {"TaskType", static_cast<int>(record.TaskType)},
         {"RewardNum", record.RewardNum},
         {"TargetNum", record.TargetNum}};
}

void from_json(const Json& j, MMOTaskRecord& record) {
    if (!j.is_object()) Wrong("mTaskRecordList", j, "a task record object");
    Read(j, "RecordID", record.RecordID);
    Read(j, "TaskID", record.TaskID);
    int type = static_cast<int>(record.TaskType);
    Read(j, "TaskType", type);
    record.TaskType = MMOTaskTypeOf(type);
    Read(j, "RewardNum", record.RewardNum);
    Read(j, "TargetNum", record.TargetNum);
}

void to_json(Json& j, const MMOUserData& data) {
    j = {{"mDataVersion", data.mDataVersion},
         {"mHasFirstLoaded", data.mHasFirstLoaded},
         {"mIsMovieFinished", data.mIsMovieFinished},
         {"mHasFirstSubmitted", data.mHasFirstSubmitted},
         {"mIsGuideFinished", data.mIsGuideFinished},
         {"mHasBeenInvited", data.mHasBeenInvited},
         {"mUsername", data.mUsername},
         {"mSex", data.mSex},
         {"mLastBubbleLevel", data.mLastBubbleLevel},
         {"mRecordCount", data.mRecordCount},
         {"mTaskRecordList", data.mTaskRecordList},
         {"mTaskValueDic", data.mTaskValueDic},
         {"mTaskFinishList", data.mTaskFinishList},
         {"mSkinPieceCountDic", IntKeyed(data.mSkinPieceCountDic)},
         {"mSkinAdCountDic", IntKeyed(data.mSkinAdCountDic)},
         {"mSkinRedeemList", data.mSkinRedeemList}};
}

void from_json(const Json& j, MMOUserData& data) {
    if (!j.is_object()) throw std::invalid_argument("the record is not an object");
    Read(j, "mDataVersion", data.mDataVersion);
    Read(j, "mHasFirstLoaded", data.mHasFirstLoaded);
    Read(j, "mIsMovieFinished", data.mIsMovieFinished);
    Read(j, "mHasFirstSubmitted", data.mHasFirstSubmitted);
    Read(j, "mIsGuideFinished", data.mIsGuideFinished);
    Read(j, "mHasBeenInvited", data.mHasBeenInvited);
    Read(j, "mUsername", data.mUsername);
    Read(j, "mSex", data.mSex);
    Read(j, "mLastBubbleLevel", data.mLastBubbleLevel);
    Read(j, "mRecordCount", data.mRecordCount);
    if (const Json* list = FindOf(j, "mTaskRecordList", true)) {
        data.mTaskRecordList.clear();
        for (const Json& item : *list) data.mTaskRecordList.push_back(item.get<MMOTaskRecord>());
    }
    Read(j, "mTaskValueDic", data.mTaskValueDic);
    Read(j, "mTaskFinishList", data.mTaskFinishList);
    Read(j, "mSkinPieceCountDic", data.mSkinPieceCountDic);
    Read(j, "mSkinAdCountDic", data.mSkinAdCountDic);
    Read(j, "mSkinRedeemList", data.mSkinRedeemList);
}

}  // namespace lg
