/*
 * Builds the ready-made tweens. Each property function pairs a reader with a writer and passes
 * them through Property or PunchProperty to Make, which creates a Tweener, registers it with the
 * current world and binds its target. Registration comes first even for tweens meant for a
 * sequence; joining one takes them over later. The kill and query functions ask the same world's
 * TweenSystem and find nothing when there is none.
 */
#include "Engine/Tween/Tweens.h"

#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Tween/TweenSystem.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace lg {
namespace {

TweenHandle Register(std::shared_ptr<Tween> t) {
    World* world = World::Current();
    if (!world) {
        // Without a world nothing would ever advance the tween, so the caller gets a handle that
        // is already inactive.
        t->Kill(false);
        return TweenHandle(std::move(t));
    }
    t->mCreatedFrame = world->GetTime().frame;
    // Recorded with the frame number because only a tween made during a frame has to sit out that
    // frame's update.
    t->mCreatedInFrame = world->InFrame();
    world->System<TweenSystem>().Add(t);
    return TweenHandle(std::move(t));
}

/// The shape of a punch at progress u: out, back by the elasticity, fading.
float PunchWave(float u, int vibrato, float elasticity) {
    // Both ends are exactly 0, so the property finishes on the value it started from.
    if (u <= 0 || u >= 1) return 0;
    float s = std::sin(kPi * float(std::max(vibrato, 1)) * u);
    // Only the swing to the far side is damped. With vibrato 2 and elasticity 0.5, the wave is
    // about 0.75 at u = 0.25 and about -0.125 at u = 0.75; elasticity 0 removes the far side
    // altogether.
    if (s < 0) s *= math::Clamp01(elasticity);
    return s * (1 - u);
}

// These overloads let one Property template serve all three types. They have to stand before it,
// as the float version would not be found if declared later.
inline float LerpValue(float a, float b, float u) { return math::Lerp(a, b, u); }
inline Vec2 LerpValue(Vec2 a, Vec2 b, float u) { return Vec2::Lerp(a, b, u); }
inline Color LerpValue(Color a, Color b, float u) { return Color::Lerp(a, b, u); }

/// A property from the value `get` reads at the start to `to`.
template <typename V, typename Get, typename Set>
TweenHandle Property(Object* target, float duration, V to, Get get, Set set) {
    // Capture and apply are separate functions, so they share the start value through this
    // pointer. It is filled when the tween starts, not here, so a tween appended to a sequence
    // continues from where the one before it left the property.
    auto from = std::make_shared<V>();
    return Tweens::Make(duration, target, [from, get] { *from = get(); },
                        [from, to, set](float u) { set(LerpValue(*from, to, u)); });
}

/// Swings a property about the value `get` reads at the start.
template <typename V, typename Get, typename Set>
TweenHandle PunchProperty(Object* target, float duration, V punch, int vibrato, float elasticity, Get get, Set set) {
    auto from = std::make_shared<V>();
    return Tweens::Make(
        duration, target, [from, get] { *from = get(); },
        [=](float u) { set(*from + punch * PunchWave(u, vibrato, elasticity)); }, Ease::Linear);
}

}  // namespace

TweenHandle Tweens::Make(float duration, Object* target, std::function<void()> capture,
                         std::function<void(float)> apply, Ease ease) {
    auto t = std::make_shared<Tweener>();
    // A negative duration becomes 0, which jumps to the end value on the first advance.
    t->mDuration = std::max(duration, 0.0f);
    t->mEase = ease;
    t->mCapture = std::move(capture);
    t->mApply = std::move(apply);
    TweenHandle h = Register(t);
    if (target) h.SetTarget(target);
    return h;
}

TweenHandle Tweens::Move(Transform& t, Vec2 to, float duration) {
    // The lambdas keep a plain pointer, so the owner is passed as target: once it is gone the
    // tween counts as dead and they are no longer called. The other Transform tweens rely on the
    // same rule.
    Transform* p = &t;
    return Property<Vec2>(&t.Owner(), duration, to, [p] { return p->Position(); }, [p](Vec2 v) { p->SetPosition(v); });
}

TweenHandle Tweens::MoveX(Transform& t, float x, float duration) {
    Transform* p = &t;
    // Writes x with the y of the moment, so MoveX and MoveY can run together on one transform,
    // whereas Move sets both axes.
    return Property<float>(&t.Owner(), duration, x, [p] { return p->Position().x; }, [p](float v) { p->SetPosition({v, p->Position().y}); });
}

TweenHandle Tweens::MoveY(Transform& t, float y, float duration) {
    Transform* p = &t;
    return Property<float>(&t.Owner(), duration, y, [p] { return p->Position().y; }, [p](float v) { p->SetPosition({p->Position().x, v}); });
}

TweenHandle Tweens::MoveLocal(Transform& t, Vec2 to, float duration) {
    Transform* p = &t;
    return Property<Vec2>(&t.Owner(), duration, to, [p] { return p->LocalPosition(); }, [p](Vec2 v) { p->SetLocalPosition(v); });
}

TweenHandle Tweens::AnchorPos(RectTransform& r, Vec2 to, float duration) {
    RectTransform* p = &r;
    return Property<Vec2>(&r.Owner(), duration, to, [p] { return p->AnchoredPosition(); }, [p](Vec2 v) { p->SetAnchoredPosition(v); });
}

TweenHandle Tweens::Scale(Transform& t, Vec2 to, float duration) {
    Transform* p = &t;
    return Property<Vec2>(&t.Owner(), duration, to, [p] { return p->LocalScale(); }, [p](Vec2 v) { p->SetLocalScale(v); });
}

TweenHandle Tweens::Scale(Transform& t, float to, float duration) { return Scale(t, Vec2{to, to}, duration); }

TweenHandle Tweens::Rotate(Transform& t, float degrees, float duration) {
    Transform* p = &t;
    return Property<float>(&t.Owner(), duration, degrees, [p] { return p->LocalRotation(); }, [p](float v) { p->SetLocalRotation(v); });
}

TweenHandle Tweens::PunchScale(Transform& t, Vec2 punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return PunchProperty(&t.Owner(), duration, punch, vibrato, elasticity, [p] { return p->LocalScale(); },
                         [p](Vec2 v) { p->SetLocalScale(v); });
}

TweenHandle Tweens::PunchPosition(Transform& t, Vec2 punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return PunchProperty(&t.Owner(), duration, punch, vibrato, elasticity, [p] { return p->LocalPosition(); },
                         [p](Vec2 v) { p->SetLocalPosition(v); });
}

TweenHandle Tweens::PunchRotation(Transform& t, float degrees, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return PunchProperty(&t.Owner(), duration, degrees, vibrato, elasticity, [p] { return p->LocalRotation(); },
                         [p](float v) { p->SetLocalRotation(v); });
}

TweenHandle Tweens::Jump(Transform& t, Vec2 to, float power, int jumps, float duration) {
    auto from = std::make_shared<Vec2>();
    Transform* p = &t;
    // At least one hop, so 0 or a negative count still gives an arc.
    int n = std::max(jumps, 1);
    return Make(duration, &t.Owner(), [from, p] { *from = p->Position(); },
                [from, to, p, power, n](float u) {
                    float hop = u * float(n);
                    // The fraction of the current hop. From u = 1 on it is held at 0, so a curve
                    // that overshoots does not begin another hop.
                    float f = u >= 1 ? 0.0f : hop - std::floor(hop);
                    Vec2 base = Vec2::Lerp(*from, to, u);
                    // 4f(1 - f) is a parabola that is 0 at both ends of a hop and 1 in its middle.
                    // With power 2 and two jumps, u = 0.25 gives f = 0.5 and a lift of 2 over the
                    // straight line.
                    p->SetPosition({base.x, base.y + power * 4 * f * (1 - f)});
                });
}

TweenHandle Tweens::Fade(Graphic& g, float alpha, float duration) {
    Graphic* p = &g;
    // The target is the graphic itself, not its owner, so Kill has to be given the graphic; the
    // overload that takes a Transform looks for the owner. The same goes for the other Fade,
    // ColorTo and Fill.
    return Property<float>(&g, duration, alpha, [p] { return p->Alpha(); }, [p](float v) { p->SetAlpha(v); });
}

TweenHandle Tweens::Fade(CanvasGroup& g, float alpha, float duration) {
    CanvasGroup* p = &g;
    return Property<float>(&g, duration, alpha, [p] { return p->Alpha(); }, [p](float v) { p->SetAlpha(v); });
}

TweenHandle Tweens::ColorTo(Graphic& g, Color to, float duration) {
    Graphic* p = &g;
    return Property<Color>(&g, duration, to, [p] { return p->GetColor(); }, [p](Color v) { p->SetColor(v); });
}

TweenHandle Tweens::Fill(Image& image, float amount, float duration) {
    Image* p = &image;
    return Property<float>(&image, duration, amount, [p] { return p->FillAmount(); }, [p](float v) { p->SetFillAmount(v); });
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    // There is no target, so nothing stops this tween when an object dies. If onValue uses one,
    // the caller has to set a target or owner on the handle.
    return Make(duration, nullptr, nullptr, [from, to, onValue = std::move(onValue)](float u) {
        if (onValue) onValue(math::Lerp(from, to, u));
    });
}

TweenHandle Tweens::NewSequence() { return Register(std::make_shared<Sequence>()); }

TweenHandle Tweens::DelayedCall(float seconds, std::function<void()> fn) {
    TweenHandle h = NewSequence();
    // The interval has to come first, because AppendCallback places the call at the sequence's
    // current length. With 0 seconds the sequence has no length, yet the call still runs on its
    // first advance, which includes the start.
    h.AppendInterval(std::max(seconds, 0.0f)).AppendCallback(std::move(fn));
    return h;
}

int Tweens::Kill(const Object* target, bool complete) {
    World* world = World::Current();
    auto* system = world ? world->FindSystem<TweenSystem>() : nullptr;
    return system ? system->KillTarget(target, complete) : 0;
}

// Matches tweens bound to the transform's owner, as the movement, scale and rotation functions
// above bind them.
int Tweens::Kill(const Transform& t, bool complete) { return Kill(&t.Owner(), complete); }

bool Tweens::IsTweening(const Object* target) {
    World* world = World::Current();
    auto* system = world ? world->FindSystem<TweenSystem>() : nullptr;
    // A tween that is paused or waiting for its delay counts as well; one inside a sequence does
    // not.
    return system && system->IsTweening(target);
}

size_t Tweens::ActiveCount() {
    World* world = World::Current();
    auto* system = world ? world->FindSystem<TweenSystem>() : nullptr;
    // A sequence counts as one, however many tweens it holds.
    return system ? system->ActiveCount() : 0;
}

}  // namespace lg
