/*
 * Turns the answers the native SDK sends to its listener objects into main-thread runs of the
 * callbacks stored in ORVSDKCallback. Each constructor registers one handler under the method name
 * the native side calls, with the argument kinds it expects. The handler logs the answer, copies
 * what it needs and posts the rest. The common and user-source answers use up their slot through
 * RunOnce, while the function switch goes through RunKept.
 */
#include "SDK/Bridge/AndroidListenerCallbacks.h"

#include "Engine/Core/MainThread.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "SDK/Bridge/ORVSDKCallback.h"

namespace lg {
namespace {
using K = NativeValue::Kind;
}  // namespace

AndroidORVCommonCalllback::AndroidORVCommonCalllback() : NativeProxy(ORVNativeNames::kCommonCallback) {
    // The handler dereferences the accessors without a null check, so the kinds listed here must
    // match the ones read below, in the same order.
    Define("onCall", {K::Int32, K::Text}, [](const NativeArgs& a) {
        const auto code = CommonCallbackCode(*a[0].Int32());
        ORVDebugger::LogDebug("ORV common callback: code {}, {}", *a[0].Int32(), *a[1].Text());
        // The text is copied into the task because the arguments are only borrowed for this call,
        // and the task runs after it has returned.
        MainThread::Post([code, msg = *a[1].Text()] {
            ORVSDKCallback::RunOnce(ORVSDKCallback::commonCallback, "common callback", code, msg);
        });
    });
}

AndroidORVUserSourceCalllback::AndroidORVUserSourceCalllback() : NativeProxy(ORVNativeNames::kUserSourceCallback) {
    Define("onResult", {K::Bool, K::Text}, [](const NativeArgs& a) {
        const bool organic = *a[0].Bool();
        ORVDebugger::LogDebug("ORV user source: organic {}, {}", organic, *a[1].Text());
        MainThread::Post([organic, source = *a[1].Text()] {
            ORVSDKCallback::RunOnce(ORVSDKCallback::userSourceCallback, "user-source callback", organic, source);
        });
    });
}

AndroidORVUserSourceCalllbackWithCampaignName::AndroidORVUserSourceCalllbackWithCampaignName()
    : NativeProxy(ORVNativeNames::kUserSourceCampaignCallback) {
    Define("onResult", {K::Bool, K::Text, K::Text}, [](const NativeArgs& a) {
        const bool organic = *a[0].Bool();
        ORVDebugger::LogDebug("ORV user source: organic {}, {}, campaign {}", organic, *a[1].Text(), *a[2].Text());
        MainThread::Post([organic, source = *a[1].Text(), campaign = *a[2].Text()] {
            ORVSDKCallback::RunOnce(ORVSDKCallback::userSourceWithCampaignCallback,
                                    "user-source callback with campaign", organic, source, campaign);
        });
    });
}

AndroidFunctionSwitchCalllback::AndroidFunctionSwitchCalllback()
    : NativeProxy(ORVNativeNames::kFunctionSwitchCallback) {
    Define("onFunctionSwitchResult", {K::Text, K::Bool}, [](const NativeArgs& a) {
        // The name has to be one that ORVEnumName gives, since JoinFunctionKeys builds the request
        // from those names. An unknown name is dropped here, before anything is posted.
        const std::optional<FunctionType> key = ParseORVEnum<FunctionType>(*a[0].Text());
        if (!key) {
            ORVDebugger::LogWarning("ORV function switch: '{}' names no switch; ignored", *a[0].Text());
            return;
        }
        MainThread::Post([type = *key, on = *a[1].Bool()] {
            ORVSDKCallback::RunKept(ORVSDKCallback::functionSwitchCallback, "function-switch callback", type, on);
        });
    });
}

}  // namespace lg
