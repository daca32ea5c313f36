/*
 * Runs a blast from creation to removal: the push and the sound come at once, then two independent
 * timers switch off the colliders and destroy the object. Push finds the bodies and ImpulseAt sets
 * how hard each is hit.
 */
#include "Game/Props/Common/Explosion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Template/Register.h"
#include "Framework/Audio/AudioManager.h"

namespace lg {

LG_REGISTER_COMPONENT(Explosion) {
    t.Field("radius", &Explosion::radius);
    t.Field("force", &Explosion::force);
    t.Field("mask", &Explosion::mask);
    t.Field("sound", &Explosion::sound);
    t.Field("triggerTime", &Explosion::triggerTime);
    t.Field("lifetime", &Explosion::lifetime);
    t.Call("Push", &Explosion::Push);
}

void Explosion::OnCreate() {
    Push();
    if (!sound.empty()) AudioManager::PlayAudioEffectMusic(sound);
    mTimers.After(triggerTime, [this] { EndTrigger(); });
    mTimers.After(lifetime, [this] { Destroy(&Owner()); });
}

void Explosion::OnDestroy() { mTimers.KillAll(); }

// With radius 2 and force 8, a body at distance 1 gets 8 x (1 - 0.5) = 4, one at 1.5 gets 2, and
// one at 2 or beyond gets nothing.
Vec2 Explosion::ImpulseAt(Vec2 at) const {
    Vec2 away = at - GetTransform().Position();
    float distance = away.Length();
    if (radius <= 0 || distance >= radius) return {};
    float strength = force * (1.0f - distance / radius);
    // A body right on the centre goes straight up.
    Vec2 direction = distance > 1e-4f ? away * (1.0f / distance) : Vec2{0, 1};
    return direction * strength;
}

void Explosion::Push() {
    if (radius <= 0) return;
    std::vector<Collider2D*> hits;
    Physics2D::OverlapCircleAll(GetTransform().Position(), radius, hits, mask, QueryTriggers::Ignore);
    std::vector<Rigidbody2D*> pushed;
    for (Collider2D* c : hits) {
        Rigidbody2D* body = c->AttachedRigidbody();
        if (!body || !body->IsDynamic() || &body->Owner() == &Owner()) continue;
        // A body with several colliders can appear once for each; without this check it would be
        // pushed that many times.
        if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
        pushed.push_back(body);
        // The query finds colliders but the strength uses the centre of mass, so a large body
        // touched only at its rim can receive a zero impulse.
        body->AddImpulse(ImpulseAt(body->WorldCenterOfMass()));
    }
}

void Explosion::EndTrigger() {
    std::vector<Collider2D*> colliders;
    Owner().GetComponentsInChildren(colliders, true);
    // Switches off every collider found, not only the triggers.
    for (Collider2D* c : colliders) c->SetEnabled(false);
}

}  // namespace lg
