#pragma once
// The load step that the game's and the module's saved-state bases share:
// read a record from the save package, or make it afresh with its first-run
// defaults when they are due, then apply this build's defaults once. The
// bases differ only in the record's key and in where the two one-time flags
// live (the save package for the game, the preferences for the module).
//
// A stored record that cannot be read back is kept in a copy of the whole
// save file (never delete what a player had), reported in one error line,
// and started afresh as on a first run, whatever the flag says.

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Storage/SavePackage.h"

namespace lg {

/// Where a base keeps its one-time flags.
struct RecordFlags {
    std::function<bool(const std::string& key)> isSet;
    std::function<void(const std::string& key)> set;
};

void ReportDamagedRecord(SavePackage& store, std::string_view recordName, const std::string& error);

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
        if (std::optional<T> stored = store.template Load<T>(recordKey, &error)) {
            record = std::move(*stored);
            loaded = true;
        } else {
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
