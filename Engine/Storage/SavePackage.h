#pragma once
// The save package: typed records under text keys, all in one file (JSON
// inside), written whole and atomically on every store. A record type T is
// carried by nlohmann's to_json / from_json for T.
//
//   SavePackage& save = SavePackage::Default();
//   save.Save("Record_UserData", userData);
//   std::optional<UserData> back = save.Load<UserData>("Record_UserData");
//
// The whole file can also be read and replaced as raw bytes (cloud save).
// Everything runs on the main thread.

#include <nlohmann/json.hpp>

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Storage/JsonStoreFile.h"

namespace lg {

class SavePackage {
public:
    static constexpr const char* kFileName = "save.json";

    explicit SavePackage(std::filesystem::path file);

    /// The package in the data folder, opened on first use.
    static SavePackage& Default();
    /// Closes the default package; the next Default() opens the file in the
    /// data folder as it is then (a changed data folder, tests).
    static void ResetDefault();

    const std::filesystem::path& File() const { return mStore.File(); }

    bool Has(std::string_view key);
    /// Stores `value` under `key`, replacing any earlier value; the file is
    /// written when this returns (while writes are held, at their release:
    /// JsonStoreFile::HoldWrites; a value the file holds already writes
    /// nothing). False when the write failed (said once for a run of
    /// failures, StorageStatus); the value is kept in memory and goes down
    /// with the next store or Flush.
    template <typename T>
    bool Save(std::string_view key, const T& value) {
        return SaveJson(key, nlohmann::json(value));
    }
    /// A fresh object read from `key`, or nothing when the key is missing or
    /// its value does not make a T (`error` says why).
    template <typename T>
    std::optional<T> Load(std::string_view key, std::string* error = nullptr) {
        std::optional<nlohmann::json> j = LoadJson(key);
        if (!j) {
            if (error) *error = "no such key";
            return std::nullopt;
        }
        try {
            return j->get<T>();
        } catch (const std::exception& e) {
            if (error) *error = e.what();
            return std::nullopt;
        }
    }

    bool SaveJson(std::string_view key, nlohmann::json value);
    /// Writes what a failed write left in memory; true when nothing is left.
    bool Flush() { return mStore.Flush(); }
    /// False when the file in place could not be read: nothing is written over it.
    bool Saves() { return mStore.Saves(); }
    std::optional<nlohmann::json> LoadJson(std::string_view key);
    bool Delete(std::string_view key);

    /// The whole package as its file holds it (an empty package when there
    /// is no file yet); a held change is written first.
    std::string ReadRaw();
    /// Replaces the whole package with `bytes`; refuses bytes that are not a
    /// save package (the current file stays).
    bool WriteRaw(const std::string& bytes, std::string* error = nullptr);
    /// Why `bytes` are not a save package, or nothing when they are one
    /// (then `entries`, when given, holds its records by key).
    std::optional<std::string> CheckRaw(const std::string& bytes, nlohmann::json* entries = nullptr) const {
        return mStore.Check(bytes, entries);
    }

    /// Keeps a copy of the file beside it, for a record that could not be
    /// read back; returns its path.
    std::optional<std::filesystem::path> KeepCopy(std::string& error) { return mStore.KeepCopy(error); }

private:
    JsonStoreFile mStore;
};

}  // namespace lg
