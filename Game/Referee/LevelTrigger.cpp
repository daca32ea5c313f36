/*
 * Turns physics contacts into win or fail events for the referee. A contact passes through Check,
 * which filters by arming, contact kind and tag, and then Fire, which picks the event and disarms
 * the zone. The isTrigger flag links it all: EndDraw sets it, and RefreeLogic also clears it from
 * outside after a verdict.
 */
#include "Game/Referee/LevelTrigger.h"

#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Template/Register.h"
#include "Framework/Util/LogTool.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {

std::string LevelTrigger::GetPath(const Transform* transform) {
    if (!transform) return {};
    std::vector<const SceneObject*> chain;
    // The walk goes from the object up to the root, so the chain is read backwards below to put
    // the root first.
    for (const SceneObject* o = &transform->Owner(); o; o = o->Parent()) chain.push_back(o);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += kPathSeparator;
        path += (*it)->Name();
    }
    return path;
}

void LevelTrigger::OnCreate() {
    // Contacts made before the line is finished must not count, so the zone starts unarmed.
    isTrigger = false;
    EventUtil::AddListener(GameEventID::EndDraw, this, &LevelTrigger::OnEndDraw);
    mListening = true;
}

void LevelTrigger::OnDestroy() {
    // The flag ensures that only a listener added in OnCreate is removed.
    if (mListening) EventUtil::RemoveListener(GameEventID::EndDraw, this, &LevelTrigger::OnEndDraw);
    mListening = false;
}

void LevelTrigger::OnEndDraw(const EventArg&) { isTrigger = true; }

void LevelTrigger::OnTriggerEnter(Collider2D& other) { Check(TriggerType::Enter, other); }
void LevelTrigger::OnTriggerExit(Collider2D& other) { Check(TriggerType::Exit, other); }

void LevelTrigger::Check(TriggerType happened, Collider2D& other) {
    // Stay zones never fire; the others fire once per arming.
    if (!isTrigger || TriggerConfig.triggerType != happened) return;
    // The body's tag is compared as text with the enum's registered name, so TagType::Rock matches
    // a collider tagged "Rock".
    if (!other.Owner().CompareTag(TagName(TriggerConfig.targetTag))) return;
    Fire();
}

void LevelTrigger::Fire() {
    // Win zones are settled first and do not consult the remote switch, even when their target is
    // the line.
    if (LvTriggerType == LevelTriggerType::Win) {
        LogTool::Log("Win zone '{}' hit by {}", Owner().Name(), TagName(TriggerConfig.targetTag));
        isTrigger = false;
        EventUtil::SendMessage(GameEventID::WinTrigger, EventArg(triggerStringTag));
        return;
    }
    // Zones that watch the line itself stay quiet (and armed) unless the
    // remote switch makes the line a trigger.
    if (TriggerConfig.targetTag == TagType::Line && !SDKUtilityTool::GetBoolByOnline(ORVParamKey::LineIsTrigger))
        return;
    LogTool::Log("Fail zone '{}' hit by {}", GetPath(&GetTransform()), TagName(TriggerConfig.targetTag));
    // Cleared before the send, so a contact arriving while listeners run finds the zone disarmed.
    isTrigger = false;
    EventUtil::SendMessage(GameEventID::FailTrigger, EventArg(triggerStringTag));
}

LG_REGISTER_RECORD(TriggerConfig) {
    r.Field("targetTag", &TriggerConfig::targetTag);
    r.Field("triggerType", &TriggerConfig::triggerType);
}

LG_REGISTER_COMPONENT(LevelTrigger) {
    t.Field("TriggerConfig", &LevelTrigger::TriggerConfig);
    t.Field("LvTriggerType", &LevelTrigger::LvTriggerType);
    t.Field("triggerStringTag", &LevelTrigger::triggerStringTag);
}

}  // namespace lg
