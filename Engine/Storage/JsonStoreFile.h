#pragma once
// One JSON document kept in one file: the common ground of the preferences
// and the save package. The document is read on first use and written whole,
// atomically, on every change. Its top level names its format and version
// and holds one object of entries:
//
//   { "format": "lineguard-save", "version": 1, "records": { ... } }
//
// A file whose content is damaged (does not parse, is nested too deep or too
// large, is not of this format) is moved aside (kept, with the time in its
// name), reported in one error line, and the store starts empty, as on a
// first run. A bad entry in a good document costs only itself: it is left
// out with a warning naming it, and a copy of the file is kept aside. A file
// that exists but cannot be read (its permissions) is left
// where it is: the store starts empty and saves nothing in this run, so the
// player's file is never overwritten with a fresh start.
//
// While writes are held (HoldWrites: the window's start, until its first
// frame is shown; a synced write can wait on the disk for tens of ms), a
// change stays in memory and goes down, whole and synced, at ReleaseWrites,
// at Flush, or when its store closes.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Json/JsonRead.h"

namespace lg {

class JsonStoreFile {
public:
    /// Checks one entry; returns an error text for a bad one.
    using EntryCheck = std::function<std::optional<std::string>(const std::string& key, const nlohmann::json& value)>;

    JsonStoreFile(std::filesystem::path file, std::string format, std::string section, std::string what,
                  EntryCheck check = {});
    ~JsonStoreFile();
    JsonStoreFile(const JsonStoreFile&) = delete;
    JsonStoreFile& operator=(const JsonStoreFile&) = delete;

    /// Holds every store's writes back until ReleaseWrites (nested: the last
    /// release writes). Main thread only, like the stores.
    static void HoldWrites();
    /// Writes what was held; true when every held write reached the disk.
    static bool ReleaseWrites();

    const std::filesystem::path& File() const { return mFile; }
    /// The entries (loaded on first use).
    nlohmann::json& Entries();
    /// Writes the document (while writes are held: at their release). A
    /// failure is said once (StorageStatus) and the entries stay in memory
    /// for the next write.
    bool Write();
    /// Writes the document now when a change has not reached the disk yet.
    bool Flush();
    /// Whether a change has not reached the disk yet.
    bool Unwritten() const { return mUnwritten; }
    /// Whether this store writes at all (false: its file could not be read).
    bool Saves();

    /// The document as it would be written.
    std::string Serialize();
    /// Why `bytes` is not a document of this store, or nothing when it is one.
    /// With `dropped`, an entry that fails the entry check does not fail the
    /// document: it is left out of `entries` and described in `dropped`.
    std::optional<std::string> Check(const std::string& bytes, nlohmann::json* entries = nullptr,
                                     std::vector<std::string>* dropped = nullptr) const;
    /// Replaces the file with exactly `bytes` after checking that they are a
    /// document of this store; the old file stays when they are not.
    bool Replace(const std::string& bytes, std::string& error);
    /// A copy of the file beside it (for a record that could not be read back).
    std::optional<std::filesystem::path> KeepCopy(std::string& error);

    static constexpr int kVersion = 1;
    /// Saved state is small; anything near this is damage.
    static constexpr size_t kMaxBytes = size_t(4) << 20;
    static constexpr size_t kMaxDepth = 64;

private:
    void Load();
    bool WriteNow();
    /// Says which entries were left out and keeps a copy of the file as it was.
    void KeepDamaged(const std::vector<std::string>& dropped);

    std::filesystem::path mFile;
    std::string mFormat;
    std::string mSection;
    std::string mWhat;  // "save file", "preferences file": for log lines
    EntryCheck mCheck;
    nlohmann::json mEntries = nlohmann::json::object();
    bool mLoaded = false;
    bool mSaves = true;
    bool mUnwritten = false;  // a change that has not reached the disk
};

}  // namespace lg
