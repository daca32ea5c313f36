#pragma once
// One exchange with the reward web service: a component on the request
// manager's object that sends one enciphered request, reads the enciphered
// envelope {status, error_msg, data} of the reply, and counts a time-out of
// 15 seconds of unscaled time while the request is in flight.
//
// Every request ends in exactly one callback: the reply callback with the
// data when the status is 1, or the error callback with
//   -1 (kErrorTimeout)    no reply within the time-out;
//   -2 (kErrorBadReply)   a reply that was too large, could not be
//                         deciphered, or was not the envelope or its data;
//    0                    no answer at all (refused, cut off, unreachable);
//   the HTTP status       an answer with a status that is not 2xx;
//   the envelope status   a refusal by the service (any status but 1).
// A callback that throws ends the request all the same (logged, no second
// callback). The unit ends with Over(), which tells the manager; the manager
// destroys it, which takes effect at the end of the frame, never inside the
// unit's own callback. No body, key or user id is ever logged.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Net/HttpClient.h"
#include "MMO/Net/MMORequests.h"
#include "MMO/Net/MMORespond.h"

namespace lg {

class MMOAPIRequestUnit : public Component {
public:
    static constexpr float kTimeout = 15.0f;
    static constexpr int kErrorTimeout = -1;
    static constexpr int kErrorBadReply = -2;
    /// The largest reply read; a login reply carries the whole cloud save.
    static constexpr size_t kMaxReplyBytes = size_t(8) << 20;

    /// The reply envelope: {"status", "error_msg", "data"}.
    template <typename T>
    struct APIRespond {
        int status = 0;
        std::string error_msg;  // kept as it came; never shown or logged
        T data{};
    };
    /// The envelope of a deciphered reply; nothing, with `why`, when the text
    /// is not a JSON object (or nests deeper than kMaxReplyDepth) or its
    /// status is not a whole number. A missing status reads as 0 (a
    /// refusal), a missing data as null. `why` never quotes the text.
    static std::optional<APIRespond<nlohmann::json>> ReadEnvelope(std::string_view pText, std::string& why);
    static constexpr int kMaxReplyDepth = 64;

    /// Called once when the unit ends.
    std::function<void(MMOAPIRequestUnit*)> DelOver;
    std::string RequestURL;

    template <typename TRequest, typename TRespond>
    void SendRequest(const TRequest& pRequestData,
                     std::type_identity_t<std::function<void(const TRespond&)>> pRespondCallback,
                     std::function<void(int)> pErrorCallback) {
        DataReader reader = [callback = std::move(pRespondCallback)](const nlohmann::json& pData, std::string& pError,
                                                                     std::function<void()>& pDeliver) {
            TRespond respond{};
            if (!ReadRespond(pData, respond, pError)) return false;
            if (callback) pDeliver = [callback, respond = std::move(respond)] { callback(respond); };
            return true;
        };
        Begin(pRequestData, std::move(reader), std::move(pErrorCallback));
    }

    /// The time-out: the exchange is dropped (a later reply changes
    /// nothing), the error callback gets -1, and the unit ends.
    void Timeout();
    void Over();

    bool IsRunning() const { return mIsRunning; }
    float Elapsed() const { return mElapsed; }
    const std::string& APIName() const { return mApiName; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    using DataReader = std::function<bool(const nlohmann::json&, std::string&, std::function<void()>&)>;

    void Begin(const MMORequestBase& pRequest, DataReader pReader, std::function<void(int)> pErrorCallback);
    /// Sends `pPostBytes` to `pUrl`; the reply comes back through OnReply.
    void PostRequest(const std::string& pUrl, std::string pPostBytes);
    void OnReply(HttpResponse& pResponse);
    /// Ends the request with the error callback.
    void Fail(int pCode);
    /// Runs one of the caller's callbacks; a throw is logged and goes no further.
    void RunCallback(const std::function<void()>& pCall, const char* pWhich);

    bool mIsRunning = false;
    bool mEnded = false;
    float mElapsed = 0;
    std::function<void(int)> mDelError;
    DataReader mReader;
    std::string mApiName;
    HttpClient::RequestId mHttpId = 0;
    std::optional<int> mPendingError;  // a request that could not even be sent
};

}  // namespace lg
