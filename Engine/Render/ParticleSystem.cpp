/*
 * Emits, moves and draws particles. Each update runs Simulate, which first ages and moves the
 * living particles, then walks the emission clock and calls Emit for due bursts and for the rate.
 * Emit draws its random numbers from one seeded sequence and stops at the cap from
 * QualitySettings. Draw only reads the particles and puts them all into a single triangle list.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/QualitySettings.h"
#include "Engine/Render/StrokeMesh.h"
#include "Engine/Template/Register.h"

namespace lg {

LG_REGISTER_RECORD(ParticleBurst) {
    r.Field("time", &ParticleBurst::time);
    r.Field("count", &ParticleBurst::count);
}

LG_REGISTER_COMPONENT(ParticleSystem) {
    t.Base<WorldRenderer>();
    t.Field("playOnAwake", &ParticleSystem::mPlayOnAwake);
    t.Field("looping", &ParticleSystem::mLooping);
    t.Field("duration", &ParticleSystem::mDuration);
    t.Field("rate", &ParticleSystem::mRate);
    t.Field("bursts", &ParticleSystem::mBursts);
    t.Field("maxParticles", &ParticleSystem::mMaxParticles);
    t.Field("lifetime", &ParticleSystem::mLifetime);
    t.Field("speed", &ParticleSystem::mSpeed);
    t.Field("size", &ParticleSystem::mSize);
    t.Field("endSize", &ParticleSystem::mEndSize);
    t.Field("direction", &ParticleSystem::mDirection);
    t.Field("spread", &ParticleSystem::mSpread);
    t.Field("emitRadius", &ParticleSystem::mEmitRadius);
    t.Field("gravity", &ParticleSystem::mGravity);
    t.Field("colorOverLifetime", &ParticleSystem::mColorOverLifetime);
    t.Field("sprite", &ParticleSystem::mSprite);
    t.Field("seed", &ParticleSystem::mSeed);
    t.Call("Play", &ParticleSystem::Play);
    t.Call("Stop", &ParticleSystem::Stop);
    t.Call("Clear", &ParticleSystem::Clear);
    t.Call("Restart", &ParticleSystem::Restart);
    t.Call("Emit", &ParticleSystem::Emit);
}

// Seeds itself on the first call, so mSeed must be set before the first particle; later changes to
// it have no effect. The result keeps the top 24 bits, which a float holds exactly, so it lies
// from 0 up to but not including 1.
float ParticleSystem::Random01() {
    if (!mRngSeeded) {
        mRngSeeded = true;
        mRng = uint64_t(uint32_t(mSeed)) * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
    }
    // splitmix64: the same numbers on every platform.
    uint64_t z = (mRng += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return float(z >> 40) / float(1ull << 24);
}

void ParticleSystem::OnEnable() {
    if (mPlayOnAwake && !mPlaying) Play();
}

void ParticleSystem::OnUpdate() { Simulate(Time::Delta()); }

void ParticleSystem::Play() {
    if (mPlaying) return;
    // A finished one-shot effect stands at its duration and starts over; one stopped midway goes
    // on from where it was.
    if (!mLooping && mTime >= mDuration) mTime = 0;
    if (mTime == 0) mEmitDebt = 0;
    mPlaying = true;
    // Bursts at time 0 go off at once, not a frame later.
    for (const ParticleBurst& b : mBursts)
        if (b.time <= 0 && mTime == 0) Emit(b.count);
}

void ParticleSystem::Stop() { mPlaying = false; }

void ParticleSystem::Clear() { mParticles.clear(); }

void ParticleSystem::Restart() {
    // Play returns at once while mPlaying is set, so it has to be cleared first.
    mPlaying = false;
    mTime = 0;
    mEmitDebt = 0;
    Clear();
    Play();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    Vec2 origin = GetTransform().Position();
    float baseAngle = mDirection + GetTransform().Rotation();
    // The cap only limits new particles: when the budget drops, those in flight live on, and
    // nothing is emitted until enough have died.
    const int cap = QualitySettings::ParticleCap(mMaxParticles);
    for (int i = 0; i < count && int(mParticles.size()) < cap; ++i) {
        // The random draws below run in a fixed order: angle, radius, position angle, speed,
        // lifetime, size. Reordering them changes the look of every seeded effect.
        Particle p;
        float a = (baseAngle + (Random01() - 0.5f) * mSpread) * kDegToRad;
        Vec2 dir{std::cos(a), std::sin(a)};
        // The square root spreads the starts evenly over the circle's area; without it they would
        // crowd at the centre. A draw of 0.25 gives half the radius.
        float r = mEmitRadius * std::sqrt(Random01());
        float b = Random01() * 2 * kPi;
        p.position = origin + Vec2{std::cos(b), std::sin(b)} * r;
        p.velocity = dir * Range(mSpeed);
        // Kept above zero because Draw divides the age by it.
        p.lifetime = std::max(Range(mLifetime), 1e-3f);
        p.size = std::max(Range(mSize), 0.0f);
        mParticles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : mParticles) {
        p.age += dt;
        p.velocity += mGravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(mParticles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Comes after the movement, so particles in flight finish their lives once emission has
    // stopped.
    if (!mPlaying) return;

    // A minimum length keeps the loop below advancing when the duration is zero or negative.
    float duration = std::max(mDuration, 1e-3f);
    float from = mTime, to = mTime + dt;
    // Bursts whose time falls in (from, to], cycle by cycle when looping.
    while (from < to) {
        float end = std::min(to, duration);
        for (const ParticleBurst& b : mBursts)
            if (b.time > from && b.time <= end) Emit(b.count);
        // Carries fractions between frames: at 10 per second and steps of 0.016 s, each adds 0.16,
        // so the seventh reaches 1.12, emits one and keeps 0.12.
        mEmitDebt += mRate * (end - from);
        int n = int(mEmitDebt);
        mEmitDebt -= float(n);
        Emit(n);
        if (to < duration) {
            mTime = to;
            break;
        }
        if (!mLooping) {
            mTime = duration;
            mPlaying = false;
            break;
        }
        // With duration 5, time 4.9 and a step of 0.3, the first pass covers 4.9 to 5, then this
        // leaves 0.2 for the next cycle. Bursts at time 0 are fired here because the range test
        // above excludes its start.
        to -= duration;
        from = 0;
        mTime = to;
        for (const ParticleBurst& b : mBursts)
            if (b.time <= 0) Emit(b.count);
    }
}

void ParticleSystem::Draw(const RenderView& view, DrawList& out) {
    if (mParticles.empty()) return;
    std::vector<Vertex> v;
    std::vector<int> idx;
    for (const Particle& p : mParticles) {
        float t = p.age / p.lifetime;
        Color c = mColorOverLifetime.Evaluate(t);
        if (c.a <= 0) continue;
        float size = p.size * math::Lerp(1.0f, mEndSize, t) * view.pixelsPerUnit;
        Vec2 at = view.worldToPixels.Apply(p.position);
        if (mSprite.empty()) {
            BuildDisc(at, size * 0.5f, c, v, idx);
            continue;
        }
        // Indices count from the vertices already in the list, so base must be taken before the
        // four corners are added.
        int base = int(v.size());
        float h = size * 0.5f;
        v.push_back({{at.x - h, at.y - h}, c, {0, 0}});
        v.push_back({{at.x + h, at.y - h}, c, {1, 0}});
        v.push_back({{at.x + h, at.y + h}, c, {1, 1}});
        v.push_back({{at.x - h, at.y + h}, c, {0, 1}});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (!idx.empty()) out.AddTriangles(std::move(v), std::move(idx), mSprite);
}

}  // namespace lg
