/*
 * Keeps the list of top-level tweens, steps them, and finds them by target. A tween that joins a
 * sequence after being added is passed over everywhere and dropped at the end of the next Update,
 * since its sequence then holds and drives it. Loops that can run callbacks work on a copy of the
 * list, which also keeps each tween alive until the loop ends.
 */
#include "Engine/Tween/TweenSystem.h"

#include "Engine/Core/Time.h"
#include "Engine/Tween/Tween.h"

namespace lg {

TweenSystem::~TweenSystem() {
    // The world is going: tweens stop without calling anything.
    for (auto& t : mTweens)
        if (!t->InSequence()) {
            // Kill calls OnKill even without completing, so it is cleared first.
            t->mOnKill = nullptr;
            t->Kill(false);
        }
}

void TweenSystem::Add(std::shared_ptr<Tween> tween) { mTweens.push_back(std::move(tween)); }

void TweenSystem::Update() {
    const uint64_t frame = Time::FrameCount();
    const float delta = Time::Delta(), unscaled = Time::UnscaledDelta();
    const auto running = mTweens;  // callbacks may make or kill tweens
    for (const auto& t : running) {
        if (t->IsKilled() || t->InSequence()) continue;
        if (t->mCreatedInFrame && t->mCreatedFrame == frame) continue;  // starts next frame
        t->Advance(t->mUnscaled ? unscaled : delta);
    }
    std::erase_if(mTweens, [](const auto& t) { return t->IsKilled() || t->InSequence(); });
}

int TweenSystem::KillTarget(const Object* target, bool complete) {
    // Tweens without a target store null, so a null argument would otherwise match all of them.
    if (!target) return 0;
    int n = 0;
    const auto running = mTweens;
    for (const auto& t : running)
        if (!t->IsKilled() && !t->InSequence() && t->mTargetId == target) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

bool TweenSystem::IsTweening(const Object* target) const {
    for (const auto& t : mTweens)
        if (!t->IsKilled() && !t->InSequence() && t->mTargetId == target) return true;
    return false;
}

void TweenSystem::KillAll(bool complete) {
    // Tweens made by callbacks during this loop are not in the copy and survive it.
    const auto running = mTweens;
    for (const auto& t : running)
        if (!t->InSequence()) t->Kill(complete);
}

size_t TweenSystem::ActiveCount() const {
    size_t n = 0;
    for (const auto& t : mTweens) n += (!t->IsKilled() && !t->InSequence()) ? 1 : 0;
    return n;
}

}  // namespace lg
