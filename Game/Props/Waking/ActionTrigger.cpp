/*
 * Turns trigger contacts into one sequence of effects and bound calls. Contacts pass Listening,
 * which needs isArmed or isLoop, then the tag and type tests, and end in Fire. The finished line
 * sets isArmed, and bound calls can set or clear it through ISTrigger; Fire clears it here and on
 * the triggers below.
 */
#include "Game/Props/Waking/ActionTrigger.h"

#include <vector>

#include "Engine/Core/EnumInfo.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Template/Register.h"
#include "Framework/Audio/AudioManager.h"
#include "Framework/Util/LogTool.h"
#include "Framework/Util/Utilities.h"
#include "Game/Props/Common/PropContext.h"

namespace lg {

LG_REGISTER_RECORD(ActionTriggerConfig) {
    r.Field("targetTag", &ActionTriggerConfig::targetTag);
    r.Field("triggerType", &ActionTriggerConfig::triggerType);
    r.Field("onTriggerAction", &ActionTriggerConfig::onTriggerAction);
}

LG_REGISTER_COMPONENT(ActionTrigger) {
    t.Field("isDisregardTag", &ActionTrigger::isDisregardTag);
    t.Field("triggerConfig", &ActionTrigger::triggerConfig);
    t.Field("particle", &ActionTrigger::particle);
    t.Field("SoundName", &ActionTrigger::SoundName);
    t.Field("isLoop", &ActionTrigger::isLoop);
    t.Call("ISTrigger", &ActionTrigger::SetISTrigger);
    t.Call("DestroyObj", &ActionTrigger::DestroyObj);
}

void ActionTrigger::OnCreate() {
    isArmed = false;
    ListenForLine();
    if (particle) PropContext::RequireLevel(Owner(), "to hold the copies of its particle effect");
}

void ActionTrigger::DestroyObj(SceneObject* target) {
    if (target) Destroy(target);
}

bool ActionTrigger::TagMatches(const Collider2D& other) const {
    return other.Owner().CompareTag(TagName(triggerConfig.targetTag));
}

void ActionTrigger::OnTriggerEnter(Collider2D& other) {
    if (!Listening()) return;
    // With isDisregardTag even a trigger set to Exit fires on entry. Leaving still needs the Exit
    // type and a matching tag.
    if (isDisregardTag || (triggerConfig.triggerType == TriggerType::Enter && TagMatches(other))) Fire();
}

void ActionTrigger::OnTriggerExit(Collider2D& other) {
    if (!Listening()) return;
    if (triggerConfig.triggerType == TriggerType::Exit && TagMatches(other)) Fire();
}

void ActionTrigger::Fire() {
    LogTool::Log("ActionTrigger fired: {}", Owner().Path());
    // Disarming before the effects keeps a contact caused by the bound calls from firing this
    // trigger again, unless isLoop is set or a call arms it.
    isArmed = false;
    // The name of the enum value doubles as the name of the sound, so renaming a value changes
    // which sound is asked for.
    if (SoundName != TriggerSoundName::None) AudioManager::PlayAudioEffectMusic(EnumInfo::Name(SoundName));
    if (particle) PlayParticle();
    triggerConfig.onTriggerAction.Invoke();
    // The bound calls may have destroyed this object; the disarming then has nothing left to do.
    if (!IsAlive()) return;
    std::vector<ActionTrigger*> triggers;
    Owner().GetComponentsInChildren(triggers, true);
    // Triggers on one object act as alternatives: if one waits for Enter and another for Exit, the
    // first to fire disarms both. This also undoes any arming the bound calls did on them, but
    // those with isLoop go on listening.
    for (ActionTrigger* t : triggers) t->isArmed = false;
}

void ActionTrigger::PlayParticle() {
    SceneObject* level = PropContext::LevelOf(Owner());
    SceneObject* copy = particle.Instantiate(level);  // no level: a root of the scene (reported at creation)
    if (!copy) return;
    // Instantiate puts the copy under the level, not under this object, so its position has to be
    // set from the trigger.
    copy->GetTransform().SetPosition(GetTransform().Position());
    if (auto* system = copy->GetComponentInChildren<ParticleSystem>(true)) Utilities::PlayParticle(*system);
}

}  // namespace lg
