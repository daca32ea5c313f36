/*
 * Plays the native side in tests, logging what is asked of it and answering from a script. Opening
 * a class yields a RecordingClass, its factory yields a RecordingObject, and calls on that object
 * end in Dispatch, which records first and then throws, reacts or answers. The script maps, the
 * call log and the proxy tables are guarded by one mutex. Instances have to come from Install,
 * which sets the weak self reference that OpenClass passes on to the class handle.
 */
#include "support/RecordingNativeSdk.h"

#include <charconv>

#include <thread>

namespace lg::test {
namespace {

class RecordingObject : public NativeObject {
public:
    explicit RecordingObject(std::shared_ptr<RecordingNativeSdk> sdk) : mSdk(std::move(sdk)) {}
    NativeValue Call(std::string_view method, const NativeArgs& args) override {
        return mSdk->Dispatch(std::string(method), args);
    }

private:
    std::shared_ptr<RecordingNativeSdk> mSdk;
};

class RecordingClass : public NativeClass {
public:
    RecordingClass(std::shared_ptr<RecordingNativeSdk> sdk, std::string name, bool failFactory)
        : mSdk(std::move(sdk)), mName(std::move(name)), mFailFactory(failFactory) {}
    // The handle owns a share of the sdk, so the log still exists when this entry is written, even
    // if another runtime was installed meanwhile.
    ~RecordingClass() override { mSdk->Record("release:" + mName); }
    std::shared_ptr<NativeObject> CallStaticObject(std::string_view method, const NativeArgs& args) override {
        // Recorded before the throw, so a scripted failure still shows in the log. The flag was
        // copied when the class was opened, so FailFactory does not affect a handle that already
        // exists.
        mSdk->Record("factory:" + std::string(method), args);
        if (mFailFactory) throw NativeError("the factory failed (scripted)");
        return std::make_shared<RecordingObject>(mSdk);
    }

private:
    std::shared_ptr<RecordingNativeSdk> mSdk;
    std::string mName;
    bool mFailFactory;
};

/// A remote value given as text answers a number or flag read as the
/// native side would convert it: "7" as 7, "1" or "true" as on; a text that
/// is no number answers the default.
NativeValue AsKindOf(const NativeValue& remote, const NativeValue& defaultValue) {
    const std::string* text = remote.Text();
    if (!text || remote.GetKind() == defaultValue.GetKind()) return remote;
    if (defaultValue.Int32()) {
        int32_t n = 0;
        // The whole text has to be a number that fits: "7" gives 7, while "7x" stops early,
        // "3000000000" overflows and an empty text has no digits, so those give the default.
        auto [p, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
        return ec == std::errc() && p == text->data() + text->size() && !text->empty() ? NativeValue(n) : defaultValue;
    }
    // Unlike the number case, an unrecognised text such as "yes" reads as off, not as the default.
    if (defaultValue.Bool()) return NativeValue(*text == "1" || *text == "true");
    return remote;
}

}  // namespace

std::string RecordingNativeSdk::Call::Describe() const { return method + "(" + DescribeArgs(args) + ")"; }

RecordingNativeSdk::RecordingNativeSdk() = default;

std::shared_ptr<RecordingNativeSdk> RecordingNativeSdk::Install() {
    auto sdk = std::make_shared<RecordingNativeSdk>();
    sdk->mSelf = sdk;
    NativeRuntime::Install(sdk);
    return sdk;
}

std::unique_ptr<NativeClass> RecordingNativeSdk::OpenClass(std::string_view name) {
    Record("class:" + std::string(name));
    if (mFailClass) throw NativeError("no class " + std::string(name) + " (scripted)");
    return std::make_unique<RecordingClass>(mSelf.lock(), std::string(name), mFailFactory);
}

void RecordingNativeSdk::Record(std::string method, NativeArgs args) {
    std::lock_guard lock(mMutex);
    // Proxies are indexed before the moves below empty `method` and `args`. A later proxy for the
    // same method replaces the one in mProxyBySetter, while mProxies keeps them all, oldest first.
    for (const NativeValue& a : args)
        if (auto proxy = a.Proxy()) {
            mProxies[proxy->InterfaceName()].push_back(proxy);
            mProxyBySetter[method] = proxy;
        }
    mCalls.push_back({std::move(method), std::move(args)});
}

NativeValue RecordingNativeSdk::Dispatch(std::string method, const NativeArgs& args) {
    Record(method, args);
    // Copied under the lock but run after its release, because a reaction may call back into this
    // object, ProxyOf for instance, and the mutex is not recursive.
    Reaction reaction;
    {
        std::lock_guard lock(mMutex);
        if (mThrow.count(method)) throw NativeError(method + " threw (scripted)");
        if (auto it = mReactions.find(method); it != mReactions.end()) reaction = it->second;
    }
    if (reaction) reaction(*this, args);
    std::lock_guard lock(mMutex);
    // Looked up after the reaction, which may have changed the script. Echo wins over a fixed
    // Answer, but only for a call with a text key and a default; other calls fall through.
    if (mEcho.count(method) && args.size() == 2 && args[0].Text()) {
        auto remote = mRemote.find(*args[0].Text());
        return remote != mRemote.end() ? AsKindOf(remote->second, args[1]) : args[1];
    }
    auto answer = mAnswers.find(method);
    return answer != mAnswers.end() ? answer->second : NativeValue::Null();
}

void RecordingNativeSdk::OnCall(const std::string& method, Reaction reaction) {
    std::lock_guard lock(mMutex);
    mReactions[method] = std::move(reaction);
}

std::shared_ptr<NativeProxy> RecordingNativeSdk::ProxyOf(std::string_view method) const {
    std::lock_guard lock(mMutex);
    auto it = mProxyBySetter.find(method);
    return it == mProxyBySetter.end() ? nullptr : it->second;
}

std::vector<RecordingNativeSdk::Call> RecordingNativeSdk::Calls() const {
    std::lock_guard lock(mMutex);
    return mCalls;
}

std::vector<std::string> RecordingNativeSdk::Described() const {
    std::vector<std::string> out;
    for (const Call& c : Calls()) out.push_back(c.Describe());
    return out;
}

std::vector<RecordingNativeSdk::Call> RecordingNativeSdk::CallsOf(std::string_view method) const {
    std::vector<Call> out;
    for (const Call& c : Calls())
        if (c.method == method) out.push_back(c);
    return out;
}

// Empties only the log; the script and the collected proxies stay, so callbacks can still be
// fired.
void RecordingNativeSdk::ClearCalls() {
    std::lock_guard lock(mMutex);
    mCalls.clear();
}

void RecordingNativeSdk::Answer(const std::string& method, NativeValue value) {
    std::lock_guard lock(mMutex);
    mAnswers[method] = std::move(value);
}

void RecordingNativeSdk::EchoDefault(const std::string& method) {
    std::lock_guard lock(mMutex);
    mEcho.insert(method);
}

void RecordingNativeSdk::SetRemote(const std::string& key, NativeValue value) {
    std::lock_guard lock(mMutex);
    mRemote[key] = std::move(value);
}

void RecordingNativeSdk::ThrowOn(const std::string& method, bool on) {
    std::lock_guard lock(mMutex);
    if (on) mThrow.insert(method);
    else mThrow.erase(method);
}

std::shared_ptr<NativeProxy> RecordingNativeSdk::Proxy(std::string_view interfaceName) const {
    std::lock_guard lock(mMutex);
    auto it = mProxies.find(interfaceName);
    return it == mProxies.end() || it->second.empty() ? nullptr : it->second.back();
}

std::vector<std::shared_ptr<NativeProxy>> RecordingNativeSdk::Proxies(std::string_view interfaceName) const {
    std::lock_guard lock(mMutex);
    auto it = mProxies.find(interfaceName);
    return it == mProxies.end() ? std::vector<std::shared_ptr<NativeProxy>>{} : it->second;
}

bool RecordingNativeSdk::Fire(std::string_view interfaceName, std::string_view method, NativeArgs args) {
    return FireOn(Proxy(interfaceName), method, std::move(args));
}

bool RecordingNativeSdk::FireOn(const std::shared_ptr<NativeProxy>& proxy, std::string_view method, NativeArgs args) {
    if (!proxy) return false;
    bool handled = false;
    // The join keeps the captured references valid and makes `handled` readable afterwards. The
    // caller is blocked meanwhile, so a proxy method must not wait for the calling thread.
    std::thread native([&] { handled = proxy->Invoke(method, args); });
    native.join();
    return handled;
}

}  // namespace lg::test
