#pragma once
// Reads a saved record field by field, so one damaged field costs only
// itself: a missing field keeps the value it has (the record's default), a
// field of the wrong kind falls back to it too, and a number outside its
// range is clamped. Each field that was not taken as stored is one problem
// line naming it; the caller reports them and keeps the damaged original.
//
//   std::vector<std::string> problems;
//   JsonFields fields(j, "", problems);
//   fields.Int("Key", data.Key, 0, INT_MAX);      // "Key: "ten" is not a whole number; it reads as 0"
//   JsonFields levels = fields.Object("LevelTypeInfoDic");

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lg {

class JsonFields {
public:
    /// `path` prefixes the field names in problems ("LevelTypeInfoDic.1").
    JsonFields(const nlohmann::json& object, std::string path, std::vector<std::string>& problems);

    /// Whether the value read is an object (a reader of something else reads nothing).
    bool IsObject() const { return mObject && mObject->is_object(); }
    /// The field's value, or null when it is missing (or this is no object).
    const nlohmann::json* Find(std::string_view name) const;

    /// A whole number in [lo, hi]; one outside is clamped, or with
    /// `outOfRange` reads as that value instead.
    void Int(std::string_view name, int& out, int lo = std::numeric_limits<int>::min(),
             int hi = std::numeric_limits<int>::max(), std::optional<int> outOfRange = std::nullopt);
    void Bool(std::string_view name, bool& out);
    /// A list of whole numbers in [lo, hi]; items that are not are dropped, one problem each.
    void IntList(std::string_view name, std::vector<int>& out, int lo = std::numeric_limits<int>::min(),
                 int hi = std::numeric_limits<int>::max());
    /// The fields of an object field; one that is present but no object is a problem.
    JsonFields Object(std::string_view name);
    /// Each member of this object, as (key, fields of its value).
    template <typename F>
    void ForEach(F&& visit) {
        if (!IsObject()) return;
        for (auto it = mObject->begin(); it != mObject->end(); ++it)
            visit(it.key(), JsonFields(it.value(), Name(it.key()), *mProblems));
    }

    /// Records a problem with a field of this object.
    void Problem(std::string_view name, std::string_view what);
    /// The field's name as problems give it.
    std::string Name(std::string_view name) const;

private:
    const nlohmann::json* mObject;
    std::string mPath;
    std::vector<std::string>* mProblems;
};

}  // namespace lg
