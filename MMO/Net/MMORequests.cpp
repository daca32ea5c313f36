/*
 * Builds the address and JSON body of each request to the reward service. The base class fixes the
 * shape: RequestURL asks the subclass for its APIName, and RequestJson writes the shared identity
 * before calling WriteOwnFields. A new request therefore supplies a name and, if it has fields of
 * its own, an override that adds them.
 */
#include "MMO/Net/MMORequests.h"

#include <nlohmann/json.hpp>

#include "Engine/Platform/BuildInfo.h"
#include "Engine/Storage/JsonStoreFile.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Core/MMOTextFormat.h"
#include "MMO/Core/MMOTexts.h"
#include "MMO/Net/UUIDTool.h"

namespace lg {

// The identity is taken once, at construction; a later UUIDTool::Reset does not change a request
// that already exists.
MMORequestBase::MMORequestBase()
    : uid(MMOTextFormat::Format(MMOTexts::kTwoPartKeyFormat, UUIDTool::DeviceID(), BuildInfo::PackageIdentifier())),
      gameID(BuildInfo::PackageIdentifier()) {}

std::string MMORequestBase::RequestURL() const {
    const MMOConstConfig& config = MMOConstConfig::Instance();
    return MMOTextFormat::Format(config.RequestUrlFormat, config.ServerUrl, APIName());
}

std::string MMORequestBase::RequestJson() const {
    nlohmann::json j = nlohmann::json::object();
    j["uid"] = uid;
    j["gameID"] = gameID;
    // Runs after the shared keys are set, so an override that reused uid or gameID would replace
    // them.
    WriteOwnFields(j);
    return DumpJson(j);
}

// Empty rather than pure, so that login and rank, which send nothing beyond the identity, need no
// override.
void MMORequestBase::WriteOwnFields(nlohmann::json&) const {}

std::string MMORequestLogin::APIName() const { return MMOConstConfig::Instance().APILogin; }

// Held as text from the start: level 7 goes out as "7", not as a number.
MMORequestSetLevel::MMORequestSetLevel(int pLevel) : level(std::to_string(pLevel)) {}
std::string MMORequestSetLevel::APIName() const { return MMOConstConfig::Instance().APISetLevel; }
void MMORequestSetLevel::WriteOwnFields(nlohmann::json& pJson) const { pJson["level"] = level; }

MMORequestSetUserData::MMORequestSetUserData(std::string pData, int64_t pVersion)
    : data(std::move(pData)), version(pVersion) {}
std::string MMORequestSetUserData::APIName() const { return MMOConstConfig::Instance().APISetUserData; }
void MMORequestSetUserData::WriteOwnFields(nlohmann::json& pJson) const {
    pJson["data"] = data;
    // Unlike the level, the version goes out as a JSON number.
    pJson["version"] = version;
}

MMORequestSetInvite::MMORequestSetInvite(std::string pInviteCode) : code(std::move(pInviteCode)) {}
std::string MMORequestSetInvite::APIName() const { return MMOConstConfig::Instance().APISetInvite; }
void MMORequestSetInvite::WriteOwnFields(nlohmann::json& pJson) const { pJson["code"] = code; }

MMORequestInviteProgress::MMORequestInviteProgress(std::string pInviteCode) : code(std::move(pInviteCode)) {}
std::string MMORequestInviteProgress::APIName() const { return MMOConstConfig::Instance().APIInviteProgress; }
// Same key as in MMORequestSetInvite; the two requests differ only in the API name.
void MMORequestInviteProgress::WriteOwnFields(nlohmann::json& pJson) const { pJson["code"] = code; }

std::string MMORequestQueryRank::APIName() const { return MMOConstConfig::Instance().APIQueryRank; }

MMORequestDeleteUser::MMORequestDeleteUser(std::string pPlayerID) : orvane_id(std::move(pPlayerID)) {}
std::string MMORequestDeleteUser::APIName() const { return MMOConstConfig::Instance().APIDeleteUser; }
// The same key under which the login reply carries the player's id.
void MMORequestDeleteUser::WriteOwnFields(nlohmann::json& pJson) const { pJson["orvane_id"] = orvane_id; }

MMORequestSetRobloxID::MMORequestSetRobloxID(std::string pRobloxID) : robloxId(std::move(pRobloxID)) {}
std::string MMORequestSetRobloxID::APIName() const { return MMOConstConfig::Instance().APISetRobloxID; }
// The spelling matters: this key is robloxId, while the login reply uses roblox_id.
void MMORequestSetRobloxID::WriteOwnFields(nlohmann::json& pJson) const { pJson["robloxId"] = robloxId; }

}  // namespace lg
