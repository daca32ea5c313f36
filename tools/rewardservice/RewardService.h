#pragma once
// The local reward service: every API of the reward module's web protocol
// over HTTP on 127.0.0.1 (never another address), speaking the same
// ciphers, with one account per user id in a RewardStore. It runs on
// threads of its own; tests start it in-process, lg_rewardservice as a
// program. It logs no body, key or user id.
//
// A request: the body is the Base64 of the AES cipher text of a JSON object
// with "uid" and "gameID" and the API's own keys. The answer is the same
// form of {"status", "error_msg", "data"}: status 1 with the API's data, or
// 0 with a message when the service refuses. A request it cannot read (no
// header, not deciphered, not an object) gets HTTP 400; an unknown API 404.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "tools/rewardservice/RewardFaults.h"
#include "tools/rewardservice/RewardServiceSettings.h"
#include "tools/rewardservice/RewardStore.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace lg::reward {

/// One request as the service decoded it.
struct RewardJournalEntry {
    std::string api;        // its role (RewardApiRole)
    nlohmann::json request;  // the deciphered JSON object
};

class RewardService {
public:
    RewardService(RewardServiceSettings settings, const std::string& dbPath = ":memory:");
    ~RewardService();
    RewardService(const RewardService&) = delete;
    RewardService& operator=(const RewardService&) = delete;

    /// Listens on 127.0.0.1:`port` (0: a free port); the port, or 0 when it
    /// cannot bind.
    int Start(int port = 0);
    void Stop();
    int Port() const { return mPort; }
    /// "http://127.0.0.1:<port>/": the module's service address.
    std::string Url() const;

    void SetFaults(RewardFaults faults);
    void ClearFaults() { SetFaults({}); }

    std::vector<RewardJournalEntry> Journal() const;
    void ClearJournal();
    /// Requests answered so far (any answer, faults included).
    int Answered() const { return mAnswered; }

    RewardStore& Store() { return mStore; }
    const RewardServiceSettings& Settings() const { return mSettings; }

private:
    void Handle(const httplib::Request& req, httplib::Response& res);
    nlohmann::json Dispatch(RewardApi api, const nlohmann::json& request, const RewardFaults& faults);
    void ShutConnections(int remotePort);
    bool Sleep(int ms);

    RewardServiceSettings mSettings;
    RewardStore mStore;
    std::unique_ptr<httplib::Server> mServer;
    std::thread mThread;
    std::atomic<bool> mListenReturned{false};
    int mPort = 0;

    mutable std::mutex mLock;
    RewardFaults mFaults;
    std::vector<RewardJournalEntry> mJournal;
    std::condition_variable mWake;
    bool mStopping = false;
    std::atomic<int> mAnswered{0};
};

}  // namespace lg::reward
