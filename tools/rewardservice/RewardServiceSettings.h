#pragma once
// What the local reward service shares with the module: the web cipher's
// key and vector, the request method, the one request header it expects,
// and the eight API names. Read from its own settings file (RewardService.json
// beside this source, or --settings), never from the module's.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace lg::reward {

/// The eight APIs, by the role the service gives each.
enum class RewardApi { Login, SetLevel, SetUserData, SetInvite, InviteProgress, QueryRank, DeleteUser, SetRobloxID };

const char* RewardApiRole(RewardApi api);

struct RewardServiceSettings {
    std::string AesKey;
    std::string AesIV;
    /// Only for the fault that answers with a cloud copy enciphered under a
    /// key the module does not have.
    std::string ForeignDesKey;
    std::string RequestMethod = "POST";
    std::string RequestHeaderName;
    std::string RequestHeaderValue;
    std::map<RewardApi, std::string> APINames;

    /// The API whose name is `name`.
    std::optional<RewardApi> ApiNamed(const std::string& name) const;

    /// Reads `file`; an error text when it is missing, not JSON, or lacks a value.
    static std::optional<RewardServiceSettings> Read(const std::filesystem::path& file, std::string& error);
    /// The file shipped beside the service's sources.
    static std::filesystem::path DefaultFile();
};

}  // namespace lg::reward
