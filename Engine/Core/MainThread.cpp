#include "Engine/Core/MainThread.h"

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
    for (auto& action : batch) action();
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
