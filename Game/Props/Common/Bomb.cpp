/*
 * Keeps a bomb quiet until the line is drawn, then lets the fuse or a hard knock lead to Explode,
 * which takes effect once. Three flags track whether it is armed, burning or gone off.
 */
#include "Game/Props/Common/Bomb.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Contact2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Template/Register.h"

namespace lg {

LG_REGISTER_COMPONENT(Bomb) {
    t.Field("explosion", &Bomb::explosion);
    t.Field("fuseTime", &Bomb::fuseTime);
    t.Field("impactSpeed", &Bomb::impactSpeed);
    t.Field("litSprite", &Bomb::litSprite);
    t.Call("LightFuse", &Bomb::LightFuse);
    t.Call("Explode", &Bomb::Explode);
}

void Bomb::OnCreate() {
    if (!explosion) Log::Error("{}: Bomb has no explosion template; it will only vanish", Owner().Path());
    ListenForLine();
}

void Bomb::OnLineDrawn() {
    mArmed = true;
    if (fuseTime > 0) LightFuse();
}

// Does not look at mArmed, so a bound call can light the fuse before the line is drawn. A second
// call does not restart the countdown.
void Bomb::LightFuse() {
    if (mExploded || mFuseBurning) return;
    mFuseBurning = true;
    if (!litSprite.empty())
        if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetSprite(litSprite);
    mTimers.After(fuseTime, [this] { Explode(); });
}

void Bomb::OnContactEnter(const Contact2D& contact) {
    // Without the zero test, an impactSpeed of 0 would let every touch set the bomb off.
    if (!mArmed || impactSpeed <= 0) return;
    if (contact.relativeVelocity.Length() >= impactSpeed) Explode();
}

void Bomb::Explode() {
    if (mExploded || !IsAlive()) return;
    mExploded = true;
    mTimers.KillAll();
    // Position and parent are read before Destroy, while the bomb can still be asked for them.
    Vec2 at = GetTransform().Position();
    SceneObject* parent = Owner().Parent();
    // Gone first, so the blast pushes the others and not the bomb itself.
    Destroy(&Owner());
    if (explosion)
        if (SceneObject* blast = explosion.Instantiate(parent)) blast->GetTransform().SetPosition(at);
}

void Bomb::OnDestroy() {
    mTimers.KillAll();
    // The base call removes the EndDraw listener.
    LineWaitingProp::OnDestroy();
}

}  // namespace lg
