/*
 * Runs one burst of icons from its start to its own destruction. ShowAnim stores the callback and
 * starts a tween sequence for each icon; each finished sequence reports to OnIconLanded, which
 * counts in mLanded and calls OnFlightOver when the count reaches the number of icons.
 * OnFlightOver destroys the owner, so an instance serves a single flight.
 */
#include "Game/UI/Screens/Currency/CurrencyShow.h"

#include <numbers>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Framework/Util/RandomSource.h"
#include "SDK/SettingUtilty.h"

namespace lg {

RandomSource& CurrencyShow::Random() {
    static RandomSource random;
    return random;
}

Vec3 CurrencyShow::GetRandomPointInRange(float radius) {
    const float angle = Random().Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The distance is uniform, not the area, so points crowd the centre: with a radius of 200
    // about half fall within 100. A radius of 0.1 or less gives exactly 0.1.
    const float distance = radius > kMinSpread ? Random().Range(kMinSpread, radius) : kMinSpread;
    return {std::cos(angle) * distance, std::sin(angle) * distance, 0.0f};
}

void CurrencyShow::ShowAnim(Vec2 start, Vec2 target, float endScale, std::function<void()> callback, int count,
                            float spreadRange) {
    SceneObject& root = Owner();
    const int children = int(root.ChildCount());
    // Hides from the front: 10 children and a count of 3 hide 0 to 6 and leave the last three.
    for (int i = 0; i < children - count; ++i) root.Child(size_t(i))->SetActive(false);
    // Must precede the loop below, which reads the icons' positions as the base of their paths.
    GetTransform().SetPosition(start);

    std::vector<Image*> icons;
    root.GetComponentsInChildren<Image>(icons);
    const int n = int(icons.size());
    mLanded = 0;
    mCallback = std::move(callback);
    if (n == 0) {
        // Nothing to fly: the flight is over at once.
        OnFlightOver();
        return;
    }

    Handle<CurrencyShow> self(this);
    for (int i = 0; i < n; ++i) {
        Transform& icon = icons[size_t(i)]->GetTransform();
        const Vec2 p = icon.Position();
        icon.SetLocalRotation(Random().Range(0.0f, 360.0f));
        const Vec2 r = GetRandomPointInRange(spreadRange).XY();
        // Staggers the icons: with 4 of them d is 0.1, 0.35, 0.6 and 0.85, and each reaches the
        // target at d + 0.75 seconds.
        const float d = float(i) / float(n) + 0.1f;
        Handle<SceneObject> iconObject(&icon.Owner());
        TweenHandle seq = Tweens::NewSequence();
        seq.Append(Tweens::Move(icon, p + r, kBurstSeconds).SetEase(Ease::InCubic))
            .Append(Tweens::Move(icon, p + r * kSpreadGrowth, d).SetEase(Ease::Linear))
            .Append(Tweens::Move(icon, target, kFlySeconds).SetEase(Ease::InOutCubic))
            .Insert(d + kBurstSeconds, Tweens::Rotate(icon, 0.0f, kTurnBackSeconds))
            .Insert(d + kFlySeconds, Tweens::Scale(icon, endScale, kScaleSeconds))
            .SetOwner(this)
            .OnComplete([self, iconObject, n] {
                // Both handles are resolved only now, so an icon or a flight destroyed in the
                // meantime is skipped.
                if (SceneObject* o = iconObject.Get()) o->SetActive(false);
                if (CurrencyShow* show = self.Get()) show->OnIconLanded(n);
            });
    }
}

void CurrencyShow::OnIconLanded(int total) {
    SettingUtilty::Shake(ShakeStrengthType::light);
    if (++mLanded == total) OnFlightOver();
}

void CurrencyShow::OnFlightOver() {
    // The callback leaves the member before it runs, and the owner is destroyed only after it
    // returns.
    if (auto callback = std::move(mCallback)) callback();
    Destroy(&Owner());
}

void CurrencyShow::DefineType(TypeBuilder<CurrencyShow>&) {}

LG_REGISTER_COMPONENT(CurrencyShow) { CurrencyShow::DefineType(t); }

}  // namespace lg
