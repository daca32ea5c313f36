/*
 * Guards the process's runtime with a mutex; Current returns an owning copy, so a later Install
 * cannot destroy a runtime in use.
 */
#include "Engine/Native/NativeRuntime.h"

#include <mutex>

namespace lg {
namespace {
std::mutex gMutex;
std::shared_ptr<NativeRuntime> gRuntime;
}  // namespace

std::shared_ptr<NativeRuntime> NativeRuntime::Current() {
    std::lock_guard lock(gMutex);
    return gRuntime;
}

void NativeRuntime::Install(std::shared_ptr<NativeRuntime> runtime) {
    std::lock_guard lock(gMutex);
    gRuntime = std::move(runtime);
}

}  // namespace lg
