#pragma once
// A native runtime for tests: it records every call that reaches it with its
// typed arguments, in order (opening the class, the factory and the class
// handle's release too), and answers from a script. It keeps every proxy
// handed to it by interface name and can call any proxy method from a thread
// of its own, as a native SDK would.
//
//   auto sdk = RecordingNativeSdk::Install();
//   sdk->Answer("isRewardAdReady", true);
//   sdk->EchoDefault("getConfigInt");        // remote value, else the default sent
//   sdk->SetRemote("ShowReviewLevel", int32_t(3));
//   sdk->ThrowOn("showRewardAd");
//   sdk->Fire("com.example.RewardCallback", "onReward", {"ok", int32_t(0), true});

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Native/NativeProxy.h"
#include "Engine/Native/NativeRuntime.h"

namespace lg::test {

class RecordingNativeSdk : public NativeRuntime {
public:
    struct Call {
        std::string method;  // "class:<name>", "factory:<name>" and "release:<name>" for the class handle
        NativeArgs args;
        /// "method(text:a, i32:1)"
        std::string Describe() const;
    };

    RecordingNativeSdk();
    /// A new one, installed as the process's native runtime.
    static std::shared_ptr<RecordingNativeSdk> Install();

    std::unique_ptr<NativeClass> OpenClass(std::string_view name) override;

    // ---- What was called
    std::vector<Call> Calls() const;
    std::vector<std::string> Described() const;
    /// The calls of one method, oldest first.
    std::vector<Call> CallsOf(std::string_view method) const;
    void ClearCalls();

    // ---- Script
    /// Every later call of `method` answers `value` (null allowed).
    void Answer(const std::string& method, NativeValue value);
    /// `method(key, default)` answers the remote value of key, else the default it was sent.
    void EchoDefault(const std::string& method);
    void SetRemote(const std::string& key, NativeValue value);
    /// Every later call of `method` throws a NativeError.
    void ThrowOn(const std::string& method, bool on = true);
    /// After every later call of `method` is recorded (and before it
    /// answers), runs `reaction` on the calling thread, as a native SDK that
    /// answers at once would.
    using Reaction = std::function<void(RecordingNativeSdk&, const NativeArgs&)>;
    void OnCall(const std::string& method, Reaction reaction);
    void FailClass(bool on) { mFailClass = on; }
    void FailFactory(bool on) { mFailFactory = on; }

    // ---- Proxies
    /// The newest proxy of an interface, or null.
    std::shared_ptr<NativeProxy> Proxy(std::string_view interfaceName) const;
    std::vector<std::shared_ptr<NativeProxy>> Proxies(std::string_view interfaceName) const;
    /// Calls a method of the newest proxy of the interface on a thread of
    /// its own and waits for it; false when there is none or it refused.
    bool Fire(std::string_view interfaceName, std::string_view method, NativeArgs args = {});
    static bool FireOn(const std::shared_ptr<NativeProxy>& proxy, std::string_view method, NativeArgs args = {});
    /// The proxy handed over by the newest call of `method` ("setRewardAdCallback"), or null.
    std::shared_ptr<NativeProxy> ProxyOf(std::string_view method) const;

    NativeValue Dispatch(std::string method, const NativeArgs& args);
    void Record(std::string method, NativeArgs args = {});

private:
    mutable std::mutex mMutex;
    std::vector<Call> mCalls;
    std::map<std::string, NativeValue, std::less<>> mAnswers;
    std::set<std::string, std::less<>> mEcho;
    std::set<std::string, std::less<>> mThrow;
    std::map<std::string, NativeValue, std::less<>> mRemote;
    std::map<std::string, Reaction, std::less<>> mReactions;
    std::map<std::string, std::shared_ptr<NativeProxy>, std::less<>> mProxyBySetter;
    std::map<std::string, std::vector<std::shared_ptr<NativeProxy>>, std::less<>> mProxies;
    bool mFailClass = false;
    bool mFailFactory = false;
    std::weak_ptr<RecordingNativeSdk> mSelf;
};

}  // namespace lg::test
