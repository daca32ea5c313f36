#pragma once
// Everything the reward module remembers about the player, in one record:
// first-use flags, the registered user name, the task records with their
// progress values and finish entries, and the skin pieces. Every change
// saves the whole record (raising DataVersion). Callers read the
// collections through the record and never keep copies; task records are
// held by their RecordID. Its JSON form is frozen (MMOUserDataJson.cpp,
// docs/mmo.md): it is what the cloud save carries.
//
//   MMOUserData& data = MMOUserData::Instance();
//   data.SetUsername("builder_kid");
//   data.CheckTask();

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "MMO/Core/MMOClock.h"
#include "MMO/Data/MMOStorageBase.h"
#include "MMO/Data/MMOTaskRecord.h"

namespace lg {

struct MMOFinishEntry;

class MMOUserData : public MMOStorageBase<MMOUserData> {
public:
    static constexpr const char* kTypeName = "MMOUserData";
    /// At most this many rewarded ads are counted per skin.
    static constexpr int kMaxSkinAds = 10;

    // ---- Flags and profile
    bool HasFirstLoaded() const { return mHasFirstLoaded; }
    bool IsMovieFinished() const { return mIsMovieFinished; }
    bool HasFirstSubmitted() const { return mHasFirstSubmitted; }
    bool IsGuideFinished() const { return mIsGuideFinished; }
    bool HasBeenInvited() const { return mHasBeenInvited; }
    void SetHasBeenInvited(bool pValue);
    const std::string& Username() const { return mUsername; }
    /// Stores the text unchanged.
    void SetUsername(std::string pName);
    /// 1 = male, 0 = female.
    int Sex() const { return mSex; }
    void SetSex(int pSex);
    int LastBubbleLevel() const { return mLastBubbleLevel; }
    void SetLastBubbleLevel(int pLevel);
    /// A user name was registered (not empty).
    bool HasRegistered() const { return !mUsername.empty(); }

    void FinishLoading();
    void FinishMovie();
    void FinishGuide();
    void FinishFirstSubmit();

    // ---- Skin pieces
    /// The pieces of a skin; enters an unknown skin with 0 (not saved).
    int GetSkinPieceCount(int pSkinID);
    void AddSkinPieceCount(int pSkinID, int pAddCount);
    void AddSkinAdCount(int pSkinID);
    /// A rewarded ad may still add a piece: fewer than kMaxSkinAds ads counted
    /// and the pieces below the skin's MaxCount. False for a skin the skin
    /// table does not know.
    bool IsSkinAdAvailable(int pSkinID);
    bool IsSkinRedeemed(int pSkinID) const;
    /// Appends the id unless present; saves only when it appended.
    void RedeemSkin(int pSkinID);

    // ---- Tasks (MMOUserDataTasks.cpp)
    /// Makes the tasks that are due, then enters today's values. The module
    /// runs it at start-up; once it has run, a change of the local date
    /// runs it again before the next task read.
    void CheckTask();
    /// Copies the current diamonds and level into the GetDiamond and
    /// PassLevel values.
    void RefreshTask();
    void GenerateTaskRecord(int pTaskID);
    /// Enters the record's value under its current key when the key is absent.
    void AddTaskValue(const MMOTaskRecord& pRecord);
    /// The value under the key, 0 when absent.
    int GetTaskValue(std::string_view pKey);
    /// Replaces a value whose key is present, then saves; an absent key stays absent.
    void SetTaskValue(std::string_view pKey, int pValue);
    /// Appends today's finish entry of the record unless that exact entry is there.
    void FinishTaskRecord(const MMOTaskRecord& pRecord);
    /// Removes the open record with the same RecordID.
    void RemoveTaskRecord(const MMOTaskRecord& pRecord);
    /// Moves the open record with the same RecordID to the task pNewTaskID.
    void ModifyTaskRecord(const MMOTaskRecord& pRecord, int pNewTaskID);
    bool HasTaskRecordOfID(int pTaskID);
    bool HasTaskRecordOfType(MMOTaskType pType);
    bool HasFinishedTaskOfID(int pTaskID);
    bool HasFinishedTaskOfType(MMOTaskType pType);
    bool HasFinishedTaskOfTypeToday(MMOTaskType pType);
    /// The open records, in order of creation.
    const std::vector<MMOTaskRecord>& TaskRecordList();
    /// The open record with this id, or null (valid until the next change).
    const MMOTaskRecord* FindTaskRecord(std::string_view pRecordID);
    /// Forgets that CheckTask ran, as a new start of the game would (tests).
    void ForgetTaskCheck() { mCheckedDate.date.reset(); }

    // ---- Read-only views of the saved collections
    int RecordCount() const { return mRecordCount; }
    const std::map<std::string, int, std::less<>>& TaskValueDic() const { return mTaskValueDic; }
    const std::vector<std::string>& TaskFinishList() const { return mTaskFinishList; }
    const std::map<int, int>& SkinPieceCountDic() const { return mSkinPieceCountDic; }
    const std::map<int, int>& SkinAdCountDic() const { return mSkinAdCountDic; }
    const std::vector<int>& SkinRedeemList() const { return mSkinRedeemList; }

private:
    friend void to_json(nlohmann::json& j, const MMOUserData& data);
    friend void from_json(const nlohmann::json& j, MMOUserData& data);

    /// Re-runs CheckTask when it ran in this process and the date has changed since.
    void EnsureToday();
    /// The same check for value reads and writes: enters today's values, adds no record.
    void EnsureTodayValues();
    /// The value a new key starts with; nothing when the task's row is missing.
    std::optional<int> StartValue(const MMOTaskRecord& pRecord);
    /// Enters the record's key with its start value when absent; true when it did (not saved).
    bool EnterTaskValue(const MMOTaskRecord& pRecord);
    bool HasFinishedEntry(const std::function<bool(const MMOFinishEntry&)>& pTest) const;
    MMOTaskRecord* OpenRecord(std::string_view pRecordID);

    bool mHasFirstLoaded = false;
    bool mIsMovieFinished = false;
    bool mHasFirstSubmitted = false;
    bool mIsGuideFinished = false;
    bool mHasBeenInvited = false;
    std::string mUsername;
    int mSex = 1;
    int mLastBubbleLevel = 0;
    int mRecordCount = 0;
    std::vector<MMOTaskRecord> mTaskRecordList;
    std::map<std::string, int, std::less<>> mTaskValueDic;
    std::vector<std::string> mTaskFinishList;
    std::map<int, int> mSkinPieceCountDic;
    std::map<int, int> mSkinAdCountDic;
    std::vector<int> mSkinRedeemList;

    // Not saved: the date of the last CheckTask in this process. A reload
    // (an assignment) leaves it as it is, so a date change is still seen
    // after the cloud save replaced the record.
    struct ProcessNote {
        std::optional<MMODate> date;
        ProcessNote() = default;
        ProcessNote(const ProcessNote&) {}
        ProcessNote& operator=(const ProcessNote&) { return *this; }
    };
    ProcessNote mCheckedDate;
};

void to_json(nlohmann::json& j, const MMOTaskRecord& record);
void from_json(const nlohmann::json& j, MMOTaskRecord& record);

}  // namespace lg
