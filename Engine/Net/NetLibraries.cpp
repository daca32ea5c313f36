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
    std::atomic<bool> loaded{false};
    std::thread thread;
    // Joined at exit: a process leaving while the thread still loads waits
    // for it (the core is then idle, so it is quick) rather than unmapping
    // under it.
    ~Loader() {
        if (thread.joinable()) thread.join();
    }
};

Loader& TheLoader() {
    static Loader loader;
    return loader;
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
    static std::once_flag once;
    std::call_once(once, [] { TheLoader().thread = std::thread(Load); });
}

bool NetLibraries::Loaded() { return TheLoader().loaded.load(std::memory_order_acquire); }

}  // namespace lg
