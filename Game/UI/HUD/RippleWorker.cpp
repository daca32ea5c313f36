#include "Game/UI/HUD/RippleWorker.h"

#include <chrono>

namespace lg {

RippleWorker::RippleWorker(int width, int height)
    : mField(width, height),
      mBack(size_t(mField.Width()) * size_t(mField.Height()) * 4, 0),
      mReady(mBack.size(), 0),
      mThread([this] { CompleteWave(); }) {}

RippleWorker::~RippleWorker() { Stop(); }

void RippleWorker::Stop() {
    {
        // Notified under the lock: the worker is either before its wait's
        // check or inside the wait, never between.
        std::lock_guard lock(mMutex);
        keepRunning.store(false);
        mWake.notify_all();
    }
    if (mThread.joinable()) mThread.join();
}

void RippleWorker::Pop(int x, int y) {
    std::lock_guard lock(mMutex);
    // The same bump twice in a row stamps nothing new.
    if (!mPops.empty() && mPops.back() == std::pair{x, y}) return;
    mPops.emplace_back(x, y);
    mWake.notify_one();
}

bool RippleWorker::TakePixels(std::vector<uint8_t>& rgba) {
    std::lock_guard lock(mMutex);
    if (!mFresh) return false;
    if (rgba.size() == mReady.size()) rgba.swap(mReady);
    else rgba = mReady;
    mFresh = false;
    return true;
}

bool RippleWorker::Idle() const {
    std::lock_guard lock(mMutex);
    return mIdle;
}

void RippleWorker::CompleteWave() {
    std::vector<std::pair<int, int>> pops;
    while (keepRunning.load()) {
        {
            std::unique_lock lock(mMutex);
            if (mPops.empty() && mField.AtRest()) {
                mField.Settle();
                mIdle = true;
                mWake.wait(lock, [this] { return !keepRunning.load() || !mPops.empty(); });
                mIdle = false;
                if (!keepRunning.load()) break;
            }
            pops.swap(mPops);
        }
        for (auto [x, y] : pops) mField.Pop(x, y);
        pops.clear();
        mField.Sweep(mBack);
        mSweeps.fetch_add(1);
        {
            std::lock_guard lock(mMutex);
            // Both buffers keep zero borders, so either may be swept next.
            mBack.swap(mReady);
            mFresh = true;
        }
        int ms = sleepMillis.load();
        if (ms > 0) {
            std::unique_lock lock(mMutex);
            mWake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !keepRunning.load(); });
        }
    }
}

}  // namespace lg
