// lg_rewardservice: a local stand-in of the reward web service, for playing
// and testing against a real server on this machine. Binds 127.0.0.1 only.
//
//   lg_rewardservice                         # a free port, accounts in memory
//   lg_rewardservice --port 8090 --db accounts.sqlite
//   lineguard --reward-service http://127.0.0.1:8090/
//
// The first line on standard output is "listening on <url>". It runs until
// SIGINT or SIGTERM. Fault switches make it misbehave on purpose.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <pthread.h>

#include "tools/rewardservice/RewardService.h"

int main(int argc, char** argv) {
    using namespace lg::reward;
    CLI::App app{"A local reward service for Line Guard's reward module (127.0.0.1 only)."};
    int port = 0;
    std::string db = ":memory:";
    std::string settingsFile = RewardServiceSettings::DefaultFile().string();
    RewardFaults faults;
    int serviceStatus = 1;
    app.add_option("--port", port, "Port on 127.0.0.1 (0: a free one, printed)")->check(CLI::Range(0, 65535));
    app.add_option("--db", db, "SQLite file of the accounts (default: in memory, gone at exit)");
    app.add_option("--settings", settingsFile, "The service's settings file")->check(CLI::ExistingFile);
    app.add_option("--fault-api", faults.api, "Faults hit only this API name (default: every API)");
    app.add_option("--fault-delay-ms", faults.delayMs, "Wait this long before each answer")->check(CLI::Range(0, 600000));
    app.add_option("--fault-http-status", faults.httpStatus, "Answer with this HTTP status")->check(CLI::Range(100, 599));
    app.add_option("--fault-service-status", serviceStatus, "Answer with this envelope status (refusals)");
    app.add_flag("--fault-garbage-body", faults.garbageBody, "Answer with a body that is not a cipher text");
    app.add_flag("--fault-missing-data", faults.missingData, "Answer success without data");
    app.add_flag("--fault-drop-connection", faults.dropConnection, "Close each connection without an answer");
    app.add_flag("--fault-foreign-cloud", faults.foreignCloudCopy,
                 "Login answers carry a newer cloud copy enciphered under another key");
    CLI11_PARSE(app, argc, argv);
    if (serviceStatus != 1) faults.serviceStatus = serviceStatus;

    std::string error;
    std::optional<RewardServiceSettings> settings = RewardServiceSettings::Read(settingsFile, error);
    if (!settings) {
        fmt::print(stderr, "lg_rewardservice: {}\n", error);
        return 1;
    }
    // The signals are taken by sigwait below, never by the server's threads.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::unique_ptr<RewardService> service;
    try {
        service = std::make_unique<RewardService>(*settings, db);
    } catch (const std::exception& e) {
        fmt::print(stderr, "lg_rewardservice: {}\n", e.what());
        return 1;
    }
    service->SetFaults(faults);
    if (service->Start(port) == 0) {
        fmt::print(stderr, "lg_rewardservice: cannot listen on 127.0.0.1:{}\n", port);
        return 1;
    }
    fmt::print("listening on {}\n", service->Url());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    service->Stop();
    fmt::print("lg_rewardservice: stopped after {} request(s)\n", service->Answered());
    return 0;
}
