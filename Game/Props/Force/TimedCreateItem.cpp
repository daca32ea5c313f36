/*
 * Counts two clocks by frame time: timer runs down the total spawning time and spawnElapsed runs
 * up to the next copy. Creation sets mBroken when the level or the template is missing, and that
 * flag stops OnUpdate before either clock moves.
 */
#include "Game/Props/Force/TimedCreateItem.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Template/Register.h"
#include "Game/Props/Common/PropContext.h"

namespace lg {
namespace {
// Sums of frame times drift; like the engine's waits, allow a microsecond.
constexpr float kTimeSlack = 1e-6f;
}  // namespace

void TimedCreateItem::OnCreate() {
    if (!PropContext::RequireLevel(Owner(), "(the level) to spawn into")) mBroken = true;
    if (!spawnTemplate) {
        Log::Error("TimedCreateItem '{}' has no spawnTemplate; it spawns nothing", Owner().Path());
        mBroken = true;
    }
}

void TimedCreateItem::OnUpdate() {
    // The timer is tested before it is lowered, so the frame that uses it up can still spawn. With
    // timer 3, interval 1 and frames of 0.5, the third copy comes on that last frame.
    if (mBroken || timer <= 0.0f) return;
    float dt = Time::Delta();
    timer -= dt;
    spawnElapsed += dt;
    if (spawnElapsed + kTimeSlack < interval) return;
    // The count restarts from zero, so a frame makes at most one copy and any overshoot is
    // dropped.
    spawnElapsed = 0.0f;
    if (SceneObject* level = PropContext::LevelOf(Owner())) Spawn(*level);
}

void TimedCreateItem::Spawn(SceneObject& parent) {
    SceneObject* copy = spawnTemplate.Instantiate(&parent);
    if (!copy) return;  // the template's error is already logged
    // The copy is placed before it is activated, so one that starts inactive wakes at the
    // spawner's position.
    copy->GetTransform().SetPosition(GetTransform().Position());
    copy->SetActive(true);
    if (auto* body = copy->GetComponent<Rigidbody2D>()) body->AddForce(AddForceValue.XY() * multiplier);
}

LG_REGISTER_COMPONENT(TimedCreateItem) {
    t.Field("spawnTemplate", &TimedCreateItem::spawnTemplate);
    t.Field("timer", &TimedCreateItem::timer);
    t.Field("interval", &TimedCreateItem::interval);
    t.Field("AddForceValue", &TimedCreateItem::AddForceValue);
    t.Field("multiplier", &TimedCreateItem::multiplier);
}

}  // namespace lg
