#pragma once
// A zone of steady wind: every physics step it pushes each body inside its
// trigger area whose tag is `TargetTag` with the force (AddForceValue.x, .y).
// The zone's own sprite is made invisible; the streaks a player sees are
// drawn by other renderers of the prop.

#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"
#include "Game/Referee/TagType.h"

namespace lg {

class Wind : public Component {
public:
    TagType TargetTag = TagType::Rock;
    Vec3 AddForceValue;  // x and y used

    void OnTriggerEnter(Collider2D& other) override { Push(other); }
    void OnTriggerStay(Collider2D& other) override { Push(other); }

protected:
    void OnCreate() override;

private:
    void Push(Collider2D& other);
};

}  // namespace lg
