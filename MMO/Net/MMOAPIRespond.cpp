// Reading the reply envelope, MMOAPIRequestUnit::APIRespond.

#include "MMO/Net/MMOAPIRequestUnit.h"

#include "Engine/Storage/JsonStoreFile.h"

namespace lg {
namespace {

// Nesting depth of JSON text outside its strings; stops counting past `limit`.
bool NestsWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit) return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

}  // namespace

std::optional<MMOAPIRequestUnit::APIRespond<nlohmann::json>> MMOAPIRequestUnit::ReadEnvelope(std::string_view pText,
                                                                                  std::string& why) {
    if (!NestsWithin(pText, kMaxReplyDepth)) {
        why = "it nests deeper than " + std::to_string(kMaxReplyDepth) + " levels";
        return std::nullopt;
    }
    nlohmann::json j = nlohmann::json::parse(pText, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    APIRespond<nlohmann::json> e;
    if (auto status = j.find("status"); status != j.end() && !status->is_null()) {
        std::optional<int> n = JsonInt(*status);
        if (!n) {
            why = "its status is not a whole number";
            return std::nullopt;
        }
        e.status = *n;
    }
    if (auto message = j.find("error_msg"); message != j.end() && message->is_string())
        e.error_msg = message->get<std::string>();
    if (auto data = j.find("data"); data != j.end()) e.data = std::move(*data);
    return e;
}

}  // namespace lg
