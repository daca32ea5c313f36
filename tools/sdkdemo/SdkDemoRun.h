#pragma once
// Presses every button of the SDK demo once, in screen order, through the
// real input path, and tells what each press did: the log lines it caused,
// including the answers that came a few frames later (an ad's result).

#include <functional>
#include <string>
#include <vector>

namespace lg {

class World;
class DesktopNativeSdk;

struct DemoPress {
    std::string button;               // the button object's name (its handler)
    std::string label;                // the text on it
    std::vector<std::string> lines;   // what the press logged, in order
};

/// The demo's buttons as the scene holds them.
constexpr const char* kDemoButtonsPath = "SDKDemo/Screen/Buttons";

/// Presses each button under kDemoButtonsPath, running frames through `step`
/// until the press is over and no full-screen ad is up (at most `maxSeconds`).
std::vector<DemoPress> PressEveryButton(World& world, const DesktopNativeSdk* sdk,
                                        const std::function<void()>& step, float maxSeconds = 20.0f);

}  // namespace lg
