/*
 * Keeps the reward accounts in one SQLite table, one row per uid. Each operation takes mLock,
 * prepares a short-lived Statement, binds its values in order and steps it. Updates report success
 * through the number of changed rows, which belongs to the shared connection and so must be read
 * before the lock is released. SQLite errors surface as std::runtime_error. Some operations call
 * Find while holding mLock, which works only because the mutex can be taken again by the same
 * thread.
 */
#include "tools/rewardservice/RewardStore.h"

#include <sqlite3.h>

#include <stdexcept>

#include "Engine/Crypto/BlockCipher.h"

namespace lg::reward {

// One prepared statement with its values bound by position.
class RewardStore::Statement {
public:
    // On failure SQLite leaves mStmt null, so nothing needs finalizing when the constructor
    // throws.
    Statement(sqlite3* db, const char* sql) : mDb(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &mStmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("reward store: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(mStmt); }
    // Each call fills the next placeholder, so the order of calls must follow the question marks
    // in the SQL. SQLITE_TRANSIENT makes SQLite copy the text, which lets callers pass
    // temporaries.
    Statement& Bind(const std::string& text) {
        sqlite3_bind_text(mStmt, ++mBound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int64_t value) {
        sqlite3_bind_int64(mStmt, ++mBound, value);
        return *this;
    }
    /// True while there is a row.
    bool Step() {
        // Statements that write return no row, so one call runs them completely and gives false;
        // only an error throws.
        int rc = sqlite3_step(mStmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("reward store: ") + sqlite3_errmsg(mDb));
    }
    // The text is fetched before its size, since sqlite3_column_bytes then counts the bytes of
    // that text. Using the size keeps embedded zero bytes. SQL NULL reads as an empty text.
    std::string Text(int column) const {
        const unsigned char* t = sqlite3_column_text(mStmt, column);
        return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(mStmt, column))) : "";
    }
    int64_t Int(int column) const { return sqlite3_column_int64(mStmt, column); }
    int Changes() const { return sqlite3_changes(mDb); }

private:
    sqlite3* mDb;
    sqlite3_stmt* mStmt = nullptr;
    int mBound = 0;
};

namespace {

// The UNIQUE columns are what LoginOrCreate relies on to detect clashes. who_invite holds the
// inviter's invite_code, with '' for nobody. AUTOINCREMENT keeps the index_id of a deleted account
// from being given out again.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
  index_id INTEGER PRIMARY KEY AUTOINCREMENT,
  uid TEXT NOT NULL UNIQUE,
  game_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  orvane_id TEXT NOT NULL UNIQUE,
  invite_code TEXT NOT NULL UNIQUE,
  who_invite TEXT NOT NULL DEFAULT '',
  data TEXT NOT NULL DEFAULT '',
  version INTEGER NOT NULL DEFAULT 0,
  level INTEGER NOT NULL DEFAULT 0,
  roblox_id TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS accounts_who_invite ON accounts (who_invite);
)";

// Find reads these columns by position, so a change of order here must be made there too.
constexpr const char* kColumns =
    "index_id, uid, game_id, user_id, orvane_id, invite_code, who_invite, data, version, level, roblox_id";

// Random text from `alphabet`; the ids need no secrecy, only uniqueness.
std::string RandomText(size_t length, std::string_view alphabet) {
    // Each random byte picks a character by remainder: with ten digits, byte 203 gives index 3.
    std::string out;
    for (char r : RandomBytes(length)) out += alphabet[static_cast<unsigned char>(r) % alphabet.size()];
    return out;
}

}  // namespace

RewardStore::RewardStore(const std::string& path) {
    // SQLite usually hands back a handle even when opening fails. Its message has to be copied
    // before the handle is closed.
    if (sqlite3_open_v2(path.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        std::string why = mDb ? sqlite3_errmsg(mDb) : "out of memory";
        sqlite3_close(mDb);
        mDb = nullptr;
        throw std::runtime_error("cannot open the reward store " + path + ": " + why);
    }
    // Waits up to two seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(mDb, 2000);
    Exec(kSchema);
}

RewardStore::~RewardStore() { sqlite3_close(mDb); }

void RewardStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(mDb, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string why = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("reward store: " + why);
    }
}

std::optional<RewardAccount> RewardStore::Find(const std::string& uid) {
    std::lock_guard lock(mLock);
    Statement s(mDb, (std::string("SELECT ") + kColumns + " FROM accounts WHERE uid = ?").c_str());
    s.Bind(uid);
    if (!s.Step()) return std::nullopt;
    RewardAccount a;
    a.indexId = s.Int(0);
    a.uid = s.Text(1);
    a.gameId = s.Text(2);
    a.userId = s.Text(3);
    a.orvaneId = s.Text(4);
    a.inviteCode = s.Text(5);
    a.whoInvite = s.Text(6);
    a.data = s.Text(7);
    a.version = s.Int(8);
    a.level = s.Int(9);
    a.robloxId = s.Text(10);
    return a;
}

// An existing account is returned as it is, and `gameId` is then not used. A new one starts with
// the schema's defaults: level 0, version 0 and empty texts.
RewardAccount RewardStore::LoginOrCreate(const std::string& uid, const std::string& gameId) {
    std::lock_guard lock(mLock);
    if (std::optional<RewardAccount> found = Find(uid)) return *found;
    // Fresh ids until they are unique (a clash is rare; the constraint tells).
    for (int attempt = 0;; ++attempt) {
        // OR IGNORE turns a clash in any unique column into zero changed rows instead of an error,
        // and the next round draws new ids.
        Statement s(mDb,
                    "INSERT OR IGNORE INTO accounts (uid, game_id, user_id, orvane_id, invite_code) VALUES (?, ?, ?, ?, ?)");
        s.Bind(uid).Bind(gameId).Bind(RandomText(9, "0123456789")).Bind("LG" + RandomText(10, "0123456789"));
        s.Bind(RandomText(6, "ABCDEFGHJKLMNPQRSTUVWXYZ23456789"));
        s.Step();
        // Gives up after 52 tries, attempts 0 to 51. The Find below then decides: it also succeeds
        // if another connection has made the account meanwhile.
        if (s.Changes() == 1 || attempt > 50) break;
    }
    std::optional<RewardAccount> made = Find(uid);
    if (!made) throw std::runtime_error("reward store: could not make an account");
    return *made;
}

// False means no such user. SQLite counts a matched row as changed even when the level stays the
// same.
bool RewardStore::SetLevel(const std::string& uid, int64_t level) {
    std::lock_guard lock(mLock);
    Statement s(mDb, "UPDATE accounts SET level = ? WHERE uid = ?");
    s.Bind(level).Bind(uid).Step();
    return s.Changes() == 1;
}

bool RewardStore::SetUserData(const std::string& uid, const std::string& data, int64_t version) {
    std::lock_guard lock(mLock);
    Statement s(mDb, "UPDATE accounts SET data = ?, version = ? WHERE uid = ?");
    s.Bind(data).Bind(version).Bind(uid).Step();
    return s.Changes() == 1;
}

bool RewardStore::SetRobloxId(const std::string& uid, const std::string& robloxId) {
    std::lock_guard lock(mLock);
    Statement s(mDb, "UPDATE accounts SET roblox_id = ? WHERE uid = ?");
    s.Bind(robloxId).Bind(uid).Step();
    return s.Changes() == 1;
}

// The checks run in a fixed order, so a player who already has an inviter gets AlreadyInvited even
// for their own or an unknown code.
InviteResult RewardStore::SetInvite(const std::string& uid, const std::string& code) {
    std::lock_guard lock(mLock);
    std::optional<RewardAccount> me = Find(uid);
    if (!me) return InviteResult::UnknownUser;
    if (!me->whoInvite.empty()) return InviteResult::AlreadyInvited;
    if (code == me->inviteCode) return InviteResult::OwnCode;
    Statement owner(mDb, "SELECT 1 FROM accounts WHERE invite_code = ?");
    owner.Bind(code);
    if (!owner.Step()) return InviteResult::UnknownCode;
    // The test for an empty who_invite is repeated in the update, so an invitation stored through
    // another connection since Find is not overwritten.
    Statement s(mDb, "UPDATE accounts SET who_invite = ? WHERE uid = ? AND who_invite = ''");
    s.Bind(code).Bind(uid).Step();
    return s.Changes() == 1 ? InviteResult::Accepted : InviteResult::AlreadyInvited;
}

std::vector<RewardInvitee> RewardStore::Invited(const std::string& code) {
    std::lock_guard lock(mLock);
    std::vector<RewardInvitee> out;
    // An empty who_invite means no inviter, so without this test an empty code would list the
    // players nobody invited.
    if (code.empty()) return out;
    Statement s(mDb, "SELECT orvane_id, level FROM accounts WHERE who_invite = ? ORDER BY index_id");
    s.Bind(code);
    while (s.Step()) out.push_back({s.Text(0), s.Int(1)});
    return out;
}

int64_t RewardStore::Rank(const std::string& uid) {
    std::lock_guard lock(mLock);
    // Counts the accounts with a strictly higher level, so equal levels share a rank: levels 10,
    // 7, 7 and 3 rank 1, 2, 2 and 4. An unknown uid yields no row and gives 0.
    Statement s(mDb, "SELECT 1 + (SELECT COUNT(*) FROM accounts o WHERE o.level > a.level) FROM accounts a WHERE a.uid = ?");
    s.Bind(uid);
    return s.Step() ? s.Int(0) : 0;
}

// Accounts that used the deleted player's code keep it in who_invite, because only this one row is
// touched.
bool RewardStore::DeleteUser(const std::string& uid, const std::string& orvaneId) {
    std::lock_guard lock(mLock);
    Statement s(mDb, "DELETE FROM accounts WHERE uid = ? AND orvane_id = ?");
    s.Bind(uid).Bind(orvaneId).Step();
    return s.Changes() == 1;
}

size_t RewardStore::AccountCount() {
    std::lock_guard lock(mLock);
    Statement s(mDb, "SELECT COUNT(*) FROM accounts");
    return s.Step() ? size_t(s.Int(0)) : 0;
}

}  // namespace lg::reward
