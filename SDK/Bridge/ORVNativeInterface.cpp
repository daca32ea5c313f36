#include "SDK/Bridge/ORVNativeInterface.h"

#include "SDK/Bridge/ORVNativeInterfaceAndroid.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "SDK/Bridge/ORVSDKCallback.h"
#include "SDK/Bridge/UnavailableNativeSdk.h"

namespace lg {
namespace {

std::unique_ptr<ORVNativeInterface>& Shared() {
    static std::unique_ptr<ORVNativeInterface> instance;
    return instance;
}

std::unique_ptr<ORVNativeInterface> MakeBridge() {
    // This share keeps the runtime alive while the constructor below uses it by reference.
    std::shared_ptr<NativeRuntime> runtime = NativeRuntime::Current();
    try {
        if (runtime) return std::make_unique<ORVNativeInterfaceAndroid>(*runtime);
        ORVDebugger::LogError("no native runtime is installed; the SDK runs without ads, events or remote values");
    } catch (const std::exception& e) {
        ORVDebugger::LogError("the native SDK cannot be had ({}); the SDK runs without ads, events or remote values",
                              e.what());
    }
    // Start-up must still run once: the stand-in reports init as failed.
    return std::make_unique<ORVNativeInterfaceAndroid>(std::make_shared<UnavailableNativeSdk>());
}

}  // namespace

ORVNativeInterface::ORVNativeInterface() : engineSdkVersion(ORVNativeNames::kEngineSdkVersion) {}
ORVNativeInterface::~ORVNativeInterface() = default;

ORVNativeInterface* ORVNativeInterface::Instance() {
    std::unique_ptr<ORVNativeInterface>& shared = Shared();
    // Test and assignment take no lock; they rely on the bridge being used on the main thread
    // only.
    if (!shared) shared = MakeBridge();
    return shared.get();
}

void ORVNativeInterface::ResetForTests() { Shared().reset(); }
void ORVNativeInterface::SetInstanceForTests(std::unique_ptr<ORVNativeInterface> bridge) {
    Shared() = std::move(bridge);
}

void ORVNativeInterface::Init(std::function<void()> initCallback) {
    // The slot is filled before the first native call, so no answer can find it empty.
    ORVSDKCallback::initCallback = std::move(initCallback);
    SetEngineSDKVersion(engineSdkVersion);
}

void ORVNativeInterface::SetGameFocusListener(std::function<void(bool)> gameFocusAction) {
    ORVSDKCallback::gameFocusCallback = std::move(gameFocusAction);
}

void ORVNativeInterface::SetRewardClickListener(std::function<void()> rewardClickAction) {
    ORVSDKCallback::rewardClickCallback = std::move(rewardClickAction);
}

}  // namespace lg
