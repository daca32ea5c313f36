#pragma once
// A world with the recording native SDK installed and a fresh bridge and
// callback store, for the SDK layer's bridge tests.

#include <memory>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "SDK/Bridge/ORVNativeInterface.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "SDK/Bridge/ORVSDKCallback.h"
#include "support/RecordingNativeSdk.h"
#include "support/UIRect.h"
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

    /// A 400 x 300 rectangle in the middle of the 720 x 1280 design window.
    RectTransform* MiddleRect() {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        return MakeRect(canvas, "NativeArea", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300});
    }

    std::shared_ptr<RecordingNativeSdk> sdk;

private:
    bool mMade = false;
};

}  // namespace lg::test
