/*
 * Fetches one URL on the calling thread with a libcurl easy handle and turns every way it can end
 * into a result. Write gathers the reply in a Sink on the stack, which works because easy_perform
 * returns only when the transfer is over. The size cap is checked first when the outcome is
 * chosen, since stopping in Write reaches the caller as a plain write error.
 */
#include "Engine/Net/BlockingGet.h"

#include "Engine/Net/CurlLibrary.h"

#include <memory>

namespace lg {
namespace {

struct Sink {
    std::string body;
    size_t maxBytes = 0;
    bool tooLarge = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // A reply of exactly maxBytes passes: with a cap of 10 and 8 bytes held, 2 more fit, while 3
    // more make 11 and stop the transfer.
    if (sink->body.size() + n > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;  // stops the transfer
    }
    sink->body.append(data, n);
    return n;
}

}  // namespace

BlockingGetResult BlockingGet(const std::string& url, const BlockingGetLimits& limits) {
    BlockingGetResult result;
    const CurlLibrary* api = Curl();
    auto cleanup = [api](CURL* c) { api->easy_cleanup(c); };
    std::unique_ptr<CURL, decltype(cleanup)> curl(api ? api->easy_init() : nullptr, cleanup);
    if (!curl) {
        result.error = "cannot start a request";
        return result;
    }
    Sink sink;
    sink.maxBytes = limits.maxBytes;
    CURL* c = curl.get();
    api->easy_setopt(c, CURLOPT_URL, url.c_str());
    api->easy_setopt(c, CURLOPT_PROTOCOLS_STR, limits.schemes.c_str());
    api->easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    api->easy_setopt(c, CURLOPT_TIMEOUT_MS, long(limits.timeout.count()));
    api->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // This refuses a reply whose declared length is over the cap; Write catches one that declares
    // no length.
    api->easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    api->easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
    api->easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    const CURLcode code = api->easy_perform(c);
    long status = 0;
    api->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "the reply is larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        result.error = "no reply within " + std::to_string(limits.timeout.count()) + " ms";
    } else if (code != CURLE_OK) {
        result.error = api->easy_strerror(code);
    } else if (status >= 400) {
        result.error = "the server answered " + std::to_string(status);
    } else {
        result.ok = true;
        result.body = std::move(sink.body);
    }
    return result;
}

}  // namespace lg
