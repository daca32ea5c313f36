#pragma once
// A world with the recording native SDK installed and a fresh bridge and
// callback store, for the SDK layer's bridge tests.

#include <memory>

#include "SDK/Bridge/ORVNativeInterface.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "SDK/Bridge/ORVSDKCallback.h"
#include "support/RecordingNativeSdk.h"
#include "support/WorldFixture.h"

namespace lg::test {

class BridgeTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ORVSDKCallback::ResetForTests();
        ORVNativeInterface::ResetForTests();
        sdk = RecordingNativeSdk::Install();
    }
    void TearDown() override {
        ORVNativeInterface::ResetForTests();
        NativeRuntime::Install(nullptr);
        ORVSDKCallback::ResetForTests();
        WorldTest::TearDown();
    }
    /// The shared bridge, made now if not yet, with the record of its making cleared.
    ORVNativeInterface& Bridge() {
        ORVNativeInterface* bridge = ORVNativeInterface::Instance();
        if (!mMade) sdk->ClearCalls();
        mMade = true;
        return *bridge;
    }

    std::shared_ptr<RecordingNativeSdk> sdk;

private:
    bool mMade = false;
};

}  // namespace lg::test
