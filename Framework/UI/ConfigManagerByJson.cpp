/*
 * Loads the screen-name map in the constructor into one static map that outlives the reader, so
 * callers read AppString rather than the object. Failures found here are thrown as a
 * JsonAnlysisException that names the asset path.
 */
#include "Framework/UI/ConfigManagerByJson.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Resources.h"
#include "Engine/Json/JsonRead.h"

namespace lg {

std::map<std::string, std::string>& ConfigManagerByJson::AppString() {
    static std::map<std::string, std::string> _AppString;
    return _AppString;
}

ConfigManagerByJson::ConfigManagerByJson(const std::string& jsonPath) {
    // Emptied before loading, so a failed load leaves no pairs from an earlier map.
    AppString() = {};
    auto fail = [&](const std::string& why) {
        throw JsonAnlysisException("ConfigManagerByJson: the screen-name map could not be read (" + why +
                                   "): " + jsonPath);
    };
    std::string error;
    auto asset = Resources::Load<TextAsset>(jsonPath, &error);
    if (!asset) fail(error);
    JsonLimits limits;
    limits.comments = true;
    std::string why;
    std::optional<nlohmann::json> parsed = ParseJson(asset->bytes, why, limits);
    if (!parsed) fail(why);
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) fail("not a JSON object");
    auto info = doc.find("ConfigInfo");
    // A document without ConfigInfo is accepted and leaves the map empty.
    if (info == doc.end()) return;
    if (!info->is_array()) fail("ConfigInfo is not a list");
    for (const auto& node : *info) {
        // For an entry that is not an object both iterators become end(), so the one test below
        // rejects it along with a missing Key or Value.
        auto key = node.is_object() ? node.find("Key") : node.end();
        auto value = node.is_object() ? node.find("Value") : node.end();
        if (key == node.end() || value == node.end() || !key->is_string() || !value->is_string())
            fail("an entry without a text Key and Value");
        // When a name repeats, emplace keeps the first path.
        if (!AppString().emplace(key->get<std::string>(), value->get<std::string>()).second)
            fail("the screen '" + key->get<std::string>() + "' is named twice");
    }
}

}  // namespace lg
