/*
 * Loads, checks and writes one JSON document per store, and lets the stores postpone their writes
 * together. Entries is the gate: its first call runs Load, which fills mEntries through Check and
 * settles in mSaves whether the store may write at all. A caller changes the object that Entries
 * returns and then calls Write, which either queues the store in the shared WriteHold or goes on
 * to WriteNow. mUnwritten stays set until the bytes are down, so Flush can try again after a
 * failure.
 */
#include "Engine/Storage/JsonStoreFile.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/StorageStatus.h"

namespace lg {
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// One instance serves every store. It holds plain pointers and owns none of them, so a store has
// to leave the list before it is destroyed.
struct WriteHold {
    int depth = 0;
    std::vector<JsonStoreFile*> held;  // stores with a write waiting, in the order they first waited
};

WriteHold& Hold() {
    static WriteHold hold;
    return hold;
}

bool IsHeld(const JsonStoreFile* store) {
    return std::find(Hold().held.begin(), Hold().held.end(), store) != Hold().held.end();
}

void Forget(JsonStoreFile* store) { std::erase(Hold().held, store); }

}  // namespace

void JsonStoreFile::HoldWrites() { ++Hold().depth; }

bool JsonStoreFile::ReleaseWrites() {
    WriteHold& hold = Hold();
    // A release without a hold does nothing and answers true. After two holds the first release
    // takes the depth from 2 to 1 and writes nothing; the second reaches 0 and writes.
    if (hold.depth == 0 || --hold.depth > 0) return true;
    bool ok = true;
    // The list is emptied before the loop because Flush leads to Forget, which erases from
    // hold.held and would otherwise change the vector being walked. Flush stands left of && so
    // that a store is still written after an earlier one has failed.
    for (JsonStoreFile* store : std::exchange(hold.held, {})) ok = store->Flush() && ok;
    return ok;
}

JsonStoreFile::~JsonStoreFile() {
    // A held change is not lost with its store (a data folder closed early).
    if (!IsHeld(this)) return;
    // The pointer goes first, whatever Flush then does, so the shared list never keeps a destroyed
    // store.
    Forget(this);
    Flush();
}

JsonStoreFile::JsonStoreFile(fs::path file, std::string format, std::string section, std::string what,
                             EntryCheck check)
    : mFile(std::move(file)), mFormat(std::move(format)), mSection(std::move(section)), mWhat(std::move(what)),
      mCheck(std::move(check)) {}

Json& JsonStoreFile::Entries() {
    if (!mLoaded) Load();
    return mEntries;
}

bool JsonStoreFile::Saves() {
    Entries();
    return mSaves;
}

// Works from the outside in: size and depth limits, format, version, section, then the single
// entries. `entries` is assigned only once everything has passed, so a refused document leaves the
// caller's object as it was.
std::optional<std::string> JsonStoreFile::Check(const std::string& bytes, Json* entries,
                                                std::vector<std::string>* dropped) const {
    std::string error;
    JsonLimits limits;
    limits.maxBytes = kMaxBytes;
    limits.maxDepth = kMaxDepth;
    std::optional<Json> doc = ParseJson(bytes, error, limits);
    if (!doc) return error;
    if (!doc->is_object()) return "not a JSON object";
    auto format = doc->find("format");
    if (format == doc->end() || !format->is_string() || *format != mFormat) return "not a " + mFormat + " document";
    auto version = doc->find("version");
    if (version == doc->end() || !version->is_number_integer()) return "no version";
    // An unsigned number too big for int64_t turns negative here and is refused by the lower
    // bound: 18446744073709551615 reads as -1.
    if (version->get<int64_t>() < 1 || version->get<int64_t>() > kVersion)
        return fmt::format("version {} is not known to this build", JsonPreview(*version));
    auto section = doc->find(mSection);
    if (section == doc->end() || !section->is_object()) return "no " + mSection;
    if (mCheck) {
        // erase hands back the next position, so only the branch that keeps an entry advances.
        // With a good, b bad and c good, b is described and erased and the loop goes on at c;
        // without `dropped`, b refuses the whole document.
        for (auto it = section->begin(); it != section->end();) {
            std::optional<std::string> bad = mCheck(it.key(), it.value());
            if (!bad) {
                ++it;
            } else if (dropped) {
                dropped->push_back(fmt::format("entry '{}': {}", it.key(), *bad));
                it = section->erase(it);
            } else {
                return fmt::format("entry '{}': {}", it.key(), *bad);
            }
        }
    }
    if (entries) *entries = std::move(*section);
    return std::nullopt;
}

void JsonStoreFile::Load() {
    // Set before anything can return, so a file that is missing or cannot be read is tried once
    // and not again at each access.
    mLoaded = true;
    mEntries = Json::object();
    if (int n = AtomicFile::RemoveLeftovers(mFile))
        Log::Warn("Removed {} unfinished write(s) of {} {}; the file itself is whole", n, mWhat, mFile.string());
    std::optional<std::string> damage;
    std::error_code ec;
    // A huge file is damage; it is not read into memory to find that out.
    if (uintmax_t size = fs::file_size(mFile, ec); !ec && size > kMaxBytes)
        damage = fmt::format("too large: {} bytes, at most {}", size, kMaxBytes);
    if (!damage) {
        std::string error;
        std::optional<std::string> bytes = AtomicFile::Read(mFile, error);
        // Read tells two failures apart by the error text: with a text the file could not be read,
        // with an empty one there is no file.
        if (!bytes && !error.empty()) {
            // The file is there but not for us to read: it stays as it is, and
            // nothing is written over it in this run.
            mSaves = false;
            StorageStatus::SavingOff();
            Log::Error("The {} {} cannot be read ({}); it is left as it is, and the game runs without saving", mWhat,
                       mFile.string(), error);
            return;
        }
        if (!bytes) return;  // no file yet: a first run
        std::vector<std::string> dropped;
        damage = Check(*bytes, &mEntries, &dropped);
        if (!damage) {
            // The file in place still holds the bad entries at this point; the next write replaces
            // it without them, so the copy is made now.
            if (!dropped.empty()) KeepDamaged(dropped);
            return;
        }
    }
    mEntries = Json::object();
    std::string moveError;
    if (std::optional<fs::path> aside = AtomicFile::MoveAside(mFile, moveError))
        Log::Error("The {} {} is damaged ({}); kept it as {} and started afresh", mWhat, mFile.string(), *damage,
                   aside->filename().string());
    else
        Log::Error("The {} {} is damaged ({}) and {}; started afresh", mWhat, mFile.string(), *damage, moveError);
}

void JsonStoreFile::KeepDamaged(const std::vector<std::string>& dropped) {
    for (const std::string& what : dropped) Log::Warn("The {} {}: {}; left out", mWhat, mFile.string(), what);
    std::string error;
    if (std::optional<fs::path> copy = KeepCopy(error))
        Log::Error("The {} {} held {} damaged entr{}; kept a copy as {}, the rest is read", mWhat, mFile.string(),
                   dropped.size(), dropped.size() == 1 ? "y" : "ies", copy->filename().string());
    else
        Log::Error("The {} {} held {} damaged entr{} and no copy could be kept ({}); the rest is read", mWhat,
                   mFile.string(), dropped.size(), dropped.size() == 1 ? "y" : "ies", error);
}

std::string JsonStoreFile::Serialize() {
    Json doc = Json::object();
    doc["format"] = mFormat;
    doc["version"] = kVersion;
    // Goes through Entries, so a store not used before is loaded first and does not come out
    // empty.
    doc[mSection] = Entries();
    return DumpJson(doc, 1);
}

// True means written, or only queued when writes are held. A store is queued once however often it
// changes, and what goes down later is its state at that time.
bool JsonStoreFile::Write() {
    if (!Saves()) return false;
    mUnwritten = true;
    if (WriteHold& hold = Hold(); hold.depth > 0) {
        if (!IsHeld(this)) hold.held.push_back(this);
        return true;
    }
    return WriteNow();
}

bool JsonStoreFile::WriteNow() {
    if (!Saves()) return false;
    // Leaves the queue even if the write below fails; mUnwritten then still marks the change for a
    // later Flush or Write.
    Forget(this);
    std::string error;
    std::error_code ec;
    // A bare file name has no parent to create. The result in ec is not looked at: without the
    // folder the write itself fails and is reported.
    if (!mFile.parent_path().empty()) fs::create_directories(mFile.parent_path(), ec);
    if (!AtomicFile::Write(mFile, Serialize(), error)) {
        StorageStatus::WriteFailed(mWhat, mFile, error);
        return false;
    }
    mUnwritten = false;
    StorageStatus::WriteSucceeded();
    return true;
}

// Does not look at the hold depth, so it writes even while other stores are held back.
bool JsonStoreFile::Flush() { return !mUnwritten || WriteNow(); }

bool JsonStoreFile::Replace(const std::string& bytes, std::string& error) {
    if (!Saves()) {
        error = "the file in place cannot be read, so it is not replaced";
        return false;
    }
    Json entries;
    // Called without `dropped`, so here a single bad entry refuses the whole text, unlike in Load.
    if (std::optional<std::string> damage = Check(bytes, &entries)) {
        error = *damage;
        return false;
    }
    std::error_code ec;
    if (!mFile.parent_path().empty()) fs::create_directories(mFile.parent_path(), ec);
    // The bytes go down exactly as given, so a copy kept elsewhere stays identical.
    if (!AtomicFile::Write(mFile, bytes, error)) return false;
    // Memory follows only after the file is in place; a failed write leaves the entries and any
    // waiting change untouched. On success a waiting change is discarded.
    mEntries = std::move(entries);
    mLoaded = true;
    mUnwritten = false;
    Forget(this);  // the bytes in place are the whole store now
    return true;
}

std::optional<fs::path> JsonStoreFile::KeepCopy(std::string& error) { return AtomicFile::CopyAside(mFile, error); }

}  // namespace lg
