/*
 * Collects the level's zones and turns their hits and the countdown's end into one GameWin or
 * GameFail. Win hits only update isWin; the win itself is announced when TimerEnd arrives, so a
 * fail hit before that still loses. Each handler checks isDecided first, and StopTriggers sets it
 * before a verdict is sent.
 */
#include "Game/Referee/RefreeLogic.h"

#include <algorithm>
#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Framework/Config/BlankText.h"
#include "Framework/Util/LogTool.h"

namespace lg {

void RefreeLogic::OnCreate() {
    // Searching from the parent reaches zones that are siblings of the referee. Without a parent,
    // its own object is the root of the search.
    SceneObject* level = Owner().Parent() ? Owner().Parent() : &Owner();
    std::vector<LevelTrigger*> found;
    level->GetComponentsInChildren<LevelTrigger>(found);
    for (LevelTrigger* zone : found) {
        // A zone listed in the template is found again by the search: a list of A and a search
        // giving A and B must end as A, B.
        bool known = std::any_of(levelTriggers.begin(), levelTriggers.end(),
                                 [zone](const Handle<LevelTrigger>& h) { return h.Get() == zone; });
        if (!known) levelTriggers.emplace_back(zone);
    }
    EventUtil::AddListener(GameEventID::TimerEnd, this, &RefreeLogic::OnTimerEnd);
    EventUtil::AddListener(GameEventID::WinTrigger, this, &RefreeLogic::OnWinTrigger);
    EventUtil::AddListener(GameEventID::FailTrigger, this, &RefreeLogic::OnFailTrigger);
    mListening = true;
}

void RefreeLogic::OnDestroy() {
    if (!mListening) return;
    EventUtil::RemoveListener(GameEventID::TimerEnd, this, &RefreeLogic::OnTimerEnd);
    EventUtil::RemoveListener(GameEventID::WinTrigger, this, &RefreeLogic::OnWinTrigger);
    EventUtil::RemoveListener(GameEventID::FailTrigger, this, &RefreeLogic::OnFailTrigger);
    mListening = false;
}

void RefreeLogic::OnWinTrigger(const EventArg&) {
    if (isDecided) return;
    ++winHitCount;
    // With triggerStayCount 2, the first hit leaves isWin alone and the second sets it. Where
    // isWin starts true, hits change nothing.
    if (winHitCount >= triggerStayCount) isWin = true;
}

void RefreeLogic::OnFailTrigger(const EventArg&) {
    if (isDecided) return;
    LogTool::Log("Referee: a fail hit loses the level");
    // The verdict is fixed before the event goes out, so reports raised by its listeners are
    // ignored.
    StopTriggers();
    EventUtil::SendMessage(GameEventID::GameFail);
    isWin = false;
}

void RefreeLogic::OnTimerEnd(const EventArg&) {
    if (isDecided) return;
    StopTriggers();
    if (isWin) {
        LogTool::Log("Referee: time is up and the level is won");
        EventUtil::SendMessage(GameEventID::GameWin, EventArg(std::string(kBlankText)));
    } else {
        LogTool::Log("Referee: time is up without the win condition; the level is lost");
        EventUtil::SendMessage(GameEventID::GameFail, EventArg(std::string(kBlankText)));
    }
}

void RefreeLogic::StopTriggers() {
    isDecided = true;
    // Handles whose zone no longer exists are passed over.
    for (const Handle<LevelTrigger>& zone : levelTriggers)
        if (LevelTrigger* z = zone.Get()) z->isTrigger = false;
}

LG_REGISTER_COMPONENT(RefreeLogic) {
    t.Field("levelTriggers", &RefreeLogic::levelTriggers);
    t.Field("isWin", &RefreeLogic::isWin);
    t.Field("triggerStayCount", &RefreeLogic::triggerStayCount);
}

}  // namespace lg
