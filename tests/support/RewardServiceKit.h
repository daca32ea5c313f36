#pragma once
// The local reward service for tests: the shipped service settings with the
// tests' own keys, and a raw client that speaks the protocol by hand. Only
// for suites that link the service (lg_rewardservice_core).

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "Engine/Core/World.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/HttpSystem.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Net/MMOEncrypt.h"
#include "tools/rewardservice/RewardService.h"

namespace lg::test {

/// The web keys both sides use in tests (never the module's own).
inline const MMOCipherKeys kTestWebKeys{"testaeskeyabcdef", "1234567890123456", "testdesk"};

inline reward::RewardServiceSettings TestServiceSettings() {
    std::string error;
    std::optional<reward::RewardServiceSettings> s =
        reward::RewardServiceSettings::Read(reward::RewardServiceSettings::DefaultFile(), error);
    EXPECT_TRUE(s) << error;
    reward::RewardServiceSettings settings = s.value_or(reward::RewardServiceSettings{});
    settings.AesKey = kTestWebKeys.AesKey;
    settings.AesIV = kTestWebKeys.AesIV;
    settings.ForeignDesKey = "foreignk";
    return settings;
}

/// Steps `world` 1/60 s a frame until `done` holds (true) or `seconds` of real
/// time pass (false); between frames it waits for the network, or a
/// millisecond when nothing is in flight, instead of spinning.
inline bool StepWorldUntil(World& world, const std::function<bool()>& done, double seconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        HttpClient* http = HttpSystem::Current();
        if (http && http->InFlight() > 0) http->WaitForNetwork(5);
        else std::this_thread::sleep_for(std::chrono::milliseconds(1));
        world.Frame(1.0f / 60.0f);
    }
    return true;
}

/// Points the reward module at `service`, with the tests' keys.
inline void UseService(const reward::RewardService& service) {
    MMOConstConfig& config = MMOConstConfig::Instance();
    config.ServerUrl = service.Url();
    config.AesKey = kTestWebKeys.AesKey;
    config.AesIV = kTestWebKeys.AesIV;
    config.DesKey = kTestWebKeys.DesKey;
}

/// One answer of the service, read by hand.
struct RawAnswer {
    HttpOutcome outcome = HttpOutcome::ConnectionError;
    long status = 0;
    std::string body;
    nlohmann::json envelope;  // the deciphered envelope; null when it was none
};

/// Sends `request` (a JSON object) to the API named `api` and waits for the
/// answer (five seconds at most). `header` false leaves the protocol's header out.
inline RawAnswer RawCall(const reward::RewardService& service, const std::string& api, const nlohmann::json& request,
                         bool header = true) {
    HttpClient client;
    HttpRequest r;
    r.url = service.Url() + api;
    r.method = service.Settings().RequestMethod;
    if (header) r.headers.push_back({service.Settings().RequestHeaderName, service.Settings().RequestHeaderValue});
    r.body = MMOEncrypt::AESEncrypt(request.dump(), kTestWebKeys);
    RawAnswer answer;
    bool done = false;
    client.Send(r, [&](HttpResponse& res) {
        answer.outcome = res.outcome;
        answer.status = res.status;
        answer.body = res.body;
        done = true;
    });
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done && std::chrono::steady_clock::now() < end) client.Wait(10);
    if (answer.outcome == HttpOutcome::Success) {
        try {
            answer.envelope = nlohmann::json::parse(MMOEncrypt::AESDecrypt(answer.body, kTestWebKeys));
        } catch (const std::exception&) {
            answer.envelope = nullptr;
        }
    }
    return answer;
}

}  // namespace lg::test
