/*
 * Plays the part of a phone's ad SDK on the desktop, behind the same by-name port. OpenClass gives
 * a class whose factory returns one shared object; its Call goes to DesktopNativeSdk::Call, which
 * picks an entry of the Forms table by method name and exact argument kinds. Registered proxies
 * are kept as fields, and the ad methods answer through them, so callbacks must be set before the
 * calls that use them. Settings decide the outcomes: failed start, no fill, remote values.
 */
#include "Engine/NativeSdk/DesktopNativeSdk.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Native/NativeProxy.h"
#include "Engine/Platform/ApplicationFocus.h"
#include "Engine/NativeSdk/SimulatedAdViews.h"

namespace lg {
namespace {

using K = NativeValue::Kind;
using Handler = std::function<NativeValue(DesktopNativeSdk&, const NativeArgs&)>;

// Init sends the first of these through onCall after a good start and the second after a failed
// one. Typed int32_t so that they box as Int32.
constexpr int32_t kConfigReady = 990001;
constexpr int32_t kConfigFailed = 990002;

// The handler runs at once, inside the SDK call that caused it, so it may call the SDK again
// before that call has returned. A null proxy is skipped, and a method or argument mismatch ends
// as a warning in Invoke.
void Tell(const std::shared_ptr<NativeProxy>& proxy, const char* method, const NativeArgs& args = {}) {
    if (proxy) proxy->Invoke(method, args);
}

class DesktopSdkObject : public NativeObject {
public:
    explicit DesktopSdkObject(std::weak_ptr<DesktopNativeSdk> sdk) : mSdk(std::move(sdk)) {}
    NativeValue Call(std::string_view method, const NativeArgs& args) override {
        // The locked pointer keeps the SDK alive until the call is over, even if a handler drops
        // the last other owner.
        std::shared_ptr<DesktopNativeSdk> sdk = mSdk.lock();
        if (!sdk) throw NativeError("the desktop native SDK is gone");
        return sdk->Call(method, args);
    }

private:
    // Weak because the SDK itself owns this object through mObject; a strong pointer back would
    // keep both alive for good.
    std::weak_ptr<DesktopNativeSdk> mSdk;
};

class DesktopSdkClass : public NativeClass {
public:
    explicit DesktopSdkClass(std::shared_ptr<NativeObject> object) : mObject(std::move(object)) {}
    // Hands out the same object on every call, as the factory of a singleton does.
    std::shared_ptr<NativeObject> CallStaticObject(std::string_view method, const NativeArgs& args) override {
        if (method != DesktopNativeSdk::kFactory || !args.empty())
            throw NativeError("no static method " + std::string(method) + " of " + DesktopNativeSdk::kClassName);
        return mObject;
    }

private:
    std::shared_ptr<NativeObject> mObject;
};

// The native tool object: share and vibrate, each one debug line here.
class DesktopToolObject : public NativeObject {
public:
    NativeValue Call(std::string_view method, const NativeArgs& args) override {
        // Each test also checks the kind, since Text and Int64 return null for any other. The
        // dereference of Int64 in the log line below relies on it.
        const bool share = method == DesktopNativeSdk::kToolShare && args.size() == 1 && args[0].Text();
        const bool vibrate = method == DesktopNativeSdk::kToolVibrate && args.size() == 1 && args[0].Int64();
        if (!share && !vibrate) throw NativeError("no form of " + std::string(method) + " on the native tool");
        if (share) Log::Debug("Desktop SDK: the native tool shares a link");
        else Log::Debug("Desktop SDK: the native tool vibrates for {} ms", *args[0].Int64());
        return NativeValue::Null();
    }
};

class DesktopToolClass : public NativeClass {
public:
    std::shared_ptr<NativeObject> CallStaticObject(std::string_view method, const NativeArgs& args) override {
        if (method != DesktopNativeSdk::kToolAccessor || !args.empty())
            throw NativeError("no static method " + std::string(method) + " of " + DesktopNativeSdk::kToolClassName);
        // The tool holds no state and never touches the SDK, so one instance serves the whole
        // process.
        static const auto tool = std::make_shared<DesktopToolObject>();
        return tool;
    }
};

}  // namespace

// One accepted overload of a method. A name with several overloads has several entries, and the
// handler receives arguments already checked against kinds.
struct DesktopNativeSdk::Form {
    const char* name;
    NativeProxy::Kinds kinds;
    Handler handler;
};

DesktopNativeSdk::DesktopNativeSdk(DesktopSdkSettings settings) : mSettings(std::move(settings)) {}

std::shared_ptr<DesktopNativeSdk> DesktopNativeSdk::Install() { return Install(DesktopSdkSettings::Load()); }

std::shared_ptr<DesktopNativeSdk> DesktopNativeSdk::Install(DesktopSdkSettings settings) {
    // The SDK must be owned by a shared_ptr before it starts listening: weak_from_this is empty
    // until then, and the listener would take its SDK for gone.
    auto sdk = std::make_shared<DesktopNativeSdk>(std::move(settings));
    sdk->ListenToTheApplication();
    NativeRuntime::Install(sdk);
    return sdk;
}

// Leaves an installed runtime alone. Otherwise the settings are the defaults with noFill set, and
// nothing is loaded: readiness checks answer false and a full-screen ad answers onShowFail.
void DesktopNativeSdk::InstallNoFillIfNone() {
    if (NativeRuntime::Current()) return;
    DesktopSdkSettings settings;
    settings.noFill = true;
    Install(std::move(settings));
}

DesktopNativeSdk::~DesktopNativeSdk() = default;

void DesktopNativeSdk::ListenToTheApplication() {
    // A phone's SDK tells the game when it pauses and resumes; here the
    // window's focus changes stand for them. The listener goes when it finds
    // its SDK gone: the SDK itself may outlive the focus service at exit, so
    // it never reaches back into it from its destructor.
    std::weak_ptr<DesktopNativeSdk> self = weak_from_this();
    // The listener needs its own id to unregister, but Listen returns that id only after the
    // listener has been made. The shared cell is captured first and filled afterwards.
    auto id = std::make_shared<ApplicationFocus::ListenerId>(0);
    *id = ApplicationFocus::Listen([self, id](bool focused) {
        std::shared_ptr<DesktopNativeSdk> sdk = self.lock();
        if (!sdk) {
            ApplicationFocus::Unlisten(*id);
            return;
        }
        // mInit is read at the moment of the focus change, so before init nothing is told, and
        // after a second init the newer proxy is.
        Tell(sdk->mInit, focused ? "onResume" : "onPause");
    });
}

std::unique_ptr<NativeClass> DesktopNativeSdk::OpenClass(std::string_view name) {
    if (name == kToolClassName) return std::make_unique<DesktopToolClass>();
    if (name != kClassName) throw NativeError("no class " + std::string(name));
    // Made on first use and then shared by every class handle opened later.
    if (!mObject) mObject = std::make_shared<DesktopSdkObject>(weak_from_this());
    return std::make_unique<DesktopSdkClass>(mObject);
}

// Nothing in ShowFullScreen clears mShowing when an ad ends, so the answer depends on Get turning
// null once the panel is gone.
bool DesktopNativeSdk::AdShowing() const { return mShowing.Get() != nullptr; }

// ---------------------------------------------------------------- methods

const std::vector<DesktopNativeSdk::Form>& DesktopNativeSdk::Forms() {
    using D = DesktopNativeSdk;
    // These helpers build the handlers of the table. They capture the name as a bare pointer,
    // which is enough for string literals but would dangle for a temporary string. The SDK comes
    // in as a parameter, so one table serves every instance.
    auto note = [](const char* name) {
        return [name](D& sdk, const NativeArgs& args) { return sdk.Note(name, args); };
    };
    // Analytics are what a developer watches on the desktop: info lines.
    auto report = [](const char* name) {
        return [name](D&, const NativeArgs& args) {
            Log::Info("Desktop SDK: {}({})", name, DescribeArgs(args));
            return NativeValue::Null();
        };
    };
    auto keep = [](const char* name) {
        return [name](D& sdk, const NativeArgs& args) { return sdk.KeepProxy(name, args); };
    };
    // Wraps a member function so that it has the same shape as the logging handlers.
    auto member = [](NativeValue (D::*fn)(const NativeArgs&)) {
        return [fn](D& sdk, const NativeArgs& args) { return (sdk.*fn)(args); };
    };
    const K T = K::Text, I = K::Int32, B = K::Bool, F = K::Float, P = K::Proxy;
    // Built once, on first use. Entries with the same name must stay next to each other, because
    // MethodNames drops only neighbouring repeats. Kinds are the contract with the handlers, which
    // dereference their arguments without checking, so changing one means changing the other.
    static const std::vector<Form> forms = {
        {"init", {P}, member(&D::Init)},
        {"setEngineSdkVersion", {T, T}, note("setEngineSdkVersion")},
        {"setLogEnable", {B}, note("setLogEnable")},
        {"setShowSdkToast", {B}, note("setShowSdkToast")},
        {"setBannerAdCallback", {P}, keep("setBannerAdCallback")},
        {"setInterstitialAdCallback", {P}, keep("setInterstitialAdCallback")},
        {"setVideoAdCallback", {P}, keep("setVideoAdCallback")},
        {"setRewardAdCallback", {P}, keep("setRewardAdCallback")},
        {"setCommonCallback", {P}, keep("setCommonCallback")},
        {"setUserSourceCallback", {P}, member(&D::AnswerUserSource)},
        {"setFunctionSwitchCallback", {T, P}, member(&D::SetFunctionSwitches)},
        {"showRewardAd", {T, I}, member(&D::ShowRewarded)},
        {"showRewardAd", {T, I, K::Map}, member(&D::ShowRewarded)},
        {"showInterstitialAd", {T, I}, member(&D::ShowInterstitial)},
        {"showInterstitialAd", {}, member(&D::ShowInterstitial)},
        {"showVideoAd", {T, I}, member(&D::ShowVideo)},
        {"showBannerAd", {I}, member(&D::ShowBanner)},
        {"hideBannerAd", {}, member(&D::HideBanner)},
        {"showNativeAd", {T, F, F, F, F}, member(&D::ShowNative)},
        {"removeNativeAd", {}, member(&D::RemoveNative)},
        {"isBannerAdReady", {}, member(&D::Ready)},
        {"isVideoAdReady", {}, member(&D::Ready)},
        {"isRewardAdReady", {}, member(&D::Ready)},
        {"isInterstitialAdReady", {}, member(&D::Ready)},
        {"isNativeAdReady", {}, member(&D::Ready)},
        {"loadVideoAd", {}, note("loadVideoAd")},
        {"loadRewardAd", {}, note("loadRewardAd")},
        {"loadInterstitialAd", {}, note("loadInterstitialAd")},
        {"onEvent", {T}, report("onEvent")},
        {"onEvent", {T, T, T}, report("onEvent")},
        {"onEvent", {T, T, T, T, T}, report("onEvent")},
        {"onEvent", {T, K::Map}, report("onEvent")},
        {"levelStart", {T}, report("levelStart")},
        {"levelEnd", {T, I}, report("levelEnd")},
        {"logTrackingEvent", {I}, note("logTrackingEvent")},
        {"getConfigInt", {T, I}, member(&D::ConfigInt)},
        {"getConfigBool", {T, B}, member(&D::ConfigBool)},
        {"getConfigString", {T, T}, member(&D::ConfigString)},
        {"getChannel", {}, member(&D::Channel)},
        {"toast", {T}, note("toast")},
        {"shake", {K::Int64}, note("shake")},
        {"cancelShake", {}, note("cancelShake")},
        {"review", {}, note("review")},
        {"shareText", {T}, note("shareText")},
        {"openWebUrl", {T}, note("openWebUrl")},
        {"openUrlBrowser", {T}, note("openUrlBrowser")},
        {"openPrivacyUrl", {}, note("openPrivacyUrl")},
        {"openPolicyPop", {}, note("openPolicyPop")},
        {"openUserTermUrl", {}, note("openUserTermUrl")},
        {"openMoreGame", {}, note("openMoreGame")},
        {"pushMsg", {}, note("pushMsg")},
        {"registNotification", {T, T, T, I, T, T}, note("registNotification")},
        {"removeNotification", {T}, note("removeNotification")},
        {"removeAllNotifications", {}, note("removeAllNotifications")},
    };
    return forms;
}

// Names each method once although it may have several forms: the four onEvent entries give one
// name.
std::vector<std::string> DesktopNativeSdk::MethodNames() {
    std::vector<std::string> names;
    for (const Form& f : Forms())
        if (names.empty() || names.back() != f.name) names.push_back(f.name);
    return names;
}

// Kinds are compared exactly, with no widening: shake takes an Int64, so an Int32 of 50 is
// refused. A Null argument fits no form, because no entry lists that kind.
NativeValue DesktopNativeSdk::Call(std::string_view method, const NativeArgs& args) {
    bool named = false;
    for (const Form& f : Forms()) {
        if (f.name != method) continue;
        named = true;
        bool fits = f.kinds.size() == args.size();
        for (size_t i = 0; fits && i < args.size(); ++i) fits = args[i].GetKind() == f.kinds[i];
        if (fits) return f.handler(*this, args);
    }
    // Two errors tell a wrong name from wrong arguments: onEvent with two texts is known but has
    // no such form, and the message lists what was passed.
    if (!named) throw NativeError("no method " + std::string(method));
    throw NativeError("no form of " + std::string(method) + " takes (" + DescribeArgs(args) + ")");
}

// Returns null, so it can be the whole handler of a method that has nothing to simulate.
NativeValue DesktopNativeSdk::Note(std::string_view method, const NativeArgs& args) {
    Log::Debug("Desktop SDK: {}({})", method, DescribeArgs(args));
    return NativeValue::Null();
}

// A later registration replaces the earlier one, and a proxy argument holding no proxy clears it.
// The name has to match one of the branches below; a new setter in the table needs its branch
// here, or its proxy is only logged.
NativeValue DesktopNativeSdk::KeepProxy(std::string_view method, const NativeArgs& args) {
    std::shared_ptr<NativeProxy> proxy = args[0].Proxy();
    if (method == "setBannerAdCallback") mBanner = proxy;
    else if (method == "setInterstitialAdCallback") mInterstitial = proxy;
    else if (method == "setVideoAdCallback") mVideo = proxy;
    else if (method == "setRewardAdCallback") mReward = proxy;
    else if (method == "setCommonCallback") mCommon = proxy;
    return Note(method, args);
}

// ---------------------------------------------------------------- start-up and listeners

NativeValue DesktopNativeSdk::Init(const NativeArgs& args) {
    Note("init", args);
    // Stored before the answer goes out, so focus changes reach the proxy from here on, even when
    // the start is set to fail.
    mInit = args[0].Proxy();
    Tell(mInit, mSettings.initFails ? "onInitFail" : "onInitSuccess");
    // The remote configuration is "fetched" with the init: local values or none.
    if (mSettings.initFails) Tell(mCommon, "onCall", {kConfigFailed, "the desktop SDK failed to start"});
    else Tell(mCommon, "onCall", {kConfigReady, "desktop remote configuration"});
    return NativeValue::Null();
}

NativeValue DesktopNativeSdk::AnswerUserSource(const NativeArgs& args) {
    Note("setUserSourceCallback", args);
    std::shared_ptr<NativeProxy> proxy = args[0].Proxy();
    // A proxy argument can hold no proxy, and Signature below needs a real one.
    if (!proxy) return NativeValue::Null();
    const bool organic = mSettings.userSource == "organic";
    // The interface comes in two shapes, and Invoke drops a call with the wrong count. A
    // three-argument onResult also gets the campaign; any other, or a missing one, is sent two
    // arguments.
    const NativeProxy::Kinds* form = proxy->Signature("onResult");
    if (form && form->size() == 3) Tell(proxy, "onResult", {organic, mSettings.userSource, mSettings.campaign});
    else Tell(proxy, "onResult", {organic, mSettings.userSource});
    return NativeValue::Null();
}

NativeValue DesktopNativeSdk::SetFunctionSwitches(const NativeArgs& args) {
    Note("setFunctionSwitchCallback", args);
    const std::string& joined = *args[0].Text();
    std::shared_ptr<NativeProxy> proxy = args[1].Proxy();
    // Splits the joined keys. Two one-letter keys with a separator between make a text of size 3:
    // the ends are 1 and 3, and start goes 0, 2, 4, which stops the loop. An empty text gives one
    // empty key, which is skipped, as is the gap between two separators.
    size_t start = 0;
    while (start <= joined.size()) {
        size_t end = joined.find(kKeySeparator, start);
        if (end == std::string::npos) end = joined.size();
        std::string key = joined.substr(start, end - start);
        if (!key.empty()) {
            // Every key gets an answer, one call each; a key missing from the settings is answered
            // as off.
            auto on = mSettings.functionSwitches.find(key);
            Tell(proxy, "onFunctionSwitchResult", {key, on != mSettings.functionSwitches.end() && on->second});
        }
        start = end + 1;
    }
    return NativeValue::Null();
}

// ---------------------------------------------------------------- ads

void DesktopNativeSdk::ShowFullScreen(bool rewarded, const std::shared_ptr<NativeProxy>& proxy,
                                      const std::string& position) {
    // Only a warning: the ad still shows, and its events go nowhere.
    if (!proxy) Log::Warn("Desktop SDK: an ad at '{}' shows with no callback registered", position);
    // Comes before the busy check, so with noFill set the answer is the no-fill code in every
    // case. Each refusal is a single onShowFail with no onClosed after it.
    if (mSettings.noFill) {
        Tell(proxy, "onShowFail", {kNoFillCode, "no fill"});
        return;
    }
    if (AdShowing()) {
        Tell(proxy, "onShowFail", {kBusyCode, "another ad is showing"});
        return;
    }
    const DesktopSdkTexts& t = mSettings.texts;
    SimulatedAdViews::PanelTexts texts{t.adTitle, rewarded ? t.rewardedBody : t.interstitialBody,
                                       rewarded ? t.rewardedCountdown : t.interstitialCountdown, t.close};
    // The panel's end callback holds the SDK weakly, so an open ad does not keep it alive. It
    // holds the proxy strongly, so an ad reports its end to the proxy it started with even if
    // another is registered meanwhile.
    std::weak_ptr<DesktopNativeSdk> self = weak_from_this();
    SimulatedAdPanel* panel = SimulatedAdViews::OpenPanel(
        rewarded ? SimulatedAdViews::kRewardedName : SimulatedAdViews::kInterstitialName, texts,
        rewarded ? mSettings.rewardedSeconds : mSettings.interstitialSeconds,
        [self, rewarded, proxy, position](bool completed) {
            // With the SDK gone, neither the reward nor the close is reported.
            if (self.expired()) return;
            Log::Debug("Desktop SDK: the ad at '{}' ends{}", position, completed ? "" : ", closed early");
            // Sent for an ad closed early too, with false as the last argument, so the receiver
            // has to read that flag before it pays out. It comes before onClosed.
            if (rewarded) Tell(proxy, "onReward", {position, int32_t(0), completed});
            Tell(proxy, "onClosed");
        });
    // No panel means the end callback has nothing to report, so the failure is told here.
    if (!panel) {
        Tell(proxy, "onShowFail", {kNoWindowCode, "no window to show the ad in"});
        return;
    }
    // Set before onShow goes out, so a handler that asks for another ad at once is answered as
    // busy.
    mShowing = panel;
    Tell(proxy, "onShow");
}

NativeValue DesktopNativeSdk::ShowRewarded(const NativeArgs& args) {
    Note("showRewardAd", args);
    // The number and the optional map of the two forms appear in the log line only; the position
    // is all that is used.
    ShowFullScreen(true, mReward, *args[0].Text());
    return NativeValue::Null();
}

NativeValue DesktopNativeSdk::ShowInterstitial(const NativeArgs& args) {
    Note("showInterstitialAd", args);
    // The form without arguments has no position, so an empty one stands in for it.
    ShowFullScreen(false, mInterstitial, args.empty() ? std::string() : *args[0].Text());
    return NativeValue::Null();
}

NativeValue DesktopNativeSdk::ShowVideo(const NativeArgs& args) {
    Note("showVideoAd", args);
    // Uses the interstitial panel, its texts and its duration; only the callback proxy differs.
    ShowFullScreen(false, mVideo, *args[0].Text());
    return NativeValue::Null();
}

NativeValue DesktopNativeSdk::ShowBanner(const NativeArgs& args) {
    Note("showBannerAd", args);
    // The old banner goes before anything else is decided, so at most one is kept, and a failed
    // show leaves none.
    SimulatedAdViews::Remove(mBannerView);
    mBannerView = nullptr;
    if (mSettings.noFill) {
        Tell(mBanner, "onShowFail", {kNoFillCode, "no fill"});
        return NativeValue::Null();
    }
    // Only the value 1 makes the first argument true; every other number counts as the other
    // choice.
    mBannerView = SimulatedAdViews::ShowBanner(*args[0].Int32() == 1, mSettings.texts.banner);
    if (mBannerView.Get()) Tell(mBanner, "onShow");
    else Tell(mBanner, "onShowFail", {kNoWindowCode, "no window to show the banner in"});
    return NativeValue::Null();
}

NativeValue DesktopNativeSdk::HideBanner(const NativeArgs& args) {
    Note("hideBannerAd", args);
    // No callback is told that the banner went.
    SimulatedAdViews::Remove(mBannerView);
    mBannerView = nullptr;
    return NativeValue::Null();
}

NativeValue DesktopNativeSdk::ShowNative(const NativeArgs& args) {
    Note("showNativeAd", args);
    // Removed before the rectangle is checked, so a broken request also takes away the native ad
    // already on screen.
    SimulatedAdViews::Remove(mNativeView);
    mNativeView = nullptr;
    const Rect r{*args[1].Float(), *args[2].Float(), *args[3].Float(), *args[4].Float()};
    // The finite tests catch NaN and infinity, which could come out of a layout calculation. Width
    // and height must be above zero, while x and y may be negative.
    const bool valid = std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
                       r.width > 0 && r.height > 0;
    if (!valid) {
        Log::Warn("Desktop SDK: a native ad with an empty or broken rectangle; not shown");
        return NativeValue::Null();
    }
    // This method registers no callback kind, so a missing ad shows up as a log line and not as an
    // onShowFail.
    if (mSettings.noFill) {
        Log::Debug("Desktop SDK: no native ad to show (no fill)");
        return NativeValue::Null();
    }
    mNativeView = SimulatedAdViews::ShowNativeBox(r, mSettings.texts.native);
    return NativeValue::Null();
}

NativeValue DesktopNativeSdk::RemoveNative(const NativeArgs& args) {
    Note("removeNativeAd", args);
    SimulatedAdViews::Remove(mNativeView);
    mNativeView = nullptr;
    return NativeValue::Null();
}

// One answer for all five readiness checks. It ignores an ad already on screen: an interstitial
// may report ready and still be refused as busy.
NativeValue DesktopNativeSdk::Ready(const NativeArgs&) { return NativeValue(!mSettings.noFill); }

// ---------------------------------------------------------------- remote configuration

const std::string* DesktopNativeSdk::Remote(const NativeValue& key) const {
    // The key must be a Text, which the forms of the three getters guarantee. The pointer leads
    // into the settings map and is not a copy.
    auto it = mSettings.remote.find(*key.Text());
    return it == mSettings.remote.end() ? nullptr : &it->second;
}

// Reads name the key only: the values are the publisher's, not a log's.
NativeValue DesktopNativeSdk::ConfigInt(const NativeArgs& args) {
    Log::Debug("Desktop SDK: getConfigInt {}", *args[0].Text());
    if (const std::string* text = Remote(args[0])) {
        int32_t value = 0;
        auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
        // The whole text has to be the number: "12" answers 12, while "12a", an empty text or a
        // value too large for 32 bits falls back to the caller's default.
        if (ec == std::errc() && end == text->data() + text->size()) return NativeValue(value);
        Log::Warn("Desktop SDK: the remote value of {} is no integer; the default answers", *args[0].Text());
    }
    return args[1];
}

NativeValue DesktopNativeSdk::ConfigBool(const NativeArgs& args) {
    Log::Debug("Desktop SDK: getConfigBool {}", *args[0].Text());
    if (const std::string* text = Remote(args[0])) {
        // Exactly four spellings count, and case matters: "True" is warned about and the default
        // answers.
        if (*text == "1" || *text == "true") return NativeValue(true);
        if (*text == "0" || *text == "false") return NativeValue(false);
        Log::Warn("Desktop SDK: the remote value of {} is no flag; the default answers", *args[0].Text());
    }
    return args[1];
}

NativeValue DesktopNativeSdk::ConfigString(const NativeArgs& args) {
    Log::Debug("Desktop SDK: getConfigString {}", *args[0].Text());
    // Any stored text is a valid answer, an empty one included; the default is for a missing key
    // only.
    if (const std::string* text = Remote(args[0])) return NativeValue(*text);
    return args[1];
}

NativeValue DesktopNativeSdk::Channel(const NativeArgs& args) {
    Note("getChannel", args);
    return NativeValue(mSettings.channel);
}

}  // namespace lg
