#pragma once
// The libraries a first request needs, libcurl and libcrypto (some thirty
// shared libraries to map and relocate, about 5 MB resident, the first
// cipher's and digest's set-up), loaded ahead in the core's idle time by a
// thread of its own, as the audio clips are decoded: a start-up that sends
// a request (the reward module's login) then does not pay for them on the
// main thread. Without this they load on first use, on the calling thread
// (Curl(), Crypto()); a caller that needs them before the idle thread is
// done waits for it.

namespace lg {

struct NetLibraries {
    /// Starts loading them in the idle time (the first call; later calls
    /// do nothing).
    static void LoadInIdleTime();
    /// They are loaded (or failed to load, with their error lines): a
    /// request no longer costs its thread their load.
    static bool Loaded();
};

}  // namespace lg
