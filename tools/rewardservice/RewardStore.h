#pragma once
// The local reward service's accounts, one per user id, in SQLite: a file,
// or memory when the path is ":memory:". Every statement is prepared with
// bound values, so nothing a client sends can change what a query does.
// Safe from any thread (one connection, one lock).

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace lg::reward {

struct RewardAccount {
    int64_t indexId = 0;
    std::string uid;
    std::string gameId;
    std::string userId;
    std::string orvaneId;    // the player's id
    std::string inviteCode;  // the player's own invitation code
    std::string whoInvite;   // the code this player entered; empty: none
    std::string data;        // the cloud copy, as uploaded
    int64_t version = 0;     // the cloud copy's version
    int64_t level = 0;
    std::string robloxId;
};

struct RewardInvitee {
    std::string orvaneId;
    int64_t level = 0;
};

enum class InviteResult { Accepted, UnknownUser, UnknownCode, OwnCode, AlreadyInvited };

class RewardStore {
public:
    /// Opens (and makes) the database; throws std::runtime_error when it cannot.
    explicit RewardStore(const std::string& path);
    ~RewardStore();
    RewardStore(const RewardStore&) = delete;
    RewardStore& operator=(const RewardStore&) = delete;

    std::optional<RewardAccount> Find(const std::string& uid);
    /// The account of `uid`, made on its first login.
    RewardAccount LoginOrCreate(const std::string& uid, const std::string& gameId);
    /// False when `uid` has no account.
    bool SetLevel(const std::string& uid, int64_t level);
    bool SetUserData(const std::string& uid, const std::string& data, int64_t version);
    bool SetRobloxId(const std::string& uid, const std::string& robloxId);
    InviteResult SetInvite(const std::string& uid, const std::string& code);
    /// The players who entered `code`, in the order they joined.
    std::vector<RewardInvitee> Invited(const std::string& code);
    /// 1 + the number of players on a higher level; 0 when `uid` has no account.
    int64_t Rank(const std::string& uid);
    /// Deletes the account of `uid` when its player id is `orvaneId`.
    bool DeleteUser(const std::string& uid, const std::string& orvaneId);
    size_t AccountCount();

private:
    class Statement;
    void Exec(const char* sql);

    sqlite3* mDb = nullptr;
    std::recursive_mutex mLock;
};

}  // namespace lg::reward
