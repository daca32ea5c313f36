/*
 * Reads fields of a JSON object into variables that already hold their defaults, and notes each
 * value it could not take as stored. Readers look the field up through Find and leave the variable
 * alone when it is missing. Nested readers share the caller's problem list and extend the path, so
 * one list covers the whole record.
 */
#include "Engine/Json/JsonFields.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Json/JsonRead.h"

namespace lg {

// Keeps pointers to both the JSON value and the problem list, so they must outlive this reader and
// those made from it.
JsonFields::JsonFields(const nlohmann::json& object, std::string path, std::vector<std::string>& problems)
    : mObject(&object), mPath(std::move(path)), mProblems(&problems) {}

std::string JsonFields::Name(std::string_view name) const {
    // With path "LevelTypeInfoDic" the field "1" is named "LevelTypeInfoDic.1"; at the root the
    // name stands alone.
    return mPath.empty() ? std::string(name) : fmt::format("{}.{}", mPath, name);
}

void JsonFields::Problem(std::string_view name, std::string_view what) {
    mProblems->push_back(fmt::format("{}: {}", Name(name), what));
}

const nlohmann::json* JsonFields::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    auto it = mObject->find(name);
    return it == mObject->end() ? nullptr : &*it;
}

void JsonFields::Int(std::string_view name, int& out, int lo, int hi, std::optional<int> outOfRange) {
    const nlohmann::json* j = Find(name);
    if (!j) return;
    std::optional<int64_t> whole = JsonWhole(*j);
    if (!whole) {
        Problem(name, fmt::format("{} is not a whole number; it reads as {}", JsonPreview(*j), out));
        return;
    }
    // Clamped in 64 bits before narrowing: 5000000000 with the default range becomes 2147483647
    // instead of wrapping.
    const int64_t clamped = std::clamp<int64_t>(*whole, lo, hi);
    // For a range of 0 to 10, a stored 15 reads as 10, but with outOfRange 3 it reads as 3.
    if (clamped != *whole && outOfRange) {
        Problem(name, fmt::format("{} is not from {} to {}; it reads as {}", JsonPreview(*j), lo, hi, *outOfRange));
        out = *outOfRange;
        return;
    }
    if (clamped != *whole)
        Problem(name, fmt::format("{} is {} {}; it reads as {}", JsonPreview(*j), *whole < lo ? "below" : "above",
                                  *whole < lo ? lo : hi, clamped));
    out = int(clamped);
}

void JsonFields::Bool(std::string_view name, bool& out) {
    const nlohmann::json* j = Find(name);
    if (!j) return;
    // Only JSON booleans count; 0, 1 or "true" leave the default and add a problem.
    if (j->is_boolean()) {
        out = j->get<bool>();
        return;
    }
    Problem(name, fmt::format("{} is not true or false; it reads as {}", JsonPreview(*j), out));
}

void JsonFields::IntList(std::string_view name, std::vector<int>& out, int lo, int hi) {
    const nlohmann::json* j = Find(name);
    if (!j) return;
    if (!j->is_array()) {
        Problem(name, fmt::format("{} is not a list; it reads as {}", JsonPreview(*j), JsonPreview(out)));
        return;
    }
    // The default goes only once the value is known to be a list, so a stored empty list gives an
    // empty result. Dropped items close the gap, and later ones move forward.
    out.clear();
    for (size_t i = 0; i < j->size(); ++i) {
        std::optional<int> item = JsonInt((*j)[i]);
        if (item && *item >= lo && *item <= hi)
            out.push_back(*item);
        else
            Problem(fmt::format("{}[{}]", name, i), fmt::format("{} is not a whole number from {} to {}; dropped",
                                                                JsonPreview((*j)[i]), lo, hi));
    }
}

JsonFields JsonFields::Object(std::string_view name) {
    // Static because the returned reader keeps a pointer to it; being null, it makes every lookup
    // find nothing.
    static const nlohmann::json kMissing;
    const nlohmann::json* j = Find(name);
    if (j && !j->is_object()) Problem(name, fmt::format("{} is not an object; it is read as missing", JsonPreview(*j)));
    return JsonFields(j ? *j : kMissing, Name(name), *mProblems);
}

}  // namespace lg
