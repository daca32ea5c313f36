/*
 * Runs HTTP requests through one libcurl multi handle. Send stores a Transfer under a new id and
 * either gives its easy handle to libcurl or queues a failure in mDone. Poll lets libcurl work,
 * has Finish turn ended transfers into queued responses, then delivers the queue. The map entry
 * decides whether a callback is still owed: Cancel erases it, and Poll skips a queued response
 * that has none. Nothing here is locked, so calls on one client must not overlap across threads.
 */
#include "Engine/Net/HttpClient.h"


#include <exception>
#include <mutex>

#include "Engine/Core/Log.h"
#include "Engine/Net/CurlLibrary.h"

namespace lg {
namespace {

bool IsToken(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!(c >= 'A' && c <= 'Z')) return false;
    return true;
}

// A line break inside a name or value would start another header line, and a zero byte would cut
// the C string handed to libcurl.
bool IsHeaderText(const std::string& s) {
    for (char c : s)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}

}  // namespace

const char* HttpOutcomeName(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Success: return "success";
        case HttpOutcome::ConnectionError: return "connection error";
        case HttpOutcome::ProtocolError: return "protocol error";
        case HttpOutcome::DataError: return "data error";
    }
    return "unknown";
}

// Everything libcurl points into while a request runs. It lives on the heap, so its address stays
// the same when the map grows or rehashes.
struct HttpClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string reply;
    size_t cap = 0;
    bool overCap = false;
    char error[CURL_ERROR_SIZE] = {};
    Callback done;

    // The easy handle goes first because it still refers to the header list. It must already be
    // out of the multi handle by then.
    ~Transfer() {
        if (easy) Curl()->easy_cleanup(easy);
        if (headers) Curl()->slist_free_all(headers);
    }

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        if (t->reply.size() + n > t->cap) {
            t->overCap = true;
            return 0;  // aborts the transfer with a write error
        }
        t->reply.append(data, n);
        return n;
    }
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // libcurl wants easy handles removed before they are cleaned up, and the multi handle cleaned
    // up last.
    for (auto& [id, t] : mTransfers)
        if (mMulti && t->easy) Curl()->multi_remove_handle(static_cast<CURLM*>(mMulti), t->easy);
    mTransfers.clear();
    if (mMulti) Curl()->multi_cleanup(static_cast<CURLM*>(mMulti));
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback done) {
    RequestId id = mNextId++;
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->done = std::move(done);
    t->cap = request.maxResponseBytes;
    t->body = std::move(request.body);
    Transfer& tr = *t;
    // Stored before anything can fail, because Poll delivers a response only for an id found in
    // the map.
    mTransfers.emplace(id, std::move(t));

    // Queues the failure instead of calling back, so the callback never runs inside Send and the
    // caller has the id first.
    auto failAtOnce = [&](const char* why) {
        HttpResponse r;
        r.outcome = HttpOutcome::ConnectionError;
        r.error = why;
        mDone.emplace_back(id, std::move(r));
        return id;
    };
    // libcurl is loaded and started with the first request.
    if (!mMulti && !mTriedStart) {
        // Set before the attempt, so a failed start is tried and logged once per client and later
        // requests just fail.
        mTriedStart = true;
        if (const CurlLibrary* curl = Curl()) mMulti = curl->multi_init();
        if (!mMulti && Curl()) Log::Error("HTTP: libcurl could not start; requests will fail");
    }
    if (!mMulti) return failAtOnce("libcurl is not running");
    if (!IsToken(request.method)) return failAtOnce("the request method is not an upper-case word");
    tr.easy = Curl()->easy_init();
    if (!tr.easy) return failAtOnce("libcurl could not make a request");

    CURL* e = tr.easy;
    // Lets Poll get from a finished easy handle back to its Transfer.
    Curl()->easy_setopt(e, CURLOPT_PRIVATE, &tr);
    Curl()->easy_setopt(e, CURLOPT_URL, request.url.c_str());
    Curl()->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl()->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    Curl()->easy_setopt(e, CURLOPT_ERRORBUFFER, tr.error);
    Curl()->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    Curl()->easy_setopt(e, CURLOPT_WRITEDATA, &tr);
    Curl()->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(tr.cap));
    if (request.timeoutMs > 0) Curl()->easy_setopt(e, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    if (request.method == "GET" && tr.body.empty()) {
        Curl()->easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
        // libcurl does not copy this body, so it is read from the Transfer, which outlives the
        // send. The explicit size keeps zero bytes in the body intact.
        Curl()->easy_setopt(e, CURLOPT_POSTFIELDS, tr.body.data());
        Curl()->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(tr.body.size()));
        // POSTFIELDS makes the request a POST; this replaces only the method word, so a PUT, or a
        // GET with a body, is sent the same way.
        if (request.method != "POST") Curl()->easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // No "Expect: 100-continue" round trip before larger bodies.
    tr.headers = Curl()->slist_append(tr.headers, "Expect:");
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || !IsHeaderText(name) || !IsHeaderText(value) || name.find(':') != std::string::npos)
            return failAtOnce("a request header is not a single line");
        tr.headers = Curl()->slist_append(tr.headers, (name + ": " + value).c_str());
    }
    Curl()->easy_setopt(e, CURLOPT_HTTPHEADER, tr.headers);
    if (Curl()->multi_add_handle(static_cast<CURLM*>(mMulti), e) != CURLM_OK) {
        // The pointer is cleared so that ~Transfer does not clean up the same handle again.
        Curl()->easy_cleanup(e);
        tr.easy = nullptr;
        return failAtOnce("libcurl could not take the request");
    }
    return id;
}

void HttpClient::Cancel(RequestId id) {
    auto it = mTransfers.find(id);
    if (it == mTransfers.end()) return;
    if (mMulti && it->second->easy) Curl()->multi_remove_handle(static_cast<CURLM*>(mMulti), it->second->easy);
    mTransfers.erase(it);
}

// Builds the response but leaves the Transfer in the map, so the request still counts as in
// flight, and can be cancelled, until Poll delivers it. The cap is tested before the curl code
// because an abort by Write also arrives as an error code.
void HttpClient::Finish(Transfer& t, int curlResult) {
    HttpResponse r;
    Curl()->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    auto code = static_cast<CURLcode>(curlResult);
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        r.outcome = HttpOutcome::DataError;
        r.error = "the reply is larger than " + std::to_string(t.cap) + " bytes";
    } else if (code != CURLE_OK) {
        r.outcome = HttpOutcome::ConnectionError;
        r.error = t.error[0] ? t.error : Curl()->easy_strerror(code);
    } else if (r.status >= 200 && r.status < 300) {
        r.outcome = HttpOutcome::Success;
        r.body = std::move(t.reply);
    } else {
        r.outcome = HttpOutcome::ProtocolError;
        r.error = "HTTP status " + std::to_string(r.status);
    }
    Curl()->multi_remove_handle(static_cast<CURLM*>(mMulti), t.easy);
    mDone.emplace_back(t.id, std::move(r));
}

void HttpClient::Poll() {
    // A callback that calls Poll returns here at once, so deliveries do not nest.
    if (mTransfers.empty() || mPolling) return;
    mPolling = true;
    if (mMulti) {
        auto* multi = static_cast<CURLM*>(mMulti);
        int running = 0;
        Curl()->multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = Curl()->multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            Curl()->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // The result is passed by value because Finish removes the handle, after which msg is
            // no longer valid.
            if (t) Finish(*t, msg->data.result);
        }
    }
    // Callbacks run after libcurl is done with its lists, one request at a
    // time; a request cancelled by an earlier callback is skipped.
    std::vector<std::pair<RequestId, HttpResponse>> done;
    // Callbacks may call Send, which can add to mDone; the swap keeps this loop's list fixed and
    // leaves new failures for the next Poll.
    done.swap(mDone);
    for (auto& [id, response] : done) {
        auto it = mTransfers.find(id);
        if (it == mTransfers.end()) continue;
        std::unique_ptr<Transfer> t = std::move(it->second);
        mTransfers.erase(it);
        Callback callback = std::move(t->done);
        // The entry and its curl handle are gone before the callback runs, so inside it the id is
        // no longer in flight and cancelling it does nothing.
        t.reset();
        if (!callback) continue;
        try {
            callback(response);
        } catch (const std::exception& e) {
            Log::Error("HTTP: a completion callback failed: {}", e.what());
        } catch (...) {
            Log::Error("HTTP: a completion callback failed");
        }
    }
    mPolling = false;
}

void HttpClient::Wait(int ms) {
    WaitForNetwork(ms);
    Poll();
}

void HttpClient::WaitForNetwork(int ms) {
    // A queued response needs a Poll, not network activity, so waiting would only delay it.
    if (mTransfers.empty() || !mDone.empty() || !mMulti) return;
    Curl()->multi_poll(static_cast<CURLM*>(mMulti), nullptr, 0, ms, nullptr);
}

}  // namespace lg
