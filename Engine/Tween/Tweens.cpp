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
        t->Kill(false);
        return TweenHandle(std::move(t));
    }
    t->mCreatedFrame = world->GetTime().frame;
    t->mCreatedInFrame = world->InFrame();
    world->System<TweenSystem>().Add(t);
    return TweenHandle(std::move(t));
}

/// The shape of a punch at progress u: out, back by the elasticity, fading.
float PunchWave(float u, int vibrato, float elasticity) {
    if (u <= 0 || u >= 1) return 0;
    float s = std::sin(kPi * float(std::max(vibrato, 1)) * u);
    if (s < 0) s *= math::Clamp01(elasticity);
    return s * (1 - u);
}

template <typename V>
struct Span {
    V from{};
    V to{};
};

}  // namespace

TweenHandle Tweens::Make(float duration, Object* target, std::function<void()> capture,
                         std::function<void(float)> apply, Ease ease) {
    auto t = std::make_shared<Tweener>();
    t->mDuration = std::max(duration, 0.0f);
    t->mEase = ease;
    t->mCapture = std::move(capture);
    t->mApply = std::move(apply);
    TweenHandle h = Register(t);
    if (target) h.SetTarget(target);
    return h;
}

TweenHandle Tweens::Move(Transform& t, Vec2 to, float duration) {
    auto s = std::make_shared<Span<Vec2>>(Span<Vec2>{{}, to});
    Transform* p = &t;
    return Make(duration, &t.Owner(), [s, p] { s->from = p->Position(); },
                [s, p](float u) { p->SetPosition(Vec2::Lerp(s->from, s->to, u)); });
}

TweenHandle Tweens::MoveX(Transform& t, float x, float duration) {
    auto s = std::make_shared<Span<float>>(Span<float>{0, x});
    Transform* p = &t;
    return Make(duration, &t.Owner(), [s, p] { s->from = p->Position().x; },
                [s, p](float u) { p->SetPosition({math::Lerp(s->from, s->to, u), p->Position().y}); });
}

TweenHandle Tweens::MoveY(Transform& t, float y, float duration) {
    auto s = std::make_shared<Span<float>>(Span<float>{0, y});
    Transform* p = &t;
    return Make(duration, &t.Owner(), [s, p] { s->from = p->Position().y; },
                [s, p](float u) { p->SetPosition({p->Position().x, math::Lerp(s->from, s->to, u)}); });
}

TweenHandle Tweens::MoveLocal(Transform& t, Vec2 to, float duration) {
    auto s = std::make_shared<Span<Vec2>>(Span<Vec2>{{}, to});
    Transform* p = &t;
    return Make(duration, &t.Owner(), [s, p] { s->from = p->LocalPosition(); },
                [s, p](float u) { p->SetLocalPosition(Vec2::Lerp(s->from, s->to, u)); });
}

TweenHandle Tweens::AnchorPos(RectTransform& r, Vec2 to, float duration) {
    auto s = std::make_shared<Span<Vec2>>(Span<Vec2>{{}, to});
    RectTransform* p = &r;
    return Make(duration, &r.Owner(), [s, p] { s->from = p->AnchoredPosition(); },
                [s, p](float u) { p->SetAnchoredPosition(Vec2::Lerp(s->from, s->to, u)); });
}

TweenHandle Tweens::Scale(Transform& t, Vec2 to, float duration) {
    auto s = std::make_shared<Span<Vec2>>(Span<Vec2>{{}, to});
    Transform* p = &t;
    return Make(duration, &t.Owner(), [s, p] { s->from = p->LocalScale(); },
                [s, p](float u) { p->SetLocalScale(Vec2::Lerp(s->from, s->to, u)); });
}

TweenHandle Tweens::Scale(Transform& t, float to, float duration) { return Scale(t, Vec2{to, to}, duration); }

TweenHandle Tweens::Rotate(Transform& t, float degrees, float duration) {
    auto s = std::make_shared<Span<float>>(Span<float>{0, degrees});
    Transform* p = &t;
    return Make(duration, &t.Owner(), [s, p] { s->from = p->LocalRotation(); },
                [s, p](float u) { p->SetLocalRotation(math::Lerp(s->from, s->to, u)); });
}

TweenHandle Tweens::PunchScale(Transform& t, Vec2 punch, float duration, int vibrato, float elasticity) {
    auto from = std::make_shared<Vec2>();
    Transform* p = &t;
    return Make(
        duration, &t.Owner(), [from, p] { *from = p->LocalScale(); },
        [=](float u) { p->SetLocalScale(*from + punch * PunchWave(u, vibrato, elasticity)); }, Ease::Linear);
}

TweenHandle Tweens::PunchPosition(Transform& t, Vec2 punch, float duration, int vibrato, float elasticity) {
    auto from = std::make_shared<Vec2>();
    Transform* p = &t;
    return Make(
        duration, &t.Owner(), [from, p] { *from = p->LocalPosition(); },
        [=](float u) { p->SetLocalPosition(*from + punch * PunchWave(u, vibrato, elasticity)); }, Ease::Linear);
}

TweenHandle Tweens::PunchRotation(Transform& t, float degrees, float duration, int vibrato, float elasticity) {
    auto from = std::make_shared<float>();
    Transform* p = &t;
    return Make(
        duration, &t.Owner(), [from, p] { *from = p->LocalRotation(); },
        [=](float u) { p->SetLocalRotation(*from + degrees * PunchWave(u, vibrato, elasticity)); },
        Ease::Linear);
}

TweenHandle Tweens::Jump(Transform& t, Vec2 to, float power, int jumps, float duration) {
    auto s = std::make_shared<Span<Vec2>>(Span<Vec2>{{}, to});
    Transform* p = &t;
    int n = std::max(jumps, 1);
    return Make(duration, &t.Owner(), [s, p] { s->from = p->Position(); },
                [s, p, power, n](float u) {
                    float hop = u * float(n);
                    float f = u >= 1 ? 0.0f : hop - std::floor(hop);
                    Vec2 base = Vec2::Lerp(s->from, s->to, u);
                    p->SetPosition({base.x, base.y + power * 4 * f * (1 - f)});
                });
}

TweenHandle Tweens::Fade(Graphic& g, float alpha, float duration) {
    auto s = std::make_shared<Span<float>>(Span<float>{0, alpha});
    Graphic* p = &g;
    return Make(duration, &g, [s, p] { s->from = p->Alpha(); },
                [s, p](float u) { p->SetAlpha(math::Lerp(s->from, s->to, u)); });
}

TweenHandle Tweens::Fade(CanvasGroup& g, float alpha, float duration) {
    auto s = std::make_shared<Span<float>>(Span<float>{0, alpha});
    CanvasGroup* p = &g;
    return Make(duration, &g, [s, p] { s->from = p->Alpha(); },
                [s, p](float u) { p->SetAlpha(math::Lerp(s->from, s->to, u)); });
}

TweenHandle Tweens::ColorTo(Graphic& g, Color to, float duration) {
    auto s = std::make_shared<Span<Color>>(Span<Color>{{}, to});
    Graphic* p = &g;
    return Make(duration, &g, [s, p] { s->from = p->GetColor(); },
                [s, p](float u) { p->SetColor(Color::Lerp(s->from, s->to, u)); });
}

TweenHandle Tweens::Fill(Image& image, float amount, float duration) {
    auto s = std::make_shared<Span<float>>(Span<float>{0, amount});
    Image* p = &image;
    return Make(duration, &image, [s, p] { s->from = p->FillAmount(); },
                [s, p](float u) { p->SetFillAmount(math::Lerp(s->from, s->to, u)); });
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return Make(duration, nullptr, nullptr, [from, to, onValue = std::move(onValue)](float u) {
        if (onValue) onValue(math::Lerp(from, to, u));
    });
}

TweenHandle Tweens::NewSequence() { return Register(std::make_shared<Sequence>()); }

TweenHandle Tweens::DelayedCall(float seconds, std::function<void()> fn) {
    TweenHandle h = NewSequence();
    h.AppendInterval(std::max(seconds, 0.0f)).AppendCallback(std::move(fn));
    return h;
}

int Tweens::Kill(const Object* target, bool complete) {
    World* world = World::Current();
    auto* system = world ? world->FindSystem<TweenSystem>() : nullptr;
    return system ? system->KillTarget(target, complete) : 0;
}

int Tweens::Kill(const Transform& t, bool complete) { return Kill(&t.Owner(), complete); }

bool Tweens::IsTweening(const Object* target) {
    World* world = World::Current();
    auto* system = world ? world->FindSystem<TweenSystem>() : nullptr;
    return system && system->IsTweening(target);
}

size_t Tweens::ActiveCount() {
    World* world = World::Current();
    auto* system = world ? world->FindSystem<TweenSystem>() : nullptr;
    return system ? system->ActiveCount() : 0;
}

}  // namespace lg
