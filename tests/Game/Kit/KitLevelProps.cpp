// Two stand-ins for the fixture level, in place of the in-level screen and a
// waking prop: the countdown starts with the line, and the rock falls once
// the line is drawn.

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Template/Register.h"
#include "Framework/Core/EventUtil.h"
#include "Game/Referee/Countdown.h"

namespace lg::test {

/// Starts the Countdown on its object when the line is drawn, as the in-level screen does.
class KitLevelClock : public Component {
public:
    float seconds = 3.0f;

protected:
    void OnCreate() override { EventUtil::AddListener(GameEventID::EndDraw, this, &KitLevelClock::OnEndDraw); }
    void OnDestroy() override { EventUtil::RemoveListener(GameEventID::EndDraw, this, &KitLevelClock::OnEndDraw); }

private:
    void OnEndDraw(const EventArg&) {
        if (auto* countdown = GetComponent<Countdown>()) countdown->SetTimer(seconds, 0);
    }
};

/// Turns its kinematic body dynamic when the line is drawn.
class KitWakeOnEndDraw : public Component {
protected:
    void OnCreate() override { EventUtil::AddListener(GameEventID::EndDraw, this, &KitWakeOnEndDraw::OnEndDraw); }
    void OnDestroy() override { EventUtil::RemoveListener(GameEventID::EndDraw, this, &KitWakeOnEndDraw::OnEndDraw); }

private:
    void OnEndDraw(const EventArg&) {
        if (auto* body = GetComponent<Rigidbody2D>()) body->SetBodyType(BodyType2D::Dynamic);
    }
};

LG_REGISTER_COMPONENT(KitLevelClock) { t.Field("seconds", &KitLevelClock::seconds); }
LG_REGISTER_COMPONENT(KitWakeOnEndDraw) {}

}  // namespace lg::test
