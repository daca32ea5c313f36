#pragma once
// Simple particles: emitted at a rate and in bursts from a circle around the
// object, flying out in a cone, falling with gravity, coloured and sized over
// their life, drawn as discs or as a sprite. Particles live in world space,
// so a moving emitter leaves them behind. The same seed gives the same
// particles, run after run.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Render/Gradient.h"
#include "Engine/Render/WorldRenderer.h"

namespace lg {

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

class ParticleSystem : public WorldRenderer {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
    };

    /// Starts or resumes emitting; a finished effect starts over.
    void Play();
    /// Stops emitting; the particles in flight live out their lives.
    void Stop();
    /// Removes every particle.
    void Clear();
    /// Back to time 0 with no particles, then Play: an effect shown again.
    void Restart();
    /// Emits `count` particles at once.
    void Emit(int count);
    /// Advances by `dt` seconds (the frame does this while enabled).
    void Simulate(float dt);

    bool IsPlaying() const { return mPlaying; }
    /// Emitting, or particles still in flight.
    bool IsAlive() const { return mPlaying || !mParticles.empty(); }
    int ParticleCount() const { return int(mParticles.size()); }
    const std::vector<Particle>& Particles() const { return mParticles; }

    void Draw(const RenderView& view, DrawList& out) override;

    bool mPlayOnAwake = true;
    bool mLooping = true;
    float mDuration = 5;
    float mRate = 10;  // particles per second
    std::vector<ParticleBurst> mBursts;
    int mMaxParticles = 500;
    Vec2 mLifetime{1, 1};  // [min, max] seconds
    Vec2 mSpeed{2, 2};     // [min, max] world units per second
    Vec2 mSize{0.2f, 0.2f};  // [min, max] world units across
    float mEndSize = 1;    // size at the end of life, as a factor of the start
    float mDirection = 90; // degrees, counter-clockwise from +x
    float mSpread = 360;   // degrees of the cone around the direction
    float mEmitRadius = 0;
    Vec2 mGravity;         // world units per second squared
    Gradient mColorOverLifetime;
    std::string mSprite;   // empty: discs
    int mSeed = 1;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    float Random01();
    float Range(Vec2 r) { return r.x + (r.y - r.x) * Random01(); }

    std::vector<Particle> mParticles;
    bool mPlaying = false;
    float mTime = 0;        // into the current cycle
    float mEmitDebt = 0;    // fractional particles owed by the rate
    uint64_t mRng = 0;
    bool mRngSeeded = false;
};

}  // namespace lg
