/*
 * Runs an HTTP server on loopback that deciphers a request, applies it to the account store and
 * enciphers the answer. Start binds the port and listens on mThread; server workers then enter
 * Handle, which applies the configured faults, checks and journals the request and lets Dispatch
 * do the work. Since workers run beside the owner's thread, mLock guards the faults, the journal
 * and the stopping flag. Stop must wake sleeping handlers and close connections before it joins
 * the thread.
 */
#include "tools/rewardservice/RewardService.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <charconv>
#include <chrono>

#include "Engine/Crypto/CipherError.h"
#include "Engine/Json/JsonRead.h"
#include "MMO/Net/MMOEncrypt.h"

namespace lg::reward {
namespace {

using Json = nlohmann::json;
constexpr size_t kJournalLimit = 100;  // uploads carry the whole cloud copy
constexpr size_t kMaxRequestBytes = size_t(32) << 20;

Json Refuse(const std::string& message) { return Json{{"status", 0}, {"error_msg", message}}; }
Json Accept(Json data) { return Json{{"status", 1}, {"error_msg", ""}, {"data", std::move(data)}}; }

// The pointer refers into `request`, so it is valid only while that object lives unchanged. A
// missing key and a value that is not a string both give null.
const std::string* TextField(const Json& request, const char* key) {
    auto it = request.find(key);
    return it != request.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

// The whole text must be one number: "12" gives 12 and "-5" gives -5, while "", "12a", " 12" and
// values beyond 64 bits give nullopt.
std::optional<int64_t> DecimalText(const std::string& text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// index_id goes out as text although the store keeps it as a number.
Json LoginData(const RewardAccount& a) {
    return Json{{"index_id", std::to_string(a.indexId)}, {"user_id", a.userId},   {"invite_code", a.inviteCode},
                {"who_invite", a.whoInvite},             {"data", a.data},         {"level", a.level},
                {"roblox_id", a.robloxId},               {"orvane_id", a.orvaneId}, {"version", a.version}};
}

// The stand-in of another installation's save file.
constexpr const char* kForeignSave = R"({"format":"lineguard-save","version":1,"records":{}})";

}  // namespace

RewardService::RewardService(RewardServiceSettings settings, const std::string& dbPath)
    : mSettings(std::move(settings)), mStore(dbPath) {}

RewardService::~RewardService() { Stop(); }

std::string RewardService::Url() const { return "http://127.0.0.1:" + std::to_string(mPort) + "/"; }

// A second call while the server exists returns the port already in use and ignores the argument.
// An unsupported request method gives 0, like a failed bind, and leaves no server behind, so Start
// can be called again.
int RewardService::Start(int port) {
    if (mServer) return mPort;
    mServer = std::make_unique<httplib::Server>();
    mStopping = false;
    // Small answers go out at once instead of waiting for the client's
    // delayed acknowledgement (accepted sockets take this from the listener).
    mServer->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    });
    mServer->set_payload_max_length(kMaxRequestBytes);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
    // The pattern takes any path; Handle picks the API from the last segment. Only the configured
    // method is registered.
    const std::string pattern = R"(/(.*))";
    const std::string& m = mSettings.RequestMethod;
    if (m == "POST") mServer->Post(pattern, handler);
    else if (m == "PUT") mServer->Put(pattern, handler);
    else if (m == "PATCH") mServer->Patch(pattern, handler);
    else if (m == "DELETE") mServer->Delete(pattern, handler);
    else if (m == "GET") mServer->Get(pattern, handler);
    else {
        mServer.reset();
        return 0;
    }
    // bind_to_any_port returns the chosen port, or a negative number on failure. That number lands
    // in mPort, which is why the failure branch sets it back to 0.
    bool bound = port == 0 ? (mPort = mServer->bind_to_any_port("127.0.0.1")) > 0
                           : mServer->bind_to_port("127.0.0.1", port) && (mPort = port) > 0;
    if (!bound) {
        mServer.reset();
        mPort = 0;
        return 0;
    }
    // Cleared before the thread starts, so that the wait below also ends when listening fails at
    // once and is_running() never turns true.
    mListenReturned = false;
    mThread = std::thread([this] {
        mServer->listen_after_bind();
        mListenReturned = true;
    });
    // The server's stop is lost if it comes before the listening loop has
    // begun (the loop would then wait for connections for ever): Start
    // returns once it runs.
    while (!mServer->is_running() && !mListenReturned) std::this_thread::sleep_for(std::chrono::microseconds(100));
    return mPort;
}

// The order matters: waiting handlers are released first, then the server is told to stop, then
// open connections are shut so that workers blocked on them return. The server object is destroyed
// only after the join, because mThread is still inside it until then. Calling this without a
// running server does nothing, so the destructor may follow an explicit Stop.
void RewardService::Stop() {
    if (!mServer) return;
    {
        // Setting the flag under the lock keeps a handler in Sleep from missing the wake-up
        // between testing mStopping and starting to wait.
        std::lock_guard lock(mLock);
        mStopping = true;
    }
    mWake.notify_all();
    mServer->stop();
    // Connections a client keeps open would hold the workers until their
    // keep-alive time ends.
    ShutConnections(-1);
    if (mThread.joinable()) mThread.join();
    mServer.reset();
}

void RewardService::SetFaults(RewardFaults faults) {
    std::lock_guard lock(mLock);
    mFaults = std::move(faults);
}

std::vector<RewardJournalEntry> RewardService::Journal() const {
    std::lock_guard lock(mLock);
    return mJournal;
}

void RewardService::ClearJournal() {
    std::lock_guard lock(mLock);
    mJournal.clear();
}

// True when the full time has passed, false when Stop ended the wait early. The predicate also
// covers spurious wake-ups and a stop that came before the wait began.
bool RewardService::Sleep(int ms) {
    std::unique_lock lock(mLock);
    return !mWake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return mStopping; });
}

void RewardService::ShutConnections(int remotePort) {
    // httplib gives a handler no socket: find the ones of this service's
    // port (whose far end is `remotePort`, or any) and shut them.
    rlimit limit{};
    // Descriptors are numbered below the soft limit, which bounds the scan. An unlimited or very
    // large limit is cut to 65536 to keep the loop short.
    getrlimit(RLIMIT_NOFILE, &limit);
    int last = limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > 65536 ? 65536 : int(limit.rlim_cur);
    for (int fd = 0; fd < last; ++fd) {
        sockaddr_in local{}, peer{};
        socklen_t length = sizeof local;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET) continue;
        length = sizeof peer;
        // The listening socket has no peer, so it fails here and stays open.
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        // The local port must be the service's. A client in the same process has mPort as its far
        // end instead, so its own socket is not matched.
        if (ntohs(local.sin_port) == mPort && (remotePort < 0 || ntohs(peer.sin_port) == remotePort))
            shutdown(fd, SHUT_RDWR);
    }
}

void RewardService::Handle(const httplib::Request& req, httplib::Response& res) {
    // The destructor counts the request on whichever return is taken, so Answered() rises only
    // once the handler has finished.
    struct Count {
        std::atomic<int>& n;
        ~Count() { ++n; }
    } count{mAnswered};

    // For "/a/b" the name is "b".
    std::string name = req.path.substr(req.path.rfind('/') + 1);
    RewardFaults faults;
    {
        // The faults are copied once, so a SetFaults call during a delay does not change a request
        // already under way. With no match the copy keeps its defaults, which mean no fault.
        std::lock_guard lock(mLock);
        if (mFaults.api.empty() || mFaults.api == name) faults = mFaults;
    }
    // A delay can be combined with the faults below it. Among those, dropConnection wins over
    // httpStatus, and httpStatus over garbageBody; none of the three reaches the journal or the
    // store.
    if (faults.delayMs > 0 && !Sleep(faults.delayMs)) return;
    if (faults.dropConnection) {
        // The client gets no answer at all.
        ShutConnections(req.remote_port);
        return;
    }
    if (faults.httpStatus != 0) {
        res.status = faults.httpStatus;
        return;
    }
    if (faults.garbageBody) {
        res.set_content("this is not a cipher text!", "text/plain");
        return;
    }

    std::optional<RewardApi> api = mSettings.ApiNamed(name);
    if (!api) {
        res.status = 404;
        return;
    }
    if (req.get_header_value(mSettings.RequestHeaderName) != mSettings.RequestHeaderValue) {
        res.status = 400;
        return;
    }
    MMOCipherKeys keys{mSettings.AesKey, mSettings.AesIV, ""};
    Json request;
    // Text that cannot be deciphered and text that is not JSON both end up as a null value, which
    // the object test below turns into a 400.
    try {
        std::string why;
        request = ParseJson(MMOEncrypt::AESDecrypt(req.body, keys), why).value_or(Json());
    } catch (const CipherError&) {
        request = Json();
    }
    if (!request.is_object()) {
        res.status = 400;
        return;
    }
    {
        // The oldest entry makes room for the new one. Recording happens before Dispatch, so
        // requests the service goes on to refuse are in the journal too.
        std::lock_guard lock(mLock);
        if (mJournal.size() >= kJournalLimit) mJournal.erase(mJournal.begin());
        mJournal.push_back({RewardApiRole(*api), request});
    }

    Json answer;
    // This fault skips Dispatch and leaves the store untouched. missingData acts after Dispatch,
    // so the change is stored although the client receives no data.
    if (faults.serviceStatus) {
        answer = Json{{"status", *faults.serviceStatus}, {"error_msg", "refused by a fault switch"}};
    } else {
        // Errors thrown by the store become an ordinary refusal with status 0 instead of escaping
        // into the HTTP library.
        try {
            answer = Dispatch(*api, request, faults);
        } catch (const std::exception& e) {
            answer = Refuse(std::string("the service failed: ") + e.what());
        }
        if (faults.missingData) answer.erase("data");
    }
    // The replace handler substitutes invalid UTF-8 in stored texts; the default handler would
    // throw here, outside the try block above.
    res.set_content(MMOEncrypt::AESEncrypt(answer.dump(-1, ' ', false, Json::error_handler_t::replace), keys),
                    "text/plain");
}

// Login comes first because it may create the account; the other requests need one that exists.
// Refusals are returned as answers, while store failures travel as exceptions to Handle.
Json RewardService::Dispatch(RewardApi api, const Json& request, const RewardFaults& faults) {
    const std::string* uid = TextField(request, "uid");
    const std::string* gameId = TextField(request, "gameID");
    if (!uid || uid->empty() || !gameId || gameId->empty()) return Refuse("the request names no user or game");
    if (api == RewardApi::Login) {
        Json data = LoginData(mStore.LoginOrCreate(*uid, *gameId));
        if (faults.foreignCloudCopy) {
            // Only the answer is altered, not the stored account: a stored version of 7 is sent as
            // 1000007.
            data["data"] = MMOEncrypt::MD5Encrypt(kForeignSave, {"", "", mSettings.ForeignDesKey});
            data["version"] = data["version"].get<int64_t>() + 1000000;
        }
        return Accept(std::move(data));
    }
    if (!mStore.Find(*uid)) return Refuse("no such user");
    switch (api) {
        // Answered above; listed so that the switch names each API.
        case RewardApi::Login: break;
        case RewardApi::SetLevel: {
            const std::string* level = TextField(request, "level");
            // The level arrives as text: "12" is accepted, the JSON number 12 is refused.
            std::optional<int64_t> value = level ? DecimalText(*level) : std::nullopt;
            if (!value) return Refuse("level must be a decimal text");
            mStore.SetLevel(*uid, *value);
            return Accept("");
        }
        case RewardApi::SetUserData: {
            const std::string* data = TextField(request, "data");
            // Unlike the level, the version must be a JSON integer; "3" and 3.0 are both refused.
            auto version = request.find("version");
            if (!data || version == request.end() || !version->is_number_integer())
                return Refuse("data must be a text and version a whole number");
            mStore.SetUserData(*uid, *data, version->get<int64_t>());
            return Accept("");
        }
        case RewardApi::SetInvite: {
            const std::string* code = TextField(request, "code");
            if (!code || code->empty()) return Refuse("no invitation code");
            switch (mStore.SetInvite(*uid, *code)) {
                case InviteResult::Accepted: return Accept("");
                case InviteResult::UnknownUser: return Refuse("no such user");
                case InviteResult::UnknownCode: return Refuse("no player has this code");
                case InviteResult::OwnCode: return Refuse("a player cannot invite themselves");
                case InviteResult::AlreadyInvited: return Refuse("this player has entered a code already");
            }
            return Refuse("refused");
        }
        case RewardApi::InviteProgress: {
            const std::string* code = TextField(request, "code");
            if (!code) return Refuse("no invitation code");
            Json users = Json::array();
            // A code nobody has used gives an empty list, which is still an accepted answer.
            for (const RewardInvitee& i : mStore.Invited(*code)) users.push_back({{"orvaneID", i.orvaneId}, {"level", i.level}});
            return Accept(Json{{"allUser", std::move(users)}});
        }
        case RewardApi::QueryRank: return Accept(Json{{"rank", mStore.Rank(*uid)}});
        case RewardApi::DeleteUser: {
            // Both the uid and this id must belong to the same account, so a wrong id deletes
            // nothing.
            const std::string* id = TextField(request, "orvane_id");
            if (!id || !mStore.DeleteUser(*uid, *id)) return Refuse("no account of this user has that id");
            return Accept("");
        }
        case RewardApi::SetRobloxID: {
            const std::string* id = TextField(request, "robloxId");
            if (!id) return Refuse("robloxId must be a text");
            mStore.SetRobloxId(*uid, *id);
            return Accept("");
        }
    }
    return Refuse("unknown request");
}

}  // namespace lg::reward
