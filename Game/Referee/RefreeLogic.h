#pragma once
// The referee of one level: a fail hit loses the level at once; when the
// countdown ends the level is won if its win condition holds (from the start,
// or once enough win hits came) and lost otherwise. It decides once; after
// the verdict every report is ignored and its zones stay disarmed.

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Core/EventUtil.h"
#include "Game/Referee/LevelTrigger.h"

namespace lg {

class RefreeLogic : public Component {
public:
    /// The zones stopped with the verdict: those set in the template, plus
    /// every active zone under the referee's parent, found at creation.
    std::vector<Handle<LevelTrigger>> levelTriggers;
    /// The win condition; levels that need win hits start with it off.
    bool isWin = true;
    /// Win hits that make the win condition hold.
    int triggerStayCount = 1;
    bool isDecided = false;
    int winHitCount = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnWinTrigger(const EventArg&);
    void OnFailTrigger(const EventArg&);
    void OnTimerEnd(const EventArg&);
    void StopTriggers();
    bool mListening = false;
};

}  // namespace lg
