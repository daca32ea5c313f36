#pragma once
// HTTP requests over libcurl's multi interface, moved on by polling: Poll
// never blocks, and every completion callback runs inside Poll, on the
// thread that polls (the main thread: HttpSystem polls once per frame).
//
// Each request ends in exactly one callback, unless it is cancelled first
// (then in none). A callback may send or cancel requests, this client's
// others included. Only http and https are spoken, redirects are not
// followed, and a reply body larger than the request's cap is cut off and
// reported as a data error. Bodies are never logged.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lg {

struct HttpRequest {
    std::string url;
    std::string method = "POST";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    size_t maxResponseBytes = size_t(1) << 20;
    long timeoutMs = 0;  // 0: none (the caller keeps its own time-out)
};

enum class HttpOutcome {
    Success,          // a 2xx status and the whole body
    ConnectionError,  // no complete answer: refused, reset, cut off, timed out, bad address
    ProtocolError,    // an answer with a status that is not 2xx (redirects are not followed)
    DataError,        // the body broke a limit (larger than the cap)
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::ConnectionError;
    long status = 0;  // the HTTP status; 0 when no answer arrived
    std::string body;
    std::string error;  // the client's own text for a failure (no body, no payload)
};

const char* HttpOutcomeName(HttpOutcome outcome);

class HttpClient {
public:
    using RequestId = uint64_t;  // 0 is no request
    using Callback = std::function<void(HttpResponse&)>;

    HttpClient();
    /// Drops every request in flight without a callback.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts `request`; `done` runs once from a later Poll. A request that
    /// cannot even start (a bad method, no memory) still ends that way.
    RequestId Send(HttpRequest request, Callback done);
    /// Ends the request without a callback; a reply that comes later is dropped.
    void Cancel(RequestId id);
    bool IsInFlight(RequestId id) const { return mTransfers.contains(id); }
    size_t InFlight() const { return mTransfers.size(); }

    /// Moves the transfers on and runs the callbacks of those that ended.
    void Poll();
    /// Waits up to `ms` for network activity, then polls (tools, benchmarks;
    /// never from a frame).
    void Wait(int ms);
    /// Waits up to `ms` for network activity and runs no callback: the next
    /// Poll does (a loop that steps frames and must not spin).
    void WaitForNetwork(int ms);

private:
    struct Transfer;
    void Finish(Transfer& t, int curlResult);

    void* mMulti = nullptr;  // CURLM, made with the first request
    bool mTriedStart = false;
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> mTransfers;
    std::vector<std::pair<RequestId, HttpResponse>> mDone;
    RequestId mNextId = 1;
    bool mPolling = false;
};

}  // namespace lg
