#pragma once
// One JSON document kept in one file: the common ground of the preferences
// and the save package. The document is read on first use and written whole,
// atomically, on every change. Its top level names its format and version
// and holds one object of entries:
//
//   { "format": "lineguard-save", "version": 1, "records": { ... } }
//
// A file that cannot be read, does not parse, or is not of this format is
// moved aside (kept, with the time in its name), reported in one error line,
// and the store starts empty, as on a first run.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace lg {

class JsonStoreFile {
public:
    /// Checks one entry; returns an error text for a bad one.
    using EntryCheck = std::function<std::optional<std::string>(const std::string& key, const nlohmann::json& value)>;

    JsonStoreFile(std::filesystem::path file, std::string format, std::string section, std::string what,
                  EntryCheck check = {});

    const std::filesystem::path& File() const { return mFile; }
    /// The entries (loaded on first use).
    nlohmann::json& Entries();
    /// Writes the document; on failure logs one error line and keeps the entries in memory.
    bool Write();

    /// The document as it would be written.
    std::string Serialize();
    /// Why `bytes` is not a document of this store, or nothing when it is one.
    std::optional<std::string> Check(const std::string& bytes, nlohmann::json* entries = nullptr) const;
    /// Replaces the file with exactly `bytes` after checking that they are a
    /// document of this store; the old file stays when they are not.
    bool Replace(const std::string& bytes, std::string& error);
    /// A copy of the file beside it (for a record that could not be read back).
    std::optional<std::filesystem::path> KeepCopy(std::string& error);

    static constexpr int kVersion = 1;

private:
    void Load();

    std::filesystem::path mFile;
    std::string mFormat;
    std::string mSection;
    std::string mWhat;  // "save file", "preferences file": for log lines
    EntryCheck mCheck;
    nlohmann::json mEntries = nlohmann::json::object();
    bool mLoaded = false;
};

/// Dumps without ever throwing: malformed UTF-8 in a text becomes U+FFFD.
std::string DumpJson(const nlohmann::json& value, int indent = -1);

/// A whole number that fits an int, or nothing (nlohmann alone would cut 1.5
/// to 1 and wrap large numbers silently).
std::optional<int> JsonInt(const nlohmann::json& value);

}  // namespace lg
