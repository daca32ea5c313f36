#pragma once
// The module's saved-state base. T is kept whole in the save package under
// T::kTypeName alone (no prefix), beside the game's records, and every save
// raises DataVersion by one: the cloud save compares that count with the
// service's copy. The one-time flags live in the preferences store, under
// the same first-run and build prefixes as the game's records use:
//
//   FirstRun_<T>            1 once the first-run defaults were applied
//   BuildDefault_<T><build> 1 once this build's defaults were applied
//
// Load (at the first Instance, and after the cloud save replaced the file)
// refills the one instance, so Instance() is always the same object; hold
// task records by their id, since a reload replaces the lists inside it.
// A stored record that cannot be read back is kept in a copy of the save
// file, reported in one error line, and the record starts from its
// defaults. Writes are atomic (the save package's). Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Platform/BuildInfo.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/SavePackage.h"
#include "Framework/Storage/RecordLoad.h"
#include "Framework/Storage/StorageKeys.h"

namespace lg {

template <typename T>
class MMOStorageBase {
public:
    virtual ~MMOStorageBase() = default;

    static T& Instance() {
        if (!mInstance) Load();
        return *mInstance;
    }

    /// (Re)reads the record, applies the defaults that are due, then saves.
    static void Load() {
        if (!mInstance) mInstance = std::make_unique<T>();
        Preferences& prefs = Preferences::Default();
        const RecordFlags flags{[&prefs](const std::string& key) { return prefs.GetInt(key) == 1; },
                                [&prefs](const std::string& key) { prefs.SetInt(key, 1); }};
        LoadRecord(*mInstance, T::kTypeName, T::kTypeName, flags,
                   std::string(StorageKeys::kFirstRunPrefix) + T::kTypeName,
                   std::string(StorageKeys::kBuildPrefix) + T::kTypeName + BuildInfo::Id());
        Save();
    }

    /// Raises DataVersion by one and writes the record.
    static void Save() {
        if (!mInstance) {
            Load();  // loading saves
            return;
        }
        ++mInstance->mDataVersion;
        SavePackage::Default().Save(T::kTypeName, *mInstance);
    }

    /// The save counter.
    int64_t DataVersion() const { return mDataVersion; }
    void SetDataVersion(int64_t pVersion) { mDataVersion = pVersion; }

    /// Called once, on the first run, on a freshly made record.
    virtual void InitFirstDefault() {}
    /// Called once for each build of the game.
    virtual void InitBuildDefault() {}

protected:
    MMOStorageBase() = default;
    MMOStorageBase(const MMOStorageBase&) = default;
    MMOStorageBase& operator=(const MMOStorageBase&) = default;

    int64_t mDataVersion = 0;

private:
    static inline std::unique_ptr<T> mInstance;
};

}  // namespace lg
