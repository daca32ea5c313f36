#include "MMO/Net/MMOAPIRequestUnit.h"

#include <nlohmann/json.hpp>

#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Crypto/CipherError.h"
#include "Engine/Net/HttpSystem.h"
#include "Engine/Storage/JsonStoreFile.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Net/MMOEncrypt.h"

namespace lg {

void MMOAPIRequestUnit::Begin(const MMORequestBase& pRequest, DataReader pReader, std::function<void(int)> pErrorCallback) {
    mApiName = pRequest.APIName();
    std::string json = pRequest.RequestJson();
    mDelError = std::move(pErrorCallback);
    mReader = std::move(pReader);
    mIsRunning = true;
    mElapsed = 0;
    RequestURL = pRequest.RequestURL();
    std::string body;
    try {
        body = MMOEncrypt::AESEncrypt(json);
    } catch (const CipherError& e) {
        // The module's keys are broken: nothing can be sent. The error comes
        // in the next frame, as any other would, never inside the send.
        Log::Error("Reward service: the {} request could not be enciphered: {}", mApiName, e.what());
        mPendingError = 0;
        return;
    }
    PostRequest(RequestURL, std::move(body));
}

void MMOAPIRequestUnit::PostRequest(const std::string& pUrl, std::string pPostBytes) {
    HttpClient* client = HttpSystem::Current();
    if (!client) {
        mPendingError = 0;
        return;
    }
    const MMOConstConfig& config = MMOConstConfig::Instance();
    HttpRequest request;
    request.url = pUrl;
    request.method = config.RequestMethod;
    request.headers.push_back({config.RequestHeaderName, config.RequestHeaderValue});
    request.body = std::move(pPostBytes);
    request.maxResponseBytes = kMaxReplyBytes;
    Handle<MMOAPIRequestUnit> self(this);
    mHttpId = client->Send(std::move(request), [self](HttpResponse& r) {
        if (MMOAPIRequestUnit* unit = self.Get()) unit->OnReply(r);
    });
}

void MMOAPIRequestUnit::OnReply(HttpResponse& pResponse) {
    mHttpId = 0;
    if (mEnded) return;
    Log::Debug("Reward service: {} answered with HTTP status {}", mApiName, pResponse.status);
    if (pResponse.outcome != HttpOutcome::Success) {
        // No answer at all is what an offline player meets every time: a
        // warning. An answer that refuses or breaks the protocol is an error.
        if (pResponse.outcome == HttpOutcome::ConnectionError)
            Log::Warn("Reward service: {} got no answer: {}", mApiName, pResponse.error);
        else
            Log::Error("Reward service: {} failed ({}): {}", mApiName, HttpOutcomeName(pResponse.outcome),
                       pResponse.error);
        Fail(pResponse.outcome == HttpOutcome::DataError ? kErrorBadReply : int(pResponse.status));
        return;
    }
    std::string plain;
    try {
        plain = MMOEncrypt::AESDecrypt(pResponse.body);
    } catch (const CipherError& e) {
        Log::Error("Reward service: the {} reply could not be deciphered: {}", mApiName, e.what());
        Fail(kErrorBadReply);
        return;
    }
    std::string why;
    std::optional<APIRespond<nlohmann::json>> envelope = ReadEnvelope(plain, why);
    if (!envelope) {
        Log::Error("Reward service: the {} reply is not readable: {}", mApiName, why);
        Fail(kErrorBadReply);
        return;
    }
    if (envelope->status != 1) {
        Fail(envelope->status);
        return;
    }
    std::function<void()> deliver;
    if (!mReader(envelope->data, why, deliver)) {
        Log::Error("Reward service: the {} reply's data is not readable: {}", mApiName, why);
        Fail(kErrorBadReply);
        return;
    }
    mEnded = true;
    mIsRunning = false;
    RunCallback(deliver, "reply");
    Over();
}

void MMOAPIRequestUnit::Fail(int pCode) {
    if (mEnded) return;
    mEnded = true;
    mIsRunning = false;
    if (mDelError) RunCallback([this, pCode] { mDelError(pCode); }, "error");
    Over();
}

void MMOAPIRequestUnit::RunCallback(const std::function<void()>& pCall, const char* pWhich) {
    if (!pCall) return;
    try {
        pCall();
    } catch (const std::exception& e) {
        Log::Error("Reward service: the {} {} callback failed: {}", mApiName, pWhich, e.what());
    } catch (...) {
        Log::Error("Reward service: the {} {} callback failed", mApiName, pWhich);
    }
}

void MMOAPIRequestUnit::OnUpdate() {
    if (mPendingError) {
        Fail(*mPendingError);
        return;
    }
    if (!mIsRunning) return;
    mElapsed += Time::UnscaledDelta();
    if (mElapsed >= kTimeout) Timeout();
}

void MMOAPIRequestUnit::Timeout() {
    if (mEnded) return;
    if (HttpClient* client = HttpSystem::Current(); client && mHttpId) client->Cancel(mHttpId);
    mHttpId = 0;
    Log::Debug("Reward service: {} timed out", mApiName);
    Fail(kErrorTimeout);
}

void MMOAPIRequestUnit::Over() {
    mIsRunning = false;
    if (DelOver) {
        // Taken first: the manager destroys the unit in answer.
        auto over = std::move(DelOver);
        DelOver = nullptr;
        over(this);
    }
}

void MMOAPIRequestUnit::OnDestroy() {
    // A unit destroyed in flight (its world ending) drops its exchange.
    if (!mHttpId) return;
    if (World* world = World::Current())
        if (HttpSystem* http = world->FindSystem<HttpSystem>()) http->Client().Cancel(mHttpId);
    mHttpId = 0;
}

}  // namespace lg
