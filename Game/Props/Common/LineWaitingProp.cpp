#include "Game/Props/Common/LineWaitingProp.h"

#include "Game/Drawing/LinesDrawer.h"

namespace lg {

void LineWaitingProp::ListenForLine() {
    if (mListening) return;
    mListening = true;
    EventUtil::AddListener(GameEventID::EndDraw, this, &LineWaitingProp::OnEndDraw);
    // Made while this attempt's line is already down (a spawner's copy, an
    // object first shown after the line): that line is the one it waits for.
    if (LinesDrawer* drawer = LinesDrawer::Instance(); drawer && drawer->HasKeptLine()) OnEndDraw({});
}

void LineWaitingProp::OnDestroy() {
    if (!mListening) return;
    mListening = false;
    EventUtil::RemoveListener(GameEventID::EndDraw, this, &LineWaitingProp::OnEndDraw);
}

void LineWaitingProp::OnEndDraw(const EventArg&) {
    if (mWoken) return;
    mWoken = true;
    OnLineDrawn();
}

}  // namespace lg
