#pragma once
// Key prefixes of saved records and their one-time flags in the save package.
// They name data already on players' devices: never change them, or saved
// progress is lost.

namespace lg::StorageKeys {

/// record prefix + type name: the record itself
inline constexpr const char* kRecordPrefix = "Record_";
/// first-run prefix + type name: true once the first-run defaults were applied
inline constexpr const char* kFirstRunPrefix = "FirstRun_";
/// build prefix + type name + build id: true once that build's defaults were applied
inline constexpr const char* kBuildPrefix = "BuildDefault_";

/// The debug line written after every save, with the record as read back.
inline constexpr const char* kSavedLine = "Saved {}";

}  // namespace lg::StorageKeys
