#include "Engine/Core/MainThread.h"

#include "Engine/Core/Log.h"

#include <exception>
#include <mutex>
#include <vector>

namespace lg {
namespace {
std::mutex gMutex;
std::vector<std::function<void()>> gQueue;
}  // namespace

void MainThread::Post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(gMutex);
    gQueue.push_back(std::move(action));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(gMutex);
        batch.swap(gQueue);
    }
    // One failing action must not drop the rest of the batch: each is
    // someone's callback that will not be posted again.
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error("MainThread: a posted action failed: {}", e.what());
        } catch (...) {
            Log::Error("MainThread: a posted action failed");
        }
    }
}

size_t MainThread::Pending() {
    std::lock_guard lock(gMutex);
    return gQueue.size();
}

void MainThread::Clear() {
    std::lock_guard lock(gMutex);
    gQueue.clear();
}

}  // namespace lg
