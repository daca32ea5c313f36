#pragma once
// Settings assets: JSON files in the resources whose keys are the fields of
// a record registered with LG_REGISTER_RECORD. A "comment" key is ignored.
// A missing or bad file gives one log line and leaves the record as it was,
// so its defaults stand.

#include <string_view>
#include <typeindex>

namespace lg {

/// Reads the file at `path` into `record` of the registered type `type`.
/// True when the file was read. A failure may leave some fields set; use
/// LoadSettingsRecord, which keeps the record whole.
bool ReadSettingsRecord(std::string_view path, void* record, std::type_index type);

template <typename T>
bool LoadSettingsRecord(std::string_view path, T& record) {
    // Read into a copy: a file that fails half-way changes nothing.
    T read = record;
    if (!ReadSettingsRecord(path, &read, typeid(T))) return false;
    record = std::move(read);
    return true;
}

/// The file's values over T's defaults.
template <typename T>
T LoadSettings(std::string_view path) {
    T record{};
    LoadSettingsRecord(path, record);
    return record;
}

}  // namespace lg
