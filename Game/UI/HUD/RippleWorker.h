#pragma once
// Runs a RippleField on a thread of its own. The main thread only queues
// pops and takes finished pictures; the field itself belongs to the worker.
//
// - Pops go through a queue under a lock, stamped by the worker before its
//   next sweep, so no grid is written while it is swept.
// - Pictures are double-buffered: the worker sweeps into its own buffer and
//   swaps it with the ready one under the lock; TakePixels swaps the ready
//   one out, so a reader always gets a complete picture.
// - While the water is still and no pop waits, the worker sleeps on a
//   condition variable instead of sweeping; between sweeps it pauses for the
//   set time, and a stop ends either wait at once.
// - The destructor stops the worker and joins it: the field and the
//   buffers never outlive their thread nor it them.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "Game/UI/HUD/RippleField.h"

namespace lg {

class RippleWorker {
public:
    RippleWorker(int width, int height);
    ~RippleWorker();
    RippleWorker(const RippleWorker&) = delete;
    RippleWorker& operator=(const RippleWorker&) = delete;

    /// Queues a bump for the next sweep.
    void Pop(int x, int y);
    /// The pause after each sweep, in whole milliseconds (0: none).
    void SetSleepMillis(int ms) { sleepMillis.store(std::max(ms, 0)); }
    int SleepMillis() const { return sleepMillis.load(); }
    /// Swaps the newest finished picture into `rgba` (width x height x 4
    /// bytes) when one was made since the last call; false otherwise.
    bool TakePixels(std::vector<uint8_t>& rgba);
    /// Sweeps done so far.
    uint64_t Sweeps() const { return mSweeps.load(); }
    /// Asleep because the water is still and no pop waits.
    bool Idle() const;
    /// Stops the worker and waits for it; later calls do nothing.
    void Stop();

private:
    /// The worker's loop.
    void CompleteWave();

    RippleField mField;                // the worker's
    std::vector<uint8_t> mBack;        // the worker's: the picture being swept
    mutable std::mutex mMutex;         // guards everything below up to the thread
    std::condition_variable mWake;
    std::vector<std::pair<int, int>> mPops;
    std::vector<uint8_t> mReady;       // the newest finished picture
    bool mFresh = false;
    bool mIdle = false;
    std::atomic<bool> keepRunning{true};
    std::atomic<int> sleepMillis{0};
    std::atomic<uint64_t> mSweeps{0};
    std::thread mThread;  // last: starts once everything above exists
};

}  // namespace lg
