#pragma once
// The load step that the game's and the module's saved-state bases share:
// read a record from the save package, or make it afresh with its first-run
// defaults when they are due, then apply this build's defaults once. The
// bases differ only in the record's key and in where the two one-time flags
// live (the save package for the game, the preferences for the module).
//
// A record type may read itself field by field:
//
//   static bool ReadSaved(const nlohmann::json&, T& out, std::vector<std::string>& problems);
//
// Then a damaged field costs only itself: each problem is one warning naming
// the field, a copy of the save file as it was is kept (never delete what a
// player had), and the caller's save writes the repaired record. Without
// ReadSaved the record is read whole (from_json). A stored record that cannot
// be read back at all is kept in a copy of the whole save file, reported in
// one error line, and started afresh as on a first run, whatever the flag
// says.

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Storage/SavePackage.h"

namespace lg {

/// Where a base keeps its one-time flags.
struct RecordFlags {
    std::function<bool(const std::string& key)> isSet;
    std::function<void(const std::string& key)> set;
};

void ReportDamagedRecord(SavePackage& store, std::string_view recordName, const std::string& error);
/// One warning per problem and a copy of the save file as it is.
void ReportRepairedRecord(SavePackage& store, std::string_view recordName, const std::vector<std::string>& problems);

template <typename T>
concept ReadsSavedFields = requires(const nlohmann::json& j, T& t, std::vector<std::string>& problems) {
    { T::ReadSaved(j, t, problems) } -> std::same_as<bool>;
};

/// Reads the stored record into `record`; false (and `error`) when nothing of it is readable.
template <typename T>
bool ReadStoredRecord(SavePackage& store, std::string_view recordKey, std::string_view recordName, T& record,
                      std::string& error) {
    if constexpr (ReadsSavedFields<T>) {
        std::optional<nlohmann::json> stored = store.LoadJson(recordKey);
        T read;
        std::vector<std::string> problems;
        if (!stored || !T::ReadSaved(*stored, read, problems)) {
            error = problems.empty() ? std::string("unreadable") : problems.front();
            return false;
        }
        record = std::move(read);
        if (!problems.empty()) ReportRepairedRecord(store, recordName, problems);
        return true;
    } else {
        std::optional<T> stored = store.template Load<T>(recordKey, &error);
        if (stored) record = std::move(*stored);
        return stored.has_value();
    }
}

/// Refills `record` (T has a public parameterless constructor, is assignable
/// and has InitFirstDefault and InitBuildDefault). `firstKey` and `buildKey`
/// name the flags.
template <typename T>
void LoadRecord(T& record, std::string_view recordKey, std::string_view recordName, const RecordFlags& flags,
                const std::string& firstKey, const std::string& buildKey) {
    SavePackage& store = SavePackage::Default();
    bool loaded = false;
    bool damaged = false;
    if (store.Has(recordKey)) {
        std::string error;
        loaded = ReadStoredRecord(store, recordKey, recordName, record, error);
        if (!loaded) {
            damaged = true;
            ReportDamagedRecord(store, recordName, error);
        }
    }
    if (!loaded) {
        record = T();
        if (damaged || !flags.isSet(firstKey)) {
            flags.set(firstKey);
            record.InitFirstDefault();
        }
    }
    if (!flags.isSet(buildKey)) {
        flags.set(buildKey);
        record.InitBuildDefault();
    }
}

}  // namespace lg
