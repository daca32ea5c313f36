#include "Engine/Net/NetLibraries.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include <pthread.h>
#include <sched.h>

#include "Engine/Crypto/BlockCipher.h"
#include "Engine/Crypto/CipherError.h"
#include "Engine/Crypto/CryptoLibrary.h"
#include "Engine/Crypto/Digest.h"
#include "Engine/Net/CurlLibrary.h"

namespace lg {
namespace {

struct Loader {
    std::mutex mutex;
    std::thread thread;
    bool started = false;
    std::atomic<bool> asked{false};
    std::atomic<bool> loadAhead{true};
    std::atomic<bool> loaded{false};
};

Loader& TheLoader() {
    static Loader* loader = new Loader;  // never destroyed: Finish joins its thread
    return *loader;
}

void Load() {
    // Only the core's idle time: start-up and frames come first.
    sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
    if (Crypto()) {
        // The first digest and cipher set their algorithms up; a request's
        // device id and enciphering then find them ready.
        try {
            HmacSha256("key", "data");
            Aes128CbcEncrypt("data", std::string(16, 'k'), std::string(16, 'v'));
        } catch (const CipherError&) {
            // The request that needs them reports it.
        }
    }
    Curl();
    TheLoader().loaded.store(true, std::memory_order_release);
}

}  // namespace

void NetLibraries::LoadInIdleTime() {
    Loader& loader = TheLoader();
    if (loader.loadAhead) loader.asked.store(true, std::memory_order_relaxed);
}

void NetLibraries::OnLoopIdle() {
    Loader& loader = TheLoader();
    // Every paced frame comes here: one load of a flag while nothing is asked.
    if (!loader.asked.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(loader.mutex);
    if (loader.started || !loader.loadAhead) return;
    loader.started = true;
    loader.thread = std::thread(Load);
}

bool NetLibraries::Loaded() {
    const Loader& loader = TheLoader();
    return !loader.loadAhead || loader.loaded.load(std::memory_order_acquire);
}

void NetLibraries::Finish() {
    Loader& loader = TheLoader();
    std::lock_guard lock(loader.mutex);
    if (loader.thread.joinable()) loader.thread.join();
}

void NetLibraries::SetLoadAhead(bool pOn) { TheLoader().loadAhead = pOn; }

}  // namespace lg
