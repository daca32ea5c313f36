#pragma once
// The designer's general-purpose zone. Armed by the finished line, it fires
// when a body with the configured tag enters (or leaves) its trigger
// collider: a log line, the sound, a copy of the particle effect placed in
// the level, then the bound operations; afterwards every action trigger on
// this object and below is disarmed. With isLoop it fires on every matching
// contact, also before the line is drawn. With isDisregardTag any body that
// enters sets it off, whatever the tag and trigger type.

#include "Engine/Template/TemplateRef.h"
#include "Game/Props/Common/LineWaitingProp.h"
#include "Game/Props/Waking/ActionTriggerConfig.h"
#include "Game/Props/Waking/TriggerSoundName.h"

namespace lg {

class ActionTrigger : public LineWaitingProp {
public:
    bool isDisregardTag = false;
    ActionTriggerConfig triggerConfig;
    /// An effect template (a ParticleSystem at its root) copied into the
    /// level at the trigger's position each time it fires.
    TemplateRef particle;
    TriggerSoundName SoundName = TriggerSoundName::None;
    bool isLoop = false;

    bool ISTrigger() const { return isArmed; }
    void SetISTrigger(bool armed) { isArmed = armed; }
    /// Destroys `target` (bound with the object's path).
    void DestroyObj(SceneObject* target);

    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

protected:
    void OnCreate() override;
    void OnLineDrawn() override { isArmed = true; }

private:
    bool Listening() const { return isArmed || isLoop; }
    bool TagMatches(const Collider2D& other) const;
    void Fire();
    void PlayParticle();

    bool isArmed = false;
};

}  // namespace lg
