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
// defaults once. A record type may read itself field by field:
//
//   static bool ReadSaved(const nlohmann::json&, T& out, std::vector<std::string>& problems);
//
// Then a damaged field costs only itself: each problem is one warning naming
// the field, a copy of the save file as it was is kept beside it, and the
// repaired record is saved. Without ReadSaved the record is read whole by
// from_json. A stored record that cannot be read back at all is reported, a
// copy of the save file is kept, and the record starts as on a first run.
// Instance() always returns the same object: Load() refills it, so a
// reference taken earlier stays valid and sees the new values.
// Main thread only.

#include <fmt/format.h>

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Platform/BuildInfo.h"
#include "Engine/Storage/SavePackage.h"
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
        SavePackage& store = SavePackage::Default();
        if (!mInstance) mInstance = std::make_unique<T>();
        const std::string recordKey = RecordKey();
        bool loaded = false;
        bool damaged = false;
        if (std::optional<nlohmann::json> stored = store.LoadJson(recordKey)) {
            std::string error;
            if constexpr (kReadsFields) {
                T read;
                std::vector<std::string> problems;
                if (T::ReadSaved(*stored, read, problems)) {
                    *mInstance = std::move(read);
                    loaded = true;
                    if (!problems.empty()) ReportRepairs(problems);
                } else {
                    error = problems.empty() ? std::string("unreadable") : problems.front();
                }
            } else {
                if (std::optional<T> whole = store.template Load<T>(recordKey, &error)) {
                    *mInstance = std::move(*whole);
                    loaded = true;
                }
            }
            if (!loaded) {
                damaged = true;
                ReportDamage(store, error);
            }
        }
        if (!loaded) {
            *mInstance = T();
            const std::string firstKey = std::string(StorageKeys::kFirstRunPrefix) + T::kStorageName;
            // A record lost to damage starts as on a first run, whatever the flag says.
            if (damaged || !store.template Load<bool>(firstKey).value_or(false)) {
                store.Save(firstKey, true);
                mInstance->InitFirstDefault();
            }
        }
        const std::string buildKey = std::string(StorageKeys::kBuildPrefix) + T::kStorageName + BuildInfo::Id();
        if (!store.template Load<bool>(buildKey).value_or(false)) {
            store.Save(buildKey, true);
            mInstance->InitBuildDefault();
        }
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

    /// Says which fields of the stored record were not taken as stored (one
    /// warning each) and keeps a copy of the save file as it is, before the
    /// repaired record is saved over it. Also for checks made after the load
    /// (a skin the skin table does not know).
    static void ReportRepairs(const std::vector<std::string>& problems) {
        SavePackage& store = SavePackage::Default();
        for (const std::string& problem : problems) Log::Warn("Saved {}: {}", T::kStorageName, problem);
        std::string copyError;
        if (std::optional<std::filesystem::path> copy = store.KeepCopy(copyError))
            Log::Warn("Saved {} had {} damaged field(s); kept a copy of the save file as {}, the rest of the record is "
                      "kept", T::kStorageName, problems.size(), copy->filename().string());
        else
            Log::Error("Saved {} had {} damaged field(s) and no copy could be kept ({}); the rest of the record is kept",
                       T::kStorageName, problems.size(), copyError);
    }

    static std::string RecordKey() { return std::string(StorageKeys::kRecordPrefix) + T::kStorageName; }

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
    static constexpr bool kReadsFields = requires(const nlohmann::json& j, T& t, std::vector<std::string>& p) {
        { T::ReadSaved(j, t, p) } -> std::same_as<bool>;
    };

    static void ReportDamage(SavePackage& store, const std::string& error) {
        std::string copyError;
        if (std::optional<std::filesystem::path> copy = store.KeepCopy(copyError))
            Log::Error("Saved {} could not be read ({}); kept a copy of the save file as {} and started it afresh",
                       T::kStorageName, error, copy->filename().string());
        else
            Log::Error("Saved {} could not be read ({}) and no copy could be kept ({}); started it afresh",
                       T::kStorageName, error, copyError);
    }

    static inline std::unique_ptr<T> mInstance;
};

}  // namespace lg
