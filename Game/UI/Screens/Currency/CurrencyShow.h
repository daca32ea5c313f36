#pragma once
// The burst of currency icons after a gain: on the root of a fly template
// whose children are the icons. At most as many icons as the template holds
// burst out around the start, drift, fly to the target and land there one
// after another, each with a light vibration; the object destroys itself
// with the last one. A template that shows no icon flies nothing: the
// callback runs and the object goes at once.

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"

namespace lg {

class RandomSource;
template <typename T>
class TypeBuilder;

class CurrencyShow : public Component {
public:
    static constexpr float kBurstSeconds = 0.25f;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kTurnBackSeconds = 0.5f;
    static constexpr float kScaleSeconds = 0.5f;
    static constexpr float kSpreadGrowth = 1.1f;
    static constexpr float kMinSpread = 0.1f;

    void ShowAnim(Vec2 start, Vec2 target, float endScale, std::function<void()> callback, int count,
                  float spreadRange);
    /// A point in the screen plane at a random distance from 0.1 to `radius`, in a random direction.
    static Vec3 GetRandomPointInRange(float radius);
    /// The flights' random source (the icons' turns and spread); tests seed it.
    static RandomSource& Random();

    static void DefineType(TypeBuilder<CurrencyShow>& t);

private:
    void OnIconLanded(int total);
    /// Runs the callback once and destroys the flight.
    void OnFlightOver();

    int mLanded = 0;
    std::function<void()> mCallback;
};

}  // namespace lg
