// Reading the reply envelope, MMOAPIRequestUnit::APIRespond.

#include "MMO/Net/MMOAPIRequestUnit.h"

#include "Engine/Json/JsonRead.h"

namespace lg {

std::optional<MMOAPIRequestUnit::APIRespond<nlohmann::json>> MMOAPIRequestUnit::ReadEnvelope(std::string_view pText,
                                                                                  std::string& why) {
    // The depth limit goes in with the text, so too deep a reply ends here with no value and the
    // code below never sees it.
    JsonLimits limits;
    limits.maxDepth = kMaxReplyDepth;
    std::optional<nlohmann::json> parsed = ParseJson(pText, why, limits);
    if (!parsed) return std::nullopt;
    nlohmann::json& j = *parsed;
    if (!j.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    APIRespond<nlohmann::json> e;
    // A missing or null status keeps the record's default, while one that is present but
    // unreadable refuses the whole reply.
    if (auto status = j.find("status"); status != j.end() && !status->is_null()) {
        std::optional<int> n = JsonInt(*status);
        if (!n) {
            why = "its status is not a whole number";
            return std::nullopt;
        }
        e.status = *n;
    }
    // An error_msg of another type is skipped, so it never costs the caller the status and data.
    if (auto message = j.find("error_msg"); message != j.end() && message->is_string())
        e.error_msg = message->get<std::string>();
    // Moved because the parsed tree ends with this call and data can hold a whole save.
    if (auto data = j.find("data"); data != j.end()) e.data = std::move(*data);
    return e;
}

}  // namespace lg
