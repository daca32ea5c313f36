// The reward module's web client against the local reward service on
// loopback: round trips of a login, a level report and an upload of the
// whole save file, each from the send to the end of its request in the
// frame loop (frames step as fast as the network allows, as they would at
// a high frame rate), and what the client costs a frame while nothing is in
// flight. The service runs in-process on a free loopback port, with
// settings of its own and the bench's keys.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <functional>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Net/HttpSystem.h"
#include "Engine/Platform/DataDirectory.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/SavePackage.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMODataSyncManager.h"
#include "MMO/Net/MMOEncrypt.h"
#include "support/Samples.h"
#include "tools/rewardservice/RewardService.h"

namespace {

using namespace lg;
using lg::bench::Samples;

constexpr float kFrame = 1.0f / 60.0f;
const MMOCipherKeys kKeys{"benchaeskeyabcde", "9876543210123456", "benchdes"};

// A data folder, the service and the module's settings pointed at it.
class ServiceSetup {
public:
    ServiceSetup() {
        Log::SetMinLevel(LogLevel::Warning);
        mDir = std::filesystem::temp_directory_path() / ("lg_bench_net_" + std::to_string(::getpid()));
        std::filesystem::create_directories(mDir);
        DataDirectory::Set(mDir);
        std::string error;
        std::optional<reward::RewardServiceSettings> settings =
            reward::RewardServiceSettings::Read(reward::RewardServiceSettings::DefaultFile(), error);
        if (!settings) {
            mError = error;
            return;
        }
        settings->AesKey = kKeys.AesKey;
        settings->AesIV = kKeys.AesIV;
        mService = std::make_unique<reward::RewardService>(*settings);
        if (mService->Start() == 0) {
            mError = "the service could not listen on loopback";
            return;
        }
        MMOConstConfig& config = MMOConstConfig::Instance();
        config.ServerUrl = mService->Url();
        config.AesKey = kKeys.AesKey;
        config.AesIV = kKeys.AesIV;
        config.DesKey = kKeys.DesKey;
    }
    ~ServiceSetup() {
        mService.reset();
        MMOConstConfig::Unload();
        SavePackage::ResetDefault();
        Preferences::ResetDefault();
        DataDirectory::Set({});
        std::filesystem::remove_all(mDir);
    }
    const std::string& Error() const { return mError; }
    reward::RewardService& Service() { return *mService; }

private:
    std::filesystem::path mDir;
    std::unique_ptr<reward::RewardService> mService;
    std::string mError;
};

/// Steps frames until `done`, waiting for the network between them.
void FramesUntil(World& world, const std::function<bool()>& done) {
    HttpClient& http = world.System<HttpSystem>().Client();
    for (int guard = 0; !done() && guard < 100000; ++guard) {
        http.WaitForNetwork(1);
        world.Frame(kFrame);
    }
}

/// Times `rounds` round trips of `send`, which returns a flag its request sets at its end.
Samples RoundTrips(World& world, int rounds, const std::function<void(bool& done)>& send) {
    Samples samples;
    for (int i = 0; i < rounds; ++i) {
        bool done = false;
        samples.Add(lg::bench::TimeMs([&] {
            send(done);
            FramesUntil(world, [&] { return done; });
        }));
    }
    return samples;
}

void ReportRoundTrips(benchmark::State& state, const Samples& s, const std::string& name) {
    s.Report(state, name);
    state.counters[name + "_p99_ms"] = s.Quantile(0.99);
}

void BM_RewardRoundTrips(benchmark::State& state) {
    ServiceSetup setup;
    if (!setup.Error().empty()) {
        state.SkipWithError(setup.Error().c_str());
        return;
    }
    World world;
    MMOUserData::Load();
    // A well-used save file, larger than a player makes in a long while:
    // the module record and 16 KB of other records.
    MMOUserData::Instance().SetUsername("a_long_time_player");
    nlohmann::json history = nlohmann::json::array();
    while (history.dump().size() < 16 * 1024) history.push_back({{"level", history.size()}, {"stars", 3}, {"skin", 7}});
    SavePackage::Default().SaveJson("BenchHistory", history);
    MMOAPIRequestManager& client = *MMOAPIRequestManager::Instance();
    MMODataSyncManager& sync = *MMODataSyncManager::Instance();
    auto login = [&](bool& done) {
        client.SendRequest<MMORequestLogin, MMORespondLogin>(
            MMORequestLogin(),
            [&](const MMORespondLogin& r) {
                client.SetData(r);
                sync.SyncUserData();
                done = true;
            },
            [&](int) { done = true; });
    };
    auto level = [&](bool& done) {
        client.SendRequest<MMORequestSetLevel>(
            MMORequestSetLevel(42), [&](const std::string&) { done = true; }, [&](int) { done = true; });
    };
    // The upload sends without callbacks: it ends when its unit is gone.
    auto upload = [&](bool& done) {
        sync.UploadUserData();
        FramesUntil(world, [&] { return client.RunningCount() == 0; });
        done = true;
    };
    // The first login makes the account and syncs; after the first upload
    // every login reply carries the cloud copy, as a player's does.
    bool warm = false;
    login(warm);
    FramesUntil(world, [&] { return warm; });
    upload(warm);
    Samples logins, levels, uploads;
    for (auto _ : state) {
        logins = RoundTrips(world, 200, login);
        levels = RoundTrips(world, 200, level);
        uploads = RoundTrips(world, 200, upload);
    }
    ReportRoundTrips(state, logins, "login");
    ReportRoundTrips(state, levels, "level");
    ReportRoundTrips(state, uploads, "upload");
    state.SetLabel(fmt::format("save file {} KB", SavePackage::Default().ReadRaw().size() / 1024));
}
BENCHMARK(BM_RewardRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The mean cost of one frame over `frames` frames, in nanoseconds.
double FrameNs(World& world, int frames) {
    return lg::bench::TimeMs([&] {
               for (int i = 0; i < frames; ++i) world.Frame(kFrame);
           }) *
           1e6 / frames;
}

void BM_RewardClientIdleFrame(benchmark::State& state) {
    ServiceSetup setup;
    if (!setup.Error().empty()) {
        state.SkipWithError(setup.Error().c_str());
        return;
    }
    // The same frame without the client and with it (the request manager,
    // the synced cloud save counting down, the world's HTTP poll), nothing
    // in flight. Batches alternate, so the machine's state is shared.
    constexpr int kBatches = 200, kFramesPerBatch = 2000;
    Samples without, with, extra;
    for (auto _ : state) {
        for (int b = 0; b < kBatches; ++b) {
            double bare, client;
            {
                World world;
                world.Frame(kFrame);
                bare = FrameNs(world, kFramesPerBatch);
            }
            {
                World world;
                MMOUserData::Instance();
                MMOAPIRequestManager::Instance();
                MMORespondLogin none;
                MMOAPIRequestManager::Instance()->SetData(none);
                MMODataSyncManager::Instance()->SyncUserData();
                MMOConstConfig::Instance().UploadInterval = 1000000;
                world.System<HttpSystem>();
                world.Frame(kFrame);
                client = FrameNs(world, kFramesPerBatch);
            }
            without.Add(bare / 1000);
            with.Add(client / 1000);
            extra.Add((client - bare) / 1000);
        }
    }
    state.counters["idle_median_us"] = extra.Median();
    state.counters["idle_p99_us"] = extra.Quantile(0.99);
    state.counters["idle_max_us"] = extra.Max();
    state.counters["frame_without_median_us"] = without.Median();
    state.counters["frame_with_median_us"] = with.Median();
}
BENCHMARK(BM_RewardClientIdleFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
