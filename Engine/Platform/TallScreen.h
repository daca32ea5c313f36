#pragma once
// Whether the device has a tall, notched screen, for UI that keeps its top
// edge clear of the notch. A model text that carries the phone family's
// marker followed by "major,minor" decides by the model where it can; every
// other device is judged by the screen's height over its width.
//
// One helper for every caller: the SDK's adaptors and the reward module's
// screens must agree on which phones get the inset.

#include <optional>
#include <string_view>

namespace lg {

class TallScreen {
public:
    /// The phone family's marker in the model text, and what replaces it
    /// before the "major,minor" rest is read.
    static constexpr std::string_view kModelMarker = "iPhone";
    static constexpr std::string_view kMarkerReplacement = "";

    /// The aspect test that decides when the model does not.
    enum class Aspect {
        TallerThan195,  // height / width > 1.95
        Near2165,       // |height / width - 2.1653333| <= 0.01
    };

    /// What the model text decides: true or false, or none when the aspect
    /// must (no marker, no two whole numbers, or a model the rules leave open).
    static std::optional<bool> ByModel(std::string_view model);
    /// The aspect test on a screen in pixels (single precision); false for an empty screen.
    static bool ByAspect(int width, int height, Aspect aspect);
    /// The model first, then the aspect.
    static bool Test(std::string_view model, int width, int height, Aspect aspect);
    /// The test on this device (Engine/Platform/DeviceInfo).
    static bool OnThisDevice(Aspect aspect);
};

}  // namespace lg
