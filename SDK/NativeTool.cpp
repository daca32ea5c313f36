/*
 * Shares and vibrates through one cached native object, while Shake goes to the SDK manager
 * instead. Tool() reports trouble by throwing, and the public calls that use it catch that and log
 * it.
 */
#include "SDK/NativeTool.h"

#include <exception>

#include "Engine/Native/NativeRuntime.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "SDK/ORVDebugger.h"
#include "SDK/ORVSDKManager.h"

namespace lg {

using N = ORVNativeNames;

void NativeTool::Shake(int pType, float pIntensity) { ORVSDKManager::Instance()->Shake(pType, pIntensity); }

std::shared_ptr<NativeObject> NativeTool::Tool() {
    if (sTool) return sTool;
    std::shared_ptr<NativeRuntime> runtime = NativeRuntime::Current();
    if (!runtime) throw NativeError("no native runtime is installed");
    std::unique_ptr<NativeClass> toolClass = runtime->OpenClass(N::kToolClass);
    // Cached on success alone: after a throw or an empty result sTool is still null, so the next
    // call tries again.
    sTool = toolClass->CallStaticObject(N::kToolAccessor, {});
    if (!sTool) throw NativeError("the native tool's accessor gave no object");
    return sTool;
}

void NativeTool::Share(const std::string& pTitle, const std::string& pUrl, std::function<void(bool)> pResultDel) {
    // Must be stored before mShare, which reads it from there. An empty callback also clears the
    // one kept from an earlier share.
    sShareResult = std::move(pResultDel);
    mShare(pTitle, pUrl);
}

void NativeTool::mShare(const std::string&, const std::string& pUrl) {
    bool shared = false;
    try {
        Tool()->Call(N::kToolShare, {pUrl});
        // Reached when neither opening the tool nor the call threw; it says the request went out,
        // not that the user finished sharing.
        shared = true;
    } catch (const std::exception& e) {
        ORVDebugger::LogError("the native tool cannot share: {}", e.what());
    }
    // The callback stays kept for the next share.
    if (sShareResult) sShareResult(shared);
}

void NativeTool::mShake(int64_t mMilliSeconds) {
    try {
        Tool()->Call(N::kToolVibrate, {mMilliSeconds});
    } catch (const std::exception& e) {
        ORVDebugger::LogError("the native tool cannot vibrate: {}", e.what());
    }
}

void NativeTool::ResetForTests() {
    sShareResult = nullptr;
    sTool.reset();
}

}  // namespace lg
