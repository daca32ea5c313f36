#pragma once
// Turns a plain record class T into a process-wide saved record:
//
//   class UserData : public StorageBase<UserData> {
//   public:
//       static constexpr const char* kStorageName = "UserData";  // part of every key
//       void InitFirstDefault() override;
//       ...
//   };
//   void to_json(nlohmann::json&, const UserData&);    // how the save package carries it
//   void from_json(const nlohmann::json&, UserData&);
//
//   UserData::Instance().Key = 5;
//   UserData::Save();
//
// The record is read from the save package on first use. With no stored
// record it is made with T's constructor and, on the first run only, given
// the first-run defaults; every new build of the game applies its per-build
// defaults once. A record type may read itself field by field (ReadSaved,
// Framework/Storage/RecordLoad.h), so a damaged field costs only itself: each
// is one warning naming it, a copy of the save file is kept, and the repaired
// record is saved. A stored record that cannot be read back at all is
// reported, a copy of the save file is kept beside it, and the record starts
// as on a first run. Instance() always returns the same object: Load() refills it, so a
// reference taken earlier stays valid and sees the new values.
// Main thread only.

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Platform/BuildInfo.h"
#include "Engine/Storage/SavePackage.h"
#include "Framework/Storage/RecordLoad.h"
#include "Framework/Storage/StorageKeys.h"

namespace lg {

template <typename T>
class StorageBase {
public:
    virtual ~StorageBase() = default;

    static T& Instance() {
        if (!mInstance) Load();
        return *mInstance;
    }

    /// (Re)reads the record, applies the defaults that are due, then saves.
    static void Load() {
        if (!mInstance) mInstance = std::make_unique<T>();
        SavePackage& store = SavePackage::Default();
        const RecordFlags flags{[&store](const std::string& key) { return store.template Load<bool>(key).value_or(false); },
                                [&store](const std::string& key) { store.Save(key, true); }};
        LoadRecord(*mInstance, RecordKey(), T::kStorageName, flags,
                   std::string(StorageKeys::kFirstRunPrefix) + T::kStorageName,
                   std::string(StorageKeys::kBuildPrefix) + T::kStorageName + BuildInfo::Id());
        Save();
    }

    /// Writes the record under its key.
    static void Save() {
        if (!mInstance) {
            Load();  // loading saves
            return;
        }
        SavePackage& store = SavePackage::Default();
        const std::string recordKey = RecordKey();
        store.Save(recordKey, *mInstance);
        mInstance->HandleSave();
        if (std::optional<nlohmann::json> back = store.LoadJson(recordKey))
            Log::Debug(fmt::runtime(StorageKeys::kSavedLine), DumpJson(*back));
    }

    static std::string RecordKey() { return std::string(StorageKeys::kRecordPrefix) + T::kStorageName; }

    /// Says which fields of the stored record were not taken as stored and
    /// keeps a copy of the save file as it is, before the repaired record is
    /// saved over it; for checks made after the load (a skin the skin table
    /// does not know).
    static void ReportRepairs(const std::vector<std::string>& problems) {
        ReportRepairedRecord(SavePackage::Default(), T::kStorageName, problems);
    }

    /// Called after every save.
    virtual void HandleSave() {}
    /// Called once, on the first run, on a freshly made record.
    virtual void InitFirstDefault() {}
    /// Called once for each build of the game.
    virtual void InitBuildDefault() {}

protected:
    StorageBase() = default;
    StorageBase(const StorageBase&) = default;
    StorageBase& operator=(const StorageBase&) = default;

private:
    static inline std::unique_ptr<T> mInstance;
};

}  // namespace lg
