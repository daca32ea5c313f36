#include "Engine/Storage/JsonStoreFile.h"

#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Storage/AtomicFile.h"

namespace lg {
namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::optional<int> JsonInt(const Json& value) {
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
    } else if (!value.is_number_integer() || value.get<int64_t>() < std::numeric_limits<int>::min() ||
               value.get<int64_t>() > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return value.get<int>();
}

JsonStoreFile::JsonStoreFile(fs::path file, std::string format, std::string section, std::string what,
                             EntryCheck check)
    : mFile(std::move(file)), mFormat(std::move(format)), mSection(std::move(section)), mWhat(std::move(what)),
      mCheck(std::move(check)) {}

Json& JsonStoreFile::Entries() {
    if (!mLoaded) Load();
    return mEntries;
}

std::optional<std::string> JsonStoreFile::Check(const std::string& bytes, Json* entries) const {
    Json doc = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return "not valid JSON";
    if (!doc.is_object()) return "not a JSON object";
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || *format != mFormat) return "not a " + mFormat + " document";
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer()) return "no version";
    if (version->get<int64_t>() < 1 || version->get<int64_t>() > kVersion)
        return fmt::format("version {} is not known to this build", version->get<int64_t>());
    auto section = doc.find(mSection);
    if (section == doc.end() || !section->is_object()) return "no " + mSection;
    if (mCheck) {
        for (auto it = section->begin(); it != section->end(); ++it)
            if (auto bad = mCheck(it.key(), it.value())) return fmt::format("entry '{}': {}", it.key(), *bad);
    }
    if (entries) *entries = std::move(*section);
    return std::nullopt;
}

void JsonStoreFile::Load() {
    mLoaded = true;
    mEntries = Json::object();
    if (int n = AtomicFile::RemoveLeftovers(mFile))
        Log::Warn("Removed {} unfinished write(s) of {} {}; the file itself is whole", n, mWhat, mFile.string());
    std::string error;
    std::optional<std::string> bytes = AtomicFile::Read(mFile, error);
    std::optional<std::string> damage;
    if (bytes) damage = Check(*bytes, &mEntries);
    else if (!error.empty()) damage = error;
    if (!damage) return;
    mEntries = Json::object();
    std::string moveError;
    if (std::optional<fs::path> aside = AtomicFile::MoveAside(mFile, moveError))
        Log::Error("The {} {} is damaged ({}); kept it as {} and started afresh", mWhat, mFile.string(), *damage,
                   aside->filename().string());
    else
        Log::Error("The {} {} is damaged ({}) and {}; started afresh", mWhat, mFile.string(), *damage, moveError);
}

std::string JsonStoreFile::Serialize() {
    Json doc = Json::object();
    doc["format"] = mFormat;
    doc["version"] = kVersion;
    doc[mSection] = Entries();
    return DumpJson(doc, 1);
}

bool JsonStoreFile::Write() {
    std::string error;
    std::error_code ec;
    if (!mFile.parent_path().empty()) fs::create_directories(mFile.parent_path(), ec);
    if (AtomicFile::Write(mFile, Serialize(), error)) return true;
    Log::Error("Could not write the {} {}: {}", mWhat, mFile.string(), error);
    return false;
}

bool JsonStoreFile::Replace(const std::string& bytes, std::string& error) {
    Json entries;
    if (std::optional<std::string> damage = Check(bytes, &entries)) {
        error = *damage;
        return false;
    }
    std::error_code ec;
    if (!mFile.parent_path().empty()) fs::create_directories(mFile.parent_path(), ec);
    // The bytes go down exactly as given, so a copy kept elsewhere stays identical.
    if (!AtomicFile::Write(mFile, bytes, error)) return false;
    mEntries = std::move(entries);
    mLoaded = true;
    return true;
}

std::optional<fs::path> JsonStoreFile::KeepCopy(std::string& error) { return AtomicFile::CopyAside(mFile, error); }

}  // namespace lg
