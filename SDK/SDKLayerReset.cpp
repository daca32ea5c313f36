/*
 * Clears the layer's static state in one call: queued main-thread work goes first, then each SDK
 * class is reset in turn; nothing is restarted here.
 */
#include "SDK/SDKLayerReset.h"

#include "Engine/Core/MainThread.h"
#include "SDK/Bridge/ORVNativeInterface.h"
#include "SDK/Bridge/ORVSDKCallback.h"
#include "SDK/NativeTool.h"
#include "SDK/ORVSDKManager.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {

void ResetSdkLayerForTests() {
    MainThread::Clear();
    ORVSDKManager::ResetInstanceForTests();
    ORVNativeInterface::ResetForTests();
    ORVSDKCallback::ResetForTests();
    NativeTool::ResetForTests();
    SDKUtilityTool::ResetForTests();
}

}  // namespace lg
