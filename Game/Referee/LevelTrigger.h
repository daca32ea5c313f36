#pragma once
// A trigger zone of a level. Armed by the finished line (EndDraw), it reports
// one win or fail hit when a body with its target tag enters (or leaves) it,
// then disarms. Fail zones that watch the drawn line itself count only while
// the remote switch LineIsTrigger is on.

#include <string>

#include "Engine/Core/Component.h"
#include "Framework/Core/EventUtil.h"
#include "Game/Referee/TriggerConfig.h"

namespace lg {

class Transform;

class LevelTrigger : public Component {
public:
    /// Joins the names from the root down in GetPath.
    static constexpr const char* kPathSeparator = "/";

    /// The object's path in its scene ("Level_003/Zones/Spikes"); the empty
    /// text without a transform.
    static std::string GetPath(const Transform* transform);

    ::lg::TriggerConfig TriggerConfig;
    LevelTriggerType LvTriggerType = LevelTriggerType::Win;
    /// The payload of the hit's event.
    std::string triggerStringTag;
    /// Armed: set on EndDraw, cleared when the zone fires or the referee stops.
    bool isTrigger = false;

    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnEndDraw(const EventArg&);
    void Check(TriggerType happened, Collider2D& other);
    void Fire();
    bool mListening = false;
};

}  // namespace lg
