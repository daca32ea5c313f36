#pragma once
// The simulated ads of the desktop native SDK, drawn with the engine's own
// UI above every screen of the game, in the window and headless. A
// full-screen ad covers the game and takes its touches; a banner and a
// native ad are drawn where they belong and take no touches, so they never
// block the game's own buttons.
//
// The countdown runs on unscaled time: real time in the window, the fixed
// 1/60 s frames headless, so tests step through an ad frame by frame.

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"

namespace lg {

class SceneObject;
class Text;

/// A full-screen ad: a title, a text, a countdown and a close button.
class SimulatedAdPanel : public Component {
public:
    /// completed: the countdown ran out; false when the close button ended it early.
    using EndFn = std::function<void(bool completed)>;

    void Begin(float seconds, std::string countdownText, EndFn onEnd);
    /// The close button: ends the ad early.
    void Close();
    float Remaining() const { return mRemaining; }

protected:
    void OnUpdate() override;

private:
    void End(bool completed);
    void ShowCountdown();

    float mRemaining = 0;
    std::string mCountdownText;
    EndFn mOnEnd;
    Handle<Text> mCountdown;
    bool mEnded = false;
};

namespace SimulatedAdViews {

/// Object names, for tests and tools that look for them (under kRootName).
constexpr const char* kRootName = "DesktopNativeSdk";
constexpr const char* kInterstitialName = "Interstitial";
constexpr const char* kRewardedName = "Rewarded";
constexpr const char* kBannerName = "Banner";
constexpr const char* kNativeName = "NativeAd";
constexpr const char* kCloseName = "Close";

struct PanelTexts {
    std::string title, body, countdown, close;
};

/// A full-screen ad in the current world, or null when there is no world.
SimulatedAdPanel* OpenPanel(const char* name, const PanelTexts& texts, float seconds, SimulatedAdPanel::EndFn onEnd);
/// A bar across the top or the bottom edge; null without a world.
SceneObject* ShowBanner(bool top, const std::string& label);
/// A labelled box over a rectangle of window pixels (left, top from the
/// top-left corner); null without a world.
SceneObject* ShowNativeBox(Rect pixels, const std::string& label);
/// Removes the object if it still lives.
void Remove(const Handle<SceneObject>& view);

}  // namespace SimulatedAdViews

}  // namespace lg
