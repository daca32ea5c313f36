#pragma once
// The hint hand of a level: on an object two levels below the level
// template's root. Until the level has been won once it shows the level's
// hint line and moves along it, one pass every `speed` seconds, over and
// over; drawing the line hides it, and winning stores the won flag (an int 1
// in the preferences under the level's name), so the hand does not come back.

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Tween/TweenHandle.h"
#include "Framework/Core/EventUtil.h"

namespace lg {

class LevelTip : public Component {
public:
    /// Whether the level of this name has been won before (its hand is done).
    static bool IsLevelWon(const std::string& levelName);

    void OnEndDraw(const EventArg& payload);
    void OnGameWin(const EventArg& payload);
    bool IsMoving() const { return mMove.IsActive(); }

    float speed = 1.0f;  // seconds per pass along the line
    std::vector<Vec3> tipPath;
    std::string levelName;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StartMoving();

    TweenHandle mMove;
    bool mListening = false;
};

}  // namespace lg
