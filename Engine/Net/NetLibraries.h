#pragma once
// The libraries a first request needs, libcurl and libcrypto (some thirty
// shared libraries to map and relocate, about 5 MB resident, the first
// cipher's and digest's set-up), loaded ahead in the core's idle time by a
// thread of its own, as the audio clips are decoded: a start-up that sends
// a request (the reward module's login) then does not pay for them on the
// main thread. Without this they load on first use, on the calling thread
// (Curl(), Crypto()); a caller that needs them before the idle thread is
// done waits for it.
//
// The thread starts with the first idle time the frame loop leaves (the
// rest of a paced frame), not when the load is asked for: frames run back
// to back (headless) leave none, and a thread loading libraries beside them
// would hold the dynamic linker's lock, which the main thread also takes
// (a first thread-local, a library SDL opens), and map its 5 MB into the
// start-up. There the first request loads them itself.

namespace lg {

struct NetLibraries {
    /// Asks for them to be loaded ahead, from the frame loop's next idle
    /// time on (the first call; later calls do nothing).
    static void LoadInIdleTime();
    /// The frame loop has idle time: starts the thread when the load was
    /// asked for and has not started.
    static void OnLoopIdle();
    /// They are loaded, or failed to load with their error lines, or are
    /// not loaded ahead: a request no longer waits for the idle thread.
    static bool Loaded();
    /// Waits for the idle thread, if one runs: before the process's
    /// libraries and statics go, which it may be using.
    static void Finish();
    /// Whether LoadInIdleTime asks for the thread (default on). Off, they
    /// load on first use as ever: programs whose frames must not depend
    /// on the idle time (tests that count frames) turn it off first.
    static void SetLoadAhead(bool pOn);
};

}  // namespace lg
