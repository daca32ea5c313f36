/*
 * Receives the native init's answer and the pause and resume signals, and forwards them to two
 * slots of ORVSDKCallback. Both init outcomes end in RunInit, so the waiting start-up goes on
 * either way and only the log tells them apart. The four focus methods come down to one bool in
 * RunFocus.
 */
#include "SDK/Bridge/AndroidProxyCallback.h"

#include "Engine/Core/MainThread.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "SDK/Bridge/ORVSDKCallback.h"

namespace lg {
namespace {

void RunInit() {
    MainThread::Post([] { ORVSDKCallback::RunOnce(ORVSDKCallback::initCallback, "init callback"); });
}

// Signals are not merged: onPause followed by pauseGame runs the callback twice with false, so it
// must bear repeated values.
void RunFocus(bool focused) {
    MainThread::Post([focused] {
        ORVSDKCallback::RunKept(ORVSDKCallback::gameFocusCallback, "game focus callback", focused);
    });
}

}  // namespace

AndroidProxyCallback::AndroidProxyCallback() : NativeProxy(ORVNativeNames::kInitCallback) {
    Define("onInitSuccess", {}, [](const NativeArgs&) {
        ORVDebugger::LogDebug("ORV init: success");
        RunInit();
    });
    Define("onInitFail", {}, [](const NativeArgs&) {
        ORVDebugger::LogDebug("ORV init: failed");
        RunInit();
    });
    Define("onPause", {}, [](const NativeArgs&) {
        ORVDebugger::LogDebug("ORV: the game pauses");
        RunFocus(false);
    });
    Define("pauseGame", {}, [](const NativeArgs&) {
        ORVDebugger::LogDebug("ORV: the SDK pauses the game");
        RunFocus(false);
    });
    Define("onResume", {}, [](const NativeArgs&) {
        ORVDebugger::LogDebug("ORV: the game resumes");
        RunFocus(true);
    });
    Define("resumeGame", {}, [](const NativeArgs&) {
        ORVDebugger::LogDebug("ORV: the SDK resumes the game");
        RunFocus(true);
    });
}

}  // namespace lg
