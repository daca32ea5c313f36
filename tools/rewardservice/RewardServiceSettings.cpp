/*
 * Loads the service's settings from a JSON file and maps between API roles and the names used in
 * requests. Roles are the fixed keys inside the file's APINames object; the values beside them are
 * the names clients send. Read collects the values through one helper that notes the first
 * problem, and returns settings only if there was none.
 */
#include "tools/rewardservice/RewardServiceSettings.h"

#include <nlohmann/json.hpp>

#include "Engine/Json/JsonRead.h"
#include "Engine/Storage/AtomicFile.h"

#ifndef LG_REWARD_SERVICE_SETTINGS
// The build may define another path; this fallback is relative to the working directory.
#define LG_REWARD_SERVICE_SETTINGS "RewardService.json"
#endif

namespace lg::reward {
namespace {

// Read asks the file for a name for each entry here, so a new API must be added to this list as
// well as to RewardApiRole.
constexpr RewardApi kApis[] = {RewardApi::Login,          RewardApi::SetLevel,  RewardApi::SetUserData,
                               RewardApi::SetInvite,      RewardApi::InviteProgress, RewardApi::QueryRank,
                               RewardApi::DeleteUser,     RewardApi::SetRobloxID};

}  // namespace

const char* RewardApiRole(RewardApi api) {
    switch (api) {
        case RewardApi::Login: return "Login";
        case RewardApi::SetLevel: return "SetLevel";
        case RewardApi::SetUserData: return "SetUserData";
        case RewardApi::SetInvite: return "SetInvite";
        case RewardApi::InviteProgress: return "InviteProgress";
        case RewardApi::QueryRank: return "QueryRank";
        case RewardApi::DeleteUser: return "DeleteUser";
        case RewardApi::SetRobloxID: return "SetRobloxID";
    }
    return "?";
}

// The map is walked in enum order, so if two roles share a name the earlier one is found.
std::optional<RewardApi> RewardServiceSettings::ApiNamed(const std::string& name) const {
    for (const auto& [api, n] : APINames)
        if (n == name) return api;
    return std::nullopt;
}

std::filesystem::path RewardServiceSettings::DefaultFile() { return LG_REWARD_SERVICE_SETTINGS; }

// `error` must be empty on entry: the final test takes any text in it as a failure.
std::optional<RewardServiceSettings> RewardServiceSettings::Read(const std::filesystem::path& file, std::string& error) {
    std::string readError;
    std::optional<std::string> text = AtomicFile::Read(file, readError);
    if (!text) {
        // An empty readError with no text means that the file does not exist.
        error = "cannot read " + file.string() + (readError.empty() ? ": no such file" : ": " + readError);
        return std::nullopt;
    }
    std::string why;
    nlohmann::json j = ParseJson(*text, why).value_or(nlohmann::json());
    if (!j.is_object()) {
        error = file.string() + " is not a JSON object";
        return std::nullopt;
    }
    RewardServiceSettings s;
    // Only the first problem is kept, and reading goes on after it. RequestMethod is required too,
    // despite the default in the struct.
    auto text_of = [&](const nlohmann::json& from, const char* key, std::string& out) {
        auto it = from.find(key);
        if (it == from.end() || !it->is_string() || it->get<std::string>().empty()) {
            if (error.empty()) error = file.string() + ": '" + key + "' must be a non-empty text";
            return;
        }
        out = it->get<std::string>();
    };
    text_of(j, "AesKey", s.AesKey);
    text_of(j, "AesIV", s.AesIV);
    text_of(j, "ForeignDesKey", s.ForeignDesKey);
    text_of(j, "RequestMethod", s.RequestMethod);
    text_of(j, "RequestHeaderName", s.RequestHeaderName);
    text_of(j, "RequestHeaderValue", s.RequestHeaderValue);
    auto names = j.find("APINames");
    if (names == j.end() || !names->is_object()) {
        if (error.empty()) error = file.string() + ": 'APINames' must be an object";
    } else {
        for (RewardApi api : kApis) text_of(*names, RewardApiRole(api), s.APINames[api]);
    }
    if (!error.empty()) return std::nullopt;
    return s;
}

}  // namespace lg::reward
