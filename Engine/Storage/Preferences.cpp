/*
 * Keeps typed values in a JsonStoreFile, each as an object with one member whose name is the type.
 * The setters build such an object and pass it to Set, which writes only when something changed;
 * the getters go through Find, which answers null for a missing key or another type. CheckEntry
 * runs while the file is loaded and drops entries of the wrong shape, which is why the getters
 * convert without checking again.
 */
#include "Engine/Storage/Preferences.h"

#include <cmath>
#include <cstdint>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolderFile.h"
#include "Engine/Text/Utf8.h"

namespace lg {
namespace {
using Json = nlohmann::json;

// Each value is stored with its type: {"int": 3}, {"int64": 5000000000},
// {"float": 0.5}, {"flag": true}, {"text": "a"}.
constexpr const char* kInt = "int";
// These names are part of the file format: after a rename, CheckEntry would refuse the entries
// stored under the old name and they would be left out on loading.
constexpr const char* kInt64 = "int64";
constexpr const char* kFlag = "flag";
constexpr const char* kFloat = "float";
constexpr const char* kText = "text";

// Accepts exactly one member, so {"int": 3, "text": "a"} is refused as a whole rather than read as
// either type.
std::optional<std::string> CheckEntry(const std::string&, const Json& v) {
    if (!v.is_object() || v.size() != 1) return "not a typed value";
    auto entry = v.begin();
    const std::string& type = entry.key();
    const Json& value = entry.value();
    if (type == kInt) return JsonInt(value) ? std::nullopt : std::optional<std::string>("not a whole number in range");
    // The JSON library keeps non-negative numbers it parses as unsigned, so the upper bound needs
    // its own test: 9223372036854775807 passes, 9223372036854775808 does not.
    if (type == kInt64)
        return value.is_number_integer() && !(value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT64_MAX))
                   ? std::nullopt
                   : std::optional<std::string>("not a 64-bit whole number");
    if (type == kFlag) return value.is_boolean() ? std::nullopt : std::optional<std::string>("not a flag");
    if (type == kFloat)
        return JsonFloat(value) ? std::nullopt : std::optional<std::string>("not a number in the float range");
    if (type == kText) return value.is_string() ? std::nullopt : std::optional<std::string>("not a text");
    return "unknown type '" + type + "'";
}

}  // namespace

// Reads nothing yet; the store loads the file at the first access to its entries.
Preferences::Preferences(std::filesystem::path file)
    : mStore(std::move(file), "lineguard-preferences", "values", "preferences file", CheckEntry) {}

Preferences& Preferences::Default() { return DataFolderFile<Preferences>::Get(); }
// Destroys the instance, so references obtained from Default() must not be used afterwards. A
// change still held is written by the store's destructor.
void Preferences::ResetDefault() { DataFolderFile<Preferences>::Reset(); }

// Looks at the key alone: for a value stored as an int this is true, while GetFloat still answers
// its fallback.
bool Preferences::Has(std::string_view key) { return mStore.Entries().contains(key); }

void Preferences::Delete(std::string_view key) {
    // Deleting a key that is not there causes no write.
    if (mStore.Entries().erase(std::string(key)) != 0) mStore.Write();
}

// Uses find rather than [], so a lookup never adds an entry. The pointer leads into the store's
// own entries and is good only until that entry is changed or removed.
const Json* Preferences::Find(std::string_view key, const char* type) {
    Json& entries = mStore.Entries();
    auto it = entries.find(key);
    if (it == entries.end()) return nullptr;
    auto value = it->find(type);
    return value == it->end() ? nullptr : &*value;
}

void Preferences::Set(std::string_view key, const char* type, Json value) {
    Json entry = Json::object();
    entry[type] = std::move(value);
    // A new key gets a null slot here, which never equals the object built above, so it is always
    // written. Replacing the whole slot also drops the old type: {"int": 3} becomes {"text": "a"}.
    Json& slot = mStore.Entries()[std::string(key)];
    // Numbers compare by value, so a 3 read from the file equals a 3 set now. Setting an equal
    // value after a failed write stops here too; Flush is what tries that write again.
    if (slot == entry) return;
    slot = std::move(entry);
    mStore.Write();
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* v = Find(key, kInt);
    return v ? v->get<int>() : fallback;
}

int64_t Preferences::GetInt64(std::string_view key, int64_t fallback) {
    const Json* v = Find(key, kInt64);
    return v ? v->get<int64_t>() : fallback;
}

bool Preferences::GetFlag(std::string_view key, bool fallback) {
    const Json* v = Find(key, kFlag);
    return v ? v->get<bool>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json* v = Find(key, kFloat);
    // JSON numbers are held as double, which carries a float exactly: 0.1f is kept as
    // 0.10000000149011612 and narrows back to 0.1f.
    return v ? v->get<float>() : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
    const Json* v = Find(key, kText);
    return v ? v->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, kInt, value); }

void Preferences::SetInt64(std::string_view key, int64_t value) { Set(key, kInt64, value); }

void Preferences::SetFlag(std::string_view key, bool value) { Set(key, kFlag, value); }

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; those would not come back.
    if (!std::isfinite(value)) {
        Log::Warn("Preference '{}' given a value that is not a finite number; stored 0", key);
        value = 0.0f;
    }
    Set(key, kFloat, value);
}

// Cleaned before Set compares, so setting the same malformed text twice writes once.
void Preferences::SetText(std::string_view key, std::string_view value) { Set(key, kText, utf8::Sanitize(value)); }

}  // namespace lg
