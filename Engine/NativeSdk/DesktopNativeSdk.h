#pragma once
// The native SDK of this machine: what a phone's ad and analytics SDK is to
// the game, simulated on the desktop behind the same native port. Its init
// succeeds (or fails, by a setting), remote configuration answers with the
// defaults it is sent or with local values, and ads show as simulated panels
// in the game window and headless:
//   - an interstitial shows for a moment and closes;
//   - a rewarded ad counts down, pays when the countdown ends, and reports
//     closed-unpaid when its close button ends it early;
//   - a banner is a bar at its edge; a native ad a labelled box in its rectangle.
// "No fill" makes every show fail at once through the show-failure callback.
// Analytics and the other calls are one debug line each. The window's focus
// and background changes reach the game as the SDK's pause and resume.
//
// It runs on the main thread: its callbacks are made from the frame that
// ends an ad, or from the call itself, and the proxies take them on from there.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Native/NativeRuntime.h"
#include "Engine/NativeSdk/DesktopSdkSettings.h"

namespace lg {

class NativeProxy;
class SceneObject;
class SimulatedAdPanel;

class DesktopNativeSdk : public NativeRuntime, public std::enable_shared_from_this<DesktopNativeSdk> {
public:
    static constexpr const char* kClassName = "com.lineguard.sdk.NativeSdk";
    static constexpr const char* kFactory = "getInstance";
    /// The native tool: share and vibrate.
    static constexpr const char* kToolClassName = "com.lineguard.sdk.NativeTool";
    static constexpr const char* kToolAccessor = "getInstance";
    static constexpr const char* kToolShare = "share";
    static constexpr const char* kToolVibrate = "vibrate";
    /// Between the keys of a function-switch request.
    static constexpr const char* kKeySeparator = ",";
    // Show-failure codes.
    static constexpr int32_t kNoFillCode = 3;
    static constexpr int32_t kBusyCode = 4;
    static constexpr int32_t kNoWindowCode = 5;

    explicit DesktopNativeSdk(DesktopSdkSettings settings);
    ~DesktopNativeSdk() override;
    /// A new one with the settings files, installed as the process's native runtime.
    static std::shared_ptr<DesktopNativeSdk> Install();
    static std::shared_ptr<DesktopNativeSdk> Install(DesktopSdkSettings settings);
    /// For tools and benchmarks that play the game: when no native runtime
    /// is installed yet, one in "no fill" mode (start-up at once, every ad
    /// fails to show at once, nothing on the screen), with no settings file read.
    static void InstallNoFillIfNone();

    std::unique_ptr<NativeClass> OpenClass(std::string_view name) override;

    DesktopSdkSettings& Settings() { return mSettings; }
    /// "No fill": every later show fails at once.
    void SetNoFill(bool on) { mSettings.noFill = on; }
    /// A full-screen ad is on the screen.
    bool AdShowing() const;

    /// The method names the SDK object answers.
    static std::vector<std::string> MethodNames();
    /// A method of the SDK object; throws NativeError for a name or argument form it has not.
    NativeValue Call(std::string_view method, const NativeArgs& args);

private:
    struct Form;
    /// Focus and pause of the application reach the init proxy as onPause and onResume.
    void ListenToTheApplication();
    static const std::vector<Form>& Forms();

    NativeValue Note(std::string_view method, const NativeArgs& args);
    NativeValue Init(const NativeArgs& args);
    NativeValue KeepProxy(std::string_view method, const NativeArgs& args);
    NativeValue SetFunctionSwitches(const NativeArgs& args);
    NativeValue AnswerUserSource(const NativeArgs& args);
    NativeValue ShowRewarded(const NativeArgs& args);
    NativeValue ShowInterstitial(const NativeArgs& args);
    NativeValue ShowVideo(const NativeArgs& args);
    NativeValue ShowBanner(const NativeArgs& args);
    NativeValue HideBanner(const NativeArgs& args);
    NativeValue ShowNative(const NativeArgs& args);
    NativeValue RemoveNative(const NativeArgs& args);
    NativeValue Ready(const NativeArgs& args);
    NativeValue ConfigInt(const NativeArgs& args);
    NativeValue ConfigBool(const NativeArgs& args);
    NativeValue ConfigString(const NativeArgs& args);
    NativeValue Channel(const NativeArgs& args);

    /// Opens a full-screen ad; `rewarded` pays when it runs to its end.
    void ShowFullScreen(bool rewarded, const std::shared_ptr<NativeProxy>& proxy, const std::string& position);
    const std::string* Remote(const NativeValue& key) const;

    DesktopSdkSettings mSettings;
    std::shared_ptr<NativeObject> mObject;  // the factory's one object
    std::shared_ptr<NativeProxy> mInit, mCommon, mReward, mInterstitial, mVideo, mBanner;
    Handle<SimulatedAdPanel> mShowing;
    Handle<SceneObject> mBannerView, mNativeView;
};

}  // namespace lg
