#pragma once
// The reply records of the reward web API, filled from the `data` of a reply
// by key: a missing key (or null) leaves its field at its default; a value
// of the wrong type makes the whole reply unreadable.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace lg {

struct MMORespondBase {};

struct MMORespondLogin : MMORespondBase {
    std::string index_id;
    std::string user_id;
    std::string invite_code;  // the player's own invitation code
    std::string who_invite;
    std::string data;  // the cloud save
    int level = 0;
    std::string roblox_id;
    std::string orvane_id;  // the player's id
    int64_t version = 0;    // the cloud save's version

    const std::string& PlayerID() const { return orvane_id; }
    const std::string& MyInviteCode() const { return invite_code; }
    const std::string& Data() const { return data; }
    int64_t DataVersion() const { return version; }
};

struct MMORespondInvitedUser {
    std::string orvaneID;  // the invited player's id
    int level = 0;         // that player's module level

    const std::string& PlayerID() const { return orvaneID; }
    int Level() const { return level; }
};

struct MMORespondInviteProgress : MMORespondBase {
    std::vector<MMORespondInvitedUser> allUser;
    const std::vector<MMORespondInvitedUser>& UserList() const { return allUser; }
};

struct MMORespondQueryRank : MMORespondBase {
    int rank = 0;
    int MyRank() const { return rank; }
};

/// Fills `out` from a reply's `data`; false with `error` saying which key
/// was wrong. The text form takes a text as it is and any other value as
/// its JSON text (a missing data is the empty text).
bool ReadRespond(const nlohmann::json& pData, MMORespondLogin& out, std::string& error);
bool ReadRespond(const nlohmann::json& pData, MMORespondInviteProgress& out, std::string& error);
bool ReadRespond(const nlohmann::json& pData, MMORespondQueryRank& out, std::string& error);
bool ReadRespond(const nlohmann::json& pData, std::string& out, std::string& error);

}  // namespace lg
