#include "Engine/Storage/SavePackage.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolderFile.h"

namespace lg {

SavePackage::SavePackage(std::filesystem::path file)
    : mStore(std::move(file), "lineguard-save", "records", "save file") {}

SavePackage& SavePackage::Default() { return DataFolderFile<SavePackage>::Get(); }
void SavePackage::ResetDefault() { DataFolderFile<SavePackage>::Reset(); }

bool SavePackage::Has(std::string_view key) { return mStore.Entries().contains(key); }

bool SavePackage::SaveJson(std::string_view key, nlohmann::json value) {
    nlohmann::json& entries = mStore.Entries();
    // The file holds it already: a synced write of the same bytes costs the
    // disk's time for nothing (a record saved again as it was loaded).
    if (auto it = entries.find(key); it != entries.end() && *it == value && !mStore.Unwritten() && mStore.Saves())
        return true;
    entries[std::string(key)] = std::move(value);
    return mStore.Write();
}

std::optional<nlohmann::json> SavePackage::LoadJson(std::string_view key) {
    nlohmann::json& entries = mStore.Entries();
    auto it = entries.find(key);
    if (it == entries.end()) return std::nullopt;
    return *it;
}

bool SavePackage::Delete(std::string_view key) {
    if (mStore.Entries().erase(std::string(key)) == 0) return true;
    return mStore.Write();
}

std::string SavePackage::ReadRaw() {
    mStore.Entries();  // a damaged file is moved aside first
    mStore.Flush();    // a held change is part of the package
    std::string error;
    if (std::optional<std::string> bytes = AtomicFile::Read(File(), error)) return *bytes;
    return mStore.Serialize();
}

bool SavePackage::WriteRaw(const std::string& bytes, std::string* error) {
    std::string why;
    if (mStore.Replace(bytes, why)) return true;
    Log::Error("Refused to replace the save file {}: {}", File().string(), why);
    if (error) *error = why;
    return false;
}

}  // namespace lg
