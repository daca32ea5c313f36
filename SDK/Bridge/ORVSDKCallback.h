#pragma once
// The one store of the game's SDK callbacks. The SDK front fills a slot just
// before the request whose answer it awaits; the native callback proxies run
// the slot on the main thread when the answer comes. One-shot slots are
// emptied as they run, kept slots stay.
//
// Every slot is read, run and written on the main thread only: the proxies
// post each answer there first, including the common, user-source and
// function-switch answers, whose handlers write saved flags, send events
// and touch the event bus.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "SDK/ORVDebugger.h"
#include "SDK/ORVEnums.h"

namespace lg {

class ORVSDKCallback {
public:
    using InitFn = std::function<void()>;
    using FocusFn = std::function<void(bool focused)>;
    using UserSourceFn = std::function<void(bool isOrganic, const std::string& userSource)>;
    using UserSourceWithCampaignFn =
        std::function<void(bool isOrganic, const std::string& userSource, const std::string& campaignName)>;
    using FunctionSwitchFn = std::function<void(FunctionType, bool on)>;
    using CommonFn = std::function<void(CommonCallbackCode, const std::string& msg)>;
    using ActionFn = std::function<void()>;
    using RewardResultFn = std::function<void(bool rewarded)>;

    // ---- Slots (one-shot unless marked kept)
    static inline InitFn initCallback;
    static inline FocusFn gameFocusCallback;  // kept
    static inline UserSourceFn userSourceCallback;
    static inline UserSourceWithCampaignFn userSourceWithCampaignCallback;
    static inline FunctionSwitchFn functionSwitchCallback;  // kept
    static inline CommonFn commonCallback;
    static inline ActionFn rewardClickCallback;  // kept
    static inline ActionFn interstitialDoneCallback;
    static inline RewardResultFn rewardResultCallback;
    static inline ActionFn rewardShowFailedCallback;

    // ---- Setters; each only stores its argument
    static void SetInitCallback(InitFn callback) { initCallback = std::move(callback); }
    static void SetGameFocusCallback(FocusFn callback) { gameFocusCallback = std::move(callback); }
    static void SetORVUserSourceCallback(UserSourceFn callback) { userSourceCallback = std::move(callback); }
    static void SetORVUserSourceCallback(UserSourceWithCampaignFn callback) {
        userSourceWithCampaignCallback = std::move(callback);
    }
    static void SetRewardClickCallback(ActionFn callback) { rewardClickCallback = std::move(callback); }
    static void SetORVCommonCallback(CommonFn callback) { commonCallback = std::move(callback); }
    static void SetFunctionSwitchCalllback(FunctionSwitchFn callback) { functionSwitchCallback = std::move(callback); }

    /// Runs a one-shot slot: the callback is taken out first, then called, so
    /// one stored while it runs waits for the next answer and the running one
    /// is never destroyed under itself. An empty slot is one debug line.
    template <typename Fn, typename... Args>
    static bool RunOnce(Fn& slot, std::string_view slotName, Args&&... args) {
        if (!slot) return Empty(slotName);
        Fn callback = std::exchange(slot, nullptr);
        callback(std::forward<Args>(args)...);
        return true;
    }
    /// Runs a kept slot through a copy, so a callback that replaces itself
    /// finishes as it began.
    template <typename Fn, typename... Args>
    static bool RunKept(const Fn& slot, std::string_view slotName, Args&&... args) {
        if (!slot) return Empty(slotName);
        Fn callback = slot;
        callback(std::forward<Args>(args)...);
        return true;
    }

    /// Every slot empty (tests).
    static void ResetForTests();

private:
    static bool Empty(std::string_view slotName) {
        ORVDebugger::LogDebug("ORVSDKCallback: no {} is waiting; the answer is dropped", slotName);
        return false;
    }
};

/// Platform flavours of the store; they add nothing.
class ORVSDKCallbackAndroid : public ORVSDKCallback {};
class ORVSDKCallbackIOS : public ORVSDKCallback {};

}  // namespace lg
