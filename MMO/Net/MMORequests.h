#pragma once
// The request records of the reward web API. Each serialises its public
// fields to one JSON object, under exactly these keys: the base's `uid` and
// `gameID`, then its own. Numbers the service expects as text (the level)
// are text here already.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace lg {

class MMORequestBase {
public:
    std::string uid;     // the device id and the package identifier, joined
    std::string gameID;  // the package identifier

    MMORequestBase();
    virtual ~MMORequestBase() = default;

    /// The API's name (a setting shared with the service).
    virtual std::string APIName() const = 0;
    /// The service address and the API name, joined.
    std::string RequestURL() const;
    /// The JSON text of the public fields.
    std::string RequestJson() const;

protected:
    virtual void WriteOwnFields(nlohmann::json& pJson) const;
};

class MMORequestLogin : public MMORequestBase {
public:
    std::string APIName() const override;
};

class MMORequestSetLevel : public MMORequestBase {
public:
    std::string level;
    explicit MMORequestSetLevel(int pLevel);
    std::string APIName() const override;

protected:
    void WriteOwnFields(nlohmann::json& pJson) const override;
};

class MMORequestSetUserData : public MMORequestBase {
public:
    std::string data;
    int64_t version = 0;
    MMORequestSetUserData(std::string pData, int64_t pVersion);
    std::string APIName() const override;

protected:
    void WriteOwnFields(nlohmann::json& pJson) const override;
};

class MMORequestSetInvite : public MMORequestBase {
public:
    std::string code;
    explicit MMORequestSetInvite(std::string pInviteCode);
    std::string APIName() const override;

protected:
    void WriteOwnFields(nlohmann::json& pJson) const override;
};

class MMORequestInviteProgress : public MMORequestBase {
public:
    std::string code;
    explicit MMORequestInviteProgress(std::string pInviteCode);
    std::string APIName() const override;

protected:
    void WriteOwnFields(nlohmann::json& pJson) const override;
};

class MMORequestQueryRank : public MMORequestBase {
public:
    std::string APIName() const override;
};

class MMORequestDeleteUser : public MMORequestBase {
public:
    std::string orvane_id;
    explicit MMORequestDeleteUser(std::string pPlayerID);
    std::string APIName() const override;

protected:
    void WriteOwnFields(nlohmann::json& pJson) const override;
};

class MMORequestSetRobloxID : public MMORequestBase {
public:
    std::string robloxId;
    explicit MMORequestSetRobloxID(std::string pRobloxID);
    std::string APIName() const override;

protected:
    void WriteOwnFields(nlohmann::json& pJson) const override;
};

}  // namespace lg
